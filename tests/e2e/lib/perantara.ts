// A recording pass-through in front of the reference backend: a journey can see what the program sent.
import http from "node:http";
import type { AddressInfo } from "node:net";

export interface Tercatat {
  jalur: string;
  badan: string;
}

export class Perantara {
  readonly catatan: Tercatat[] = [];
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
        diri?.catatan.push({ jalur: req.url ?? "", badan: badan.toString("utf8") });
        const keluar = http.request(
          { host: target.hostname, port: target.port, path: req.url, method: req.method, headers: { ...req.headers, host: target.host } },
          (balas) => {
            res.writeHead(balas.statusCode ?? 502, balas.headers);
            balas.pipe(res);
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
