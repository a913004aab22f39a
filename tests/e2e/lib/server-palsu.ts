// A local HTTP server standing in for the backend: scripted answers, recorded requests.
import { createServer, type IncomingHttpHeaders, type Server } from "node:http";

export interface PermintaanTercatat {
  metode: string;
  jalur: string;
  header: IncomingHttpHeaders;
  badan: string;
}

export interface JawabanPalsu {
  status: number;
  header?: [string, string][];
  badan?: string;
  tundaMs?: number;
}

export class ServerPalsu {
  readonly permintaan: PermintaanTercatat[] = [];
  private readonly rute = new Map<string, JawabanPalsu>();
  private constructor(
    private readonly server: Server,
    readonly asal: string,
  ) {}

  static async mulai(): Promise<ServerPalsu> {
    let diri: ServerPalsu;
    const server = createServer((req, res) => {
      let badan = "";
      req.on("data", (d) => (badan += d));
      req.on("end", () => {
        diri.permintaan.push({ metode: req.method ?? "", jalur: req.url ?? "", header: req.headers, badan });
        const j = diri.rute.get(req.url ?? "") ?? { status: 404, badan: "" };
        setTimeout(() => {
          for (const [k, v] of j.header ?? []) res.appendHeader(k, v);
          res.writeHead(j.status);
          res.end(j.badan ?? "");
        }, j.tundaMs ?? 0);
      });
    });
    await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
    const a = server.address();
    diri = new ServerPalsu(server, `http://127.0.0.1:${typeof a === "object" && a ? a.port : 0}`);
    return diri;
  }

  jawab(jalur: string, j: JawabanPalsu): void {
    this.rute.set(jalur, j);
  }

  berhenti(): Promise<void> {
    this.server.closeAllConnections();
    return new Promise((r) => this.server.close(() => r()));
  }
}
