// A recording pass-through in front of the reference backend: a journey can see what the program sent.
import http from "node:http";
import type { AddressInfo } from "node:net";

export interface Tercatat {
  jalur: string;
  badan: string;
  /** The backend's reply body, once it has passed. */
  balasan?: Buffer;
  /** When the reply's last byte went on to the program (monotonic clock, ns). */
  selesaiNs?: bigint;
}

export class Perantara {
  readonly catatan: Tercatat[] = [];
  /** Routes whose next request is cut off without an answer, as a backend that stops mid-exchange. */
  readonly putus = new Set<string>();
  /** Routes answered here with a JSON body instead of by the backend, as another backend might answer. */
  readonly ganti = new Map<string, unknown>();
  private constructor(
    private readonly server: http.Server,
    readonly asal: string,
  ) {}

  static async mulai(tujuan: string): Promise<Perantara> {
    const target = new URL(tujuan);
    let diri: Perantara | undefined;
    const server = http.createServer((req, res) => {
      const potongan: Buffer[] = [];
      req.on("data", (d: Buffer) => potongan.push(d));
      req.on("end", () => {
        const badan = Buffer.concat(potongan);
        const tercatat: Tercatat = { jalur: req.url ?? "", badan: badan.toString("utf8") };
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
    this.server.closeAllConnections();
    return new Promise((r) => this.server.close(() => r()));
  }
}
