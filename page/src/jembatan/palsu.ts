// In-memory bridge for unit tests: the store, file and OS services, and scripted `api` replies.
import type { ArgumenApi, HasilApi, MetadataBerkas } from "@tendara/contract";
import type { PenerimaPeristiwa, Transport } from "./jenis";

export interface PanggilanTercatat {
  cmd: string;
  args: Record<string, unknown>;
}

interface Berkas {
  direktori: boolean;
  data: Uint8Array;
  mtime: number;
}

type Penangan = (args: Record<string, unknown>) => unknown;

export const DIREKTORI_LOKAL_PALSU = "/data/com.vormel.tendara";

export class JembatanPalsu implements Transport {
  /** Every call in order, with its arguments. */
  panggilan: PanggilanTercatat[] = [];
  /** Store files: path → key → value, as the native store keeps them. */
  toko = new Map<string, Map<string, unknown>>();
  /** How often each store file was saved. */
  jumlahSimpan = new Map<string, number>();
  berkas = new Map<string, Berkas>();
  platform = "linux";
  arsitektur = "x86_64";
  layarPenuh = false;
  izinNotifikasi = false;
  /** Answers `api`; a test sets it to script the backend. */
  api: (args: ArgumenApi) => HasilApi | Promise<HasilApi> = () => "G";
  /** Extra or replaced commands for one test. */
  perintah = new Map<string, Penangan>();
  private terima: PenerimaPeristiwa | undefined;

  reset(): void {
    this.panggilan = [];
    this.toko.clear();
    this.jumlahSimpan.clear();
    this.berkas.clear();
    this.platform = "linux";
    this.arsitektur = "x86_64";
    this.layarPenuh = false;
    this.izinNotifikasi = false;
    this.api = () => "G";
    this.perintah.clear();
  }

  /** The calls of one command, in order. */
  panggilanDari(cmd: string): Record<string, unknown>[] {
    return this.panggilan.filter((p) => p.cmd === cmd).map((p) => p.args);
  }

  /** The stored text of a key of "tendara.json" (what the settings file would hold). */
  nilaiToko(kunci: string, jalur = "tendara.json"): unknown {
    return this.toko.get(jalur)?.get(kunci);
  }

  isiToko(isi: Record<string, string>, jalur = "tendara.json"): void {
    const t = this.ambilToko(jalur);
    for (const [k, v] of Object.entries(isi)) t.set(k, { value: v });
  }

  tulisBerkas(jalur: string, data: Uint8Array, mtime: number): void {
    this.berkas.set(jalur, { direktori: false, data, mtime });
  }

  pancarkan(event: string, payload: unknown): void {
    this.terima?.(event, payload);
  }

  hubungkan(terima: PenerimaPeristiwa): () => void {
    this.terima = terima;
    return () => {
      if (this.terima === terima) this.terima = undefined;
    };
  }

  async panggil(cmd: string, argsMentah: unknown): Promise<unknown> {
    // A copy, so a test sees the arguments as they crossed the bridge.
    const args = JSON.parse(JSON.stringify(argsMentah ?? {})) as Record<string, unknown>;
    this.panggilan.push({ cmd, args });
    await Promise.resolve();
    const khusus = this.perintah.get(cmd);
    if (khusus) return khusus(args);
    switch (cmd) {
      case "api":
        return this.api(args as unknown as ArgumenApi);
      case "store.load":
        this.ambilToko(String(args.path));
        return null;
      case "store.get":
        return this.ambilToko(String(args.path)).get(String(args.key)) ?? null;
      case "store.set":
        this.ambilToko(String(args.path)).set(String(args.key), args.value);
        return null;
      case "store.delete":
        return this.ambilToko(String(args.path)).delete(String(args.key));
      case "store.save": {
        const p = String(args.path);
        this.jumlahSimpan.set(p, (this.jumlahSimpan.get(p) ?? 0) + 1);
        return null;
      }
      case "os.platform":
        return this.platform;
      case "os.arch":
        return this.arsitektur;
      case "app.version":
        return "0.6.1";
      case "app.restart":
      case "app.tanda":
        return null;
      case "app.konfigurasi":
        return {
          asalBackend: "http://backend.test",
          hostMedia: "http://backend.test/media",
          hostMasukWeb: "http://backend.test",
          situsWeb: "http://backend.test/situs",
          halamanProduk: "http://backend.test/situs/tendara",
          surelDukungan: "dukungan@tendara.invalid",
          domainProduksi: "backend.test",
        };
      case "window.is_fullscreen":
        return this.layarPenuh;
      case "window.set_fullscreen":
        this.layarPenuh = Boolean(args.fullscreen);
        return null;
      case "notification.is_permission_granted":
        return this.izinNotifikasi;
      case "notification.request_permission":
        return this.izinNotifikasi ? "granted" : "denied";
      case "path.app_local_data_dir":
      case "path.app_data_dir":
        return DIREKTORI_LOKAL_PALSU;
      case "path.join":
        return (args.paths as string[]).join("/").replace(/\/+/g, "/");
      case "fs.exists":
        return this.berkas.has(String(args.path));
      case "fs.mkdir":
        this.berkas.set(String(args.path), { direktori: true, data: new Uint8Array(), mtime: Date.now() });
        return null;
      case "fs.stat": {
        const b = this.berkas.get(String(args.path));
        if (!b) throw new Error("No such file or directory");
        const m: MetadataBerkas = { isFile: !b.direktori, isDirectory: b.direktori, size: b.data.length, mtime: b.mtime };
        return m;
      }
      case "fs.write_file": {
        const jalur = String(args.path);
        const induk = jalur.slice(0, jalur.lastIndexOf("/"));
        if (!this.berkas.get(induk)?.direktori) throw new Error("No such file or directory");
        this.tulisBerkas(jalur, Uint8Array.from(args.data as number[]), Date.now());
        return null;
      }
      default:
        throw new Error("unknown command: " + cmd);
    }
  }

  private ambilToko(jalur: string): Map<string, unknown> {
    let t = this.toko.get(jalur);
    if (!t) {
      t = new Map();
      this.toko.set(jalur, t);
    }
    return t;
  }
}
