// A local HTTP server standing in for the backend: scripted answers, recorded requests.
import { createServer, type IncomingHttpHeaders, type Server } from "node:http";
import { createServer as createNetServer, type Server as NetServer, type Socket } from "node:net";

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

/** A backend that accepts connections, reads the requests and never answers. */
export class ServerDiam {
  /** Connections that have sent at least part of a request. */
  diterima = 0;
  private readonly soket = new Set<Socket>();
  private constructor(
    private readonly server: NetServer,
    readonly asal: string,
  ) {}

  static async mulai(): Promise<ServerDiam> {
    let diri: ServerDiam;
    const server = createNetServer((s) => {
      diri.soket.add(s);
      s.once("data", () => diri.diterima++);
      s.on("close", () => diri.soket.delete(s));
      s.on("error", () => undefined);
    });
    await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
    const a = server.address();
    diri = new ServerDiam(server, `http://127.0.0.1:${typeof a === "object" && a ? a.port : 0}`);
    return diri;
  }

  berhenti(): Promise<void> {
    for (const s of this.soket) s.destroy();
    return new Promise((r) => this.server.close(() => r()));
  }
}
