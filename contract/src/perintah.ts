// Native commands of the bridge and the events the shell pushes to the page.
// The native table in src/lib/perintah/ uses exactly these names.

/** Arguments of the backend relay command `api`. */
export interface ArgumenApi {
  alamat: string;
  muatan?: unknown;
  kuki: string;
}

/** Reply record of `api` for 200, 204, 401 and 422. */
export interface BalasanApi {
  status: 200 | 204 | 401 | 422;
  header: [string, string][];
  body: unknown;
}

/** Everything `api` can resolve with. */
export type HasilApi = BalasanApi | "G" | "API tidak dapat diakses (1)" | "API tidak dapat diakses (2)";

export interface MetadataBerkas {
  isFile: boolean;
  isDirectory: boolean;
  size: number;
  /** Modification time in milliseconds since the epoch. */
  mtime: number;
}

/** Deployment values of the build, answered by "app.konfigurasi". */
export interface KonfigurasiAplikasi {
  asalBackend: string;
  /** Media host address; takes the query `s` (and `l`). */
  hostMedia: string;
  hostMasukWeb: string;
  situsWeb: string;
  halamanProduk: string;
  surelDukungan: string;
  domainProduksi: string;
}

export interface PortSerial {
  /** Device path, such as "/dev/ttyUSB0". */
  path: string;
  nama: string;
}

/**
 * Command name → [argument object, result]. Names not listed here are unknown
 * to the shell and rejected by the bridge.
 */
export interface PetaPerintah {
  api: [ArgumenApi, HasilApi];

  "app.version": [Record<string, never>, string];
  "app.restart": [Record<string, never>, null];
  /** Deployment values fixed at build time. */
  "app.konfigurasi": [Record<string, never>, KonfigurasiAplikasi];
  /** Benchmark marker, such as {nama: "first-paint"}. */
  "app.tanda": [{ nama: string }, null];

  "os.platform": [Record<string, never>, string];
  "os.arch": [Record<string, never>, string];

  "window.is_fullscreen": [Record<string, never>, boolean];
  "window.set_fullscreen": [{ fullscreen: boolean }, null];

  "store.load": [{ path: string }, null];
  "store.get": [{ path: string; key: string }, unknown];
  "store.set": [{ path: string; key: string; value: unknown }, null];
  "store.delete": [{ path: string; key: string }, boolean];
  "store.save": [{ path: string }, null];

  /** Directory paths are absolute; every fs operation stays inside the app's data directories. */
  "path.app_local_data_dir": [Record<string, never>, string];
  "path.app_data_dir": [Record<string, never>, string];
  "path.join": [{ paths: string[] }, string];
  "fs.exists": [{ path: string }, boolean];
  "fs.mkdir": [{ path: string; recursive?: boolean }, null];
  "fs.stat": [{ path: string }, MetadataBerkas];
  /** `data` is the list of byte values. */
  "fs.write_file": [{ path: string; data: number[] }, null];

  "opener.open_url": [{ url: string }, null];

  /** The remembered sign-in password in the desktop keyring; each fails where no keyring answers. */
  "rahasia.simpan": [{ akun: string; sandi: string }, null];
  "rahasia.ambil": [{ akun: string }, string | null];
  "rahasia.hapus": [{ akun: string }, null];

  "deep_link.get_current": [Record<string, never>, string[] | null];

  "notification.is_permission_granted": [Record<string, never>, boolean];
  "notification.request_permission": [Record<string, never>, "granted" | "denied"];
  "notification.notify": [{ title: string; body?: string }, null];

  "dialog.save": [{ defaultPath?: string; filters?: { name: string; extensions: string[] }[] }, string | null];

  "updater.check": [Record<string, never>, unknown];
  "updater.download_and_install": [Record<string, never>, null];

  daftar_perangkat: [Record<string, never>, PortSerial[]];
  kirim: [{ path: string; data: number[] }, null];
}

export type NamaPerintah = keyof PetaPerintah;

/** Events pushed by the shell: name → payload. */
export interface PetaPeristiwa {
  /** A second start handed over one "tendara:" address. */
  "deep-link://new-url": string[];
  /** Progress of an update download. */
  "updater://progress": { event: "Started" | "Progress" | "Finished"; data: { contentLength?: number; chunkLength?: number } };
}

export type NamaPeristiwa = keyof PetaPeristiwa;

/**
 * DOM events between the page and the shell's glue script (they live in
 * different script worlds, so only JSON strings cross).
 */
export const PERISTIWA_DOM = {
  /** page → glue: detail = JSON {id, cmd, args} */
  panggil: "tendara:panggil",
  /** glue → page: detail = JSON {id, ok, value} or {id, ok: false, error} */
  jawab: "tendara:jawab",
  /** shell → page: detail = JSON {event, payload} */
  peristiwa: "tendara:peristiwa",
} as const;
