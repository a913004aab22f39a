// A recording pass-through in front of the reference backend: a journey can see what the program sent.
import http from "node:http";
import type { AddressInfo, Socket } from "node:net";

export interface Tercatat {
  jalur: string;
  badan: string;
  /** The backend's reply body, once it has passed. */
  balasan?: Buffer;
  /** When the reply's last byte went on to the program (monotonic clock, ns). */
  selesaiNs?: bigint;
  /** The request's Idempotency-Key header, if it had one. */
  kunci?: string;
  /** The backend answered but the reply was dropped on its way to the program. */
  dijatuhkan?: true;
}

/**
 * Which forwarded requests lose their reply: those to `jalur`, either the `ke`-th of them
 * (1 = the next; counted from when the rule is set) or each with probability `fraksi`, drawn
 * from a generator seeded with `benih` so a run can be repeated.
 */
export interface AturanJatuh {
  jalur: string;
  ke?: number;
  fraksi?: number;
  benih?: number;
}

/** A small seeded generator (mulberry32): the same seed gives the same run of drops. */
function acak(benih: number): () => number {
  let a = benih >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export class PenjatuhBalasan {
  private dilihat = 0;
  private readonly undi: () => number;
  constructor(readonly aturan: AturanJatuh) {
    if (aturan.ke === undefined && aturan.fraksi === undefined) throw new Error("AturanJatuh needs ke or fraksi");
    this.undi = acak(aturan.benih ?? 1);
  }
  /** Whether this request (to `jalur`) loses its reply. */
  jatuhkan(jalur: string): boolean {
    if (jalur !== this.aturan.jalur) return false;
    this.dilihat++;
    if (this.aturan.ke !== undefined) return this.dilihat === this.aturan.ke;
    return this.undi() < (this.aturan.fraksi ?? 0);
  }
}

export class Perantara {
  readonly catatan: Tercatat[] = [];
  /** Routes whose next request is cut off without an answer, as a backend that stops mid-exchange. */
  readonly putus = new Set<string>();
  /** Routes answered here with a JSON body instead of by the backend, as another backend might answer. */
  readonly ganti = new Map<string, unknown>();
  private penjatuh: PenjatuhBalasan | null = null;
  private readonly soket = new Set<Socket>();
  private tolak: { jeda: NodeJS.Timeout; selesai: () => void; buka: () => void } | null = null;
  private constructor(
    private readonly server: http.Server,
    readonly asal: string,
  ) {
    server.on("connection", (s: Socket) => {
      this.soket.add(s);
      s.on("close", () => this.soket.delete(s));
    });
  }

  /**
   * From now on, requests the rule picks are forwarded and carried out by the backend, and then
   * the connection to the program is closed without an answer: the request left, the reply was
   * lost. null stops dropping.
   */
  jatuhkanBalasan(aturan: AturanJatuh | null): void {
    this.penjatuh = aturan ? new PenjatuhBalasan(aturan) : null;
  }

  /** Whether the rule set by jatuhkanBalasan drops the reply to this request. */
  private jatuhkan(jalur: string): boolean {
    return this.penjatuh?.jatuhkan(jalur) ?? false;
  }

  /**
   * Refuses connections for `ms` milliseconds, as a backend whose host is down: open
   * connections are cut, the port stops listening, then listens again. Resolves when it
   * accepts connections again.
   */
  tolakSambungan(ms: number): Promise<void> {
    if (this.tolak) throw new Error("already refusing connections");
    const port = new URL(this.asal).port;
    this.server.close();
    for (const s of this.soket) s.destroy();
    return new Promise<void>((selesai, gagal) => {
      const buka = () => {
        clearTimeout(jeda);
        this.server.once("error", gagal);
        this.server.listen(Number(port), "127.0.0.1", () => {
          this.server.off("error", gagal);
          this.tolak = null;
          selesai();
        });
      };
      const jeda = setTimeout(buka, ms);
      this.tolak = { jeda, selesai, buka };
    });
  }

  /** Ends tolakSambungan early: listens again now; resolves when it accepts connections. */
  terimaLagi(): Promise<void> {
    if (!this.tolak) return Promise.resolve();
    const { buka } = this.tolak;
    return new Promise<void>((r) => {
      this.server.once("listening", () => r());
      buka();
    });
  }

  static async mulai(tujuan: string): Promise<Perantara> {
    const target = new URL(tujuan);
    let diri: Perantara | undefined;
    const server = http.createServer((req, res) => {
      const potongan: Buffer[] = [];
      req.on("data", (d: Buffer) => potongan.push(d));
      req.on("end", () => {
        const badan = Buffer.concat(potongan);
        const tercatat: Tercatat = { jalur: req.url ?? "", badan: badan.toString("utf8") };
        const kunci = req.headers["idempotency-key"];
        if (typeof kunci === "string") tercatat.kunci = kunci;
        diri?.catatan.push(tercatat);
        if (diri?.putus.delete(tercatat.jalur)) {
          req.socket.destroy();
          return;
        }
        if (diri?.ganti.has(tercatat.jalur)) {
          tercatat.balasan = Buffer.from(JSON.stringify(diri.ganti.get(tercatat.jalur)));
          res.writeHead(200, { "content-type": "application/json" });
          res.end(tercatat.balasan);
          return;
        }
        const keluar = http.request(
          { host: target.hostname, port: target.port, path: req.url, method: req.method, headers: { ...req.headers, host: target.host } },
          (balas) => {
            if (diri?.jatuhkan(tercatat.jalur)) {
              // Let the backend finish its reply, then hang up on the program without it.
              const isi: Buffer[] = [];
              balas.on("data", (d: Buffer) => isi.push(d));
              balas.on("end", () => {
                tercatat.balasan = Buffer.concat(isi);
                tercatat.dijatuhkan = true;
                req.socket.destroy();
              });
              return;
            }
            res.writeHead(balas.statusCode ?? 502, balas.headers);
            const isi: Buffer[] = [];
            balas.on("data", (d: Buffer) => {
              isi.push(d);
              res.write(d);
            });
            balas.on("end", () => {
              tercatat.balasan = Buffer.concat(isi);
              res.end(() => (tercatat.selesaiNs = process.hrtime.bigint()));
            });
          },
        );
        keluar.on("error", () => {
          res.writeHead(502);
          res.end();
        });
        keluar.end(badan);
      });
    });
    await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
    diri = new Perantara(server, `http://127.0.0.1:${(server.address() as AddressInfo).port}`);
    return diri;
  }

  /** The JSON bodies sent to one route, in order. */
  badanKe(jalur: string): unknown[] {
    return this.catatan.filter((c) => c.jalur === jalur).map((c) => JSON.parse(c.badan));
  }

  berhenti(): Promise<void> {
    if (this.tolak) {
      // Stopped while refusing: it stays closed.
      clearTimeout(this.tolak.jeda);
      this.tolak.selesai();
      this.tolak = null;
      return Promise.resolve();
    }
    this.server.closeAllConnections();
    return new Promise((r) => this.server.close(() => r()));
  }
}
