// In-memory bridge for unit tests: the store, file and OS services, and scripted `api` replies.
// Its handlers are typed from the contract's command list, so a command the shell does not
// build cannot be faked by mistake.
import type { ArgumenApi, FolderSimpanan, HasilApi, KonfigurasiAplikasi, MetadataBerkas, PembaruanDitemukan } from "@tendara/contract";
import { panggilTabel, type NamaPerintah, type PenanganPerintah, type PenerimaPeristiwa, type TabelPenangan, type Transport } from "../src/jembatan/jenis";

export interface PanggilanTercatat {
  cmd: string;
  args: Record<string, unknown>;
}

interface Berkas {
  direktori: boolean;
  data: Uint8Array;
  mtime: number;
}

export const DIREKTORI_LOKAL_PALSU = "/data/com.vormel.tendara";

export const KONFIGURASI_PALSU: KonfigurasiAplikasi = {
  asalBackend: "http://backend.test",
  hostMedia: "http://backend.test/media",
  hostMasukWeb: "http://backend.test",
  situsWeb: "http://backend.test/situs",
  halamanProduk: "http://backend.test/produk/tendara",
  surelDukungan: "dukungan@tendara.invalid",
  domainProduksi: "backend.test",
};

export class JembatanPalsu implements Transport {
  /** Every call in order, with its arguments. */
  panggilan: PanggilanTercatat[] = [];
  /** Store files: path → key → value, as the native store keeps them. */
  toko = new Map<string, Map<string, unknown>>();
  /** How often each store file was saved. */
  jumlahSimpan = new Map<string, number>();
  berkas = new Map<string, Berkas>();
  /** The till's own files (`simpanan.*`): folder → name → text. */
  simpanan = new Map<FolderSimpanan, Map<string, string>>();
  platform = "linux";
  arsitektur = "x86_64";
  layarPenuh = false;
  izinNotifikasi = false;
  /** What `updater.check` finds: none unless a test puts an update on the channel. */
  pembaruan: PembaruanDitemukan | null = null;
  /** Answers `api`; a test sets it to script the backend. */
  api: (args: ArgumenApi) => HasilApi | Promise<HasilApi> = () => "G";
  private khusus: TabelPenangan = {};
  private terima: PenerimaPeristiwa | undefined;

  reset(): void {
    this.panggilan = [];
    this.toko.clear();
    this.jumlahSimpan.clear();
    this.berkas.clear();
    this.simpanan.clear();
    this.platform = "linux";
    this.arsitektur = "x86_64";
    this.layarPenuh = false;
    this.izinNotifikasi = false;
    this.pembaruan = null;
    this.api = () => "G";
    this.khusus = {};
  }

  /** Replaces one command's handler for the current test. */
  atur<K extends NamaPerintah>(cmd: K, f: PenanganPerintah<K>): void {
    (this.khusus as Record<string, unknown>)[cmd] = f;
  }

  /** The calls of one command, in order. */
  panggilanDari(cmd: NamaPerintah): Record<string, unknown>[] {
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

  async panggil(cmd: NamaPerintah, argsMentah: unknown): Promise<unknown> {
    // A copy, so a test sees the arguments as they crossed the bridge.
    const args = JSON.parse(JSON.stringify(argsMentah ?? {})) as Record<string, unknown>;
    this.panggilan.push({ cmd, args });
    await Promise.resolve();
    const tabel: TabelPenangan = { ...this.bawaan, ...this.khusus };
    return panggilTabel(tabel, cmd, args, (c) => new Error("unknown command: " + c));
  }

  private readonly bawaan: TabelPenangan = {
    api: (a) => this.api(a),
    "store.load": ({ path }) => (this.ambilToko(path), null),
    "store.get": ({ path, key }) => this.ambilToko(path).get(key) ?? null,
    "store.set": ({ path, key, value }) => (this.ambilToko(path).set(key, value), null),
    "store.delete": ({ path, key }) => this.ambilToko(path).delete(key),
    "store.save": ({ path }) => (this.jumlahSimpan.set(path, (this.jumlahSimpan.get(path) ?? 0) + 1), null),
    "os.platform": () => this.platform,
    "os.arch": () => this.arsitektur,
    "app.version": () => "0.6.1",
    "app.restart": () => null,
    "app.tanda": () => null,
    "app.konfigurasi": () => KONFIGURASI_PALSU,
    "window.is_fullscreen": () => this.layarPenuh,
    "window.set_fullscreen": ({ fullscreen }) => ((this.layarPenuh = fullscreen), null),
    "notification.is_permission_granted": () => this.izinNotifikasi,
    "notification.request_permission": () => (this.izinNotifikasi ? "granted" : "denied"),
    "notification.notify": () => null,
    // A cancelled dialog unless a test answers a path.
    "dialog.save": () => null,
    "updater.check": () => this.pembaruan,
    // Installs at once without progress; a test that watches progress scripts its own events.
    "updater.download_and_install": () => null,
    "path.app_local_data_dir": () => DIREKTORI_LOKAL_PALSU,
    "path.app_data_dir": () => DIREKTORI_LOKAL_PALSU,
    "path.join": ({ paths }) => paths.join("/").replace(/\/+/g, "/"),
    "fs.exists": ({ path }) => this.berkas.has(path),
    "fs.mkdir": ({ path }) => (this.berkas.set(path, { direktori: true, data: new Uint8Array(), mtime: Date.now() }), null),
    "fs.stat": ({ path }) => {
      const b = this.berkas.get(path);
      if (!b) throw new Error("No such file or directory");
      const m: MetadataBerkas = { isFile: !b.direktori, isDirectory: b.direktori, size: b.data.length, mtime: b.mtime };
      return m;
    },
    "fs.write_file": ({ path, data }) => {
      const induk = path.slice(0, path.lastIndexOf("/"));
      if (!this.berkas.get(induk)?.direktori) throw new Error("No such file or directory");
      this.tulisBerkas(path, Uint8Array.from(data), Date.now());
      return null;
    },
    "simpanan.tulis": ({ folder, nama, isi }) => (this.ambilSimpanan(folder, nama).set(nama, isi), null),
    "simpanan.baca": ({ folder, nama }) => this.ambilSimpanan(folder, nama).get(nama) ?? null,
    "simpanan.daftar": ({ folder }) => this.namaSimpanan(folder),
    "simpanan.hapus": ({ folder, nama }) => (this.ambilSimpanan(folder, nama).delete(nama), null),
  };

  /** The names of one folder of the till's own files, in the order the shell lists them. */
  namaSimpanan(folder: FolderSimpanan): string[] {
    return [...(this.simpanan.get(folder)?.keys() ?? [])].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  }

  /** A folder of the till's files, refusing the names the shell refuses. */
  private ambilSimpanan(folder: FolderSimpanan, nama: string): Map<string, string> {
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$/.test(nama) || nama.includes("..")) throw new Error("invalid name: " + nama);
    let f = this.simpanan.get(folder);
    if (!f) {
      f = new Map();
      this.simpanan.set(folder, f);
    }
    return f;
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
