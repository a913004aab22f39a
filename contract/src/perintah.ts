// Native commands of the bridge and the events the shell pushes to the page.
// PERINTAH is the one list: the page's command types come from it, and the
// build generates from it the list the native table is checked against.

/** Arguments of the backend relay command `api`. */
export interface ArgumenApi {
  alamat: string;
  muatan?: unknown;
  kuki: string;
  /**
   * Sent as the header `Idempotency-Key` so that a backend recognises a repeated upload: 16 to 64
   * characters of [A-Za-z0-9-]. Anything else is refused before the request is sent.
   */
  "kunci-idempotensi"?: string;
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
  /** Automation builds only, when a journey asks: the pause between tries of an unanswered sale. */
  jedaUlangJualMs?: number;
}

/** One serial port: both fields carry the device path, such as "/dev/ttyUSB0". */
export interface PortSerial {
  nama: string;
  alamat: string;
  /** Present (true) when this user may not open the port for reading and writing. */
  "tanpa-izin"?: true;
}

/** What `kirim` sends: the port's device path and the bytes (0 to 255). */
export interface PermintaanKirim {
  alamat: string;
  data: number[];
}

/** How a command stands in this program. */
interface StatusPerintah {
  /** Registered by the native shell. Listed but unbuilt commands are answered as unknown. */
  dibangun: boolean;
  /** Registered only in automation builds (the ones WebKitWebDriver drives). */
  otomasi?: true;
}

const dibangun = { dibangun: true } as const;

/** What the update check found: the new version and its release notes. */
export interface PembaruanDitemukan {
  version: string;
  /** The release notes; may be empty. */
  body: string;
  /**
   * Present when this program cannot install it itself (a copy the package manager owns): why,
   * as the text to show instead of the download button.
   */
  "tidak-dapat-dipasang"?: string;
}

/** Every native command the page may name, and whether the shell registers it. */
export const PERINTAH = {
  api: dibangun,
  koneksi: dibangun,

  "app.version": dibangun,
  "app.restart": dibangun,
  "app.konfigurasi": dibangun,
  "app.tanda": { dibangun: true, otomasi: true },

  "os.platform": dibangun,
  "os.arch": dibangun,

  "window.is_fullscreen": dibangun,
  "window.set_fullscreen": dibangun,

  "store.load": dibangun,
  "store.get": dibangun,
  "store.set": dibangun,
  "store.delete": dibangun,
  "store.save": dibangun,

  "path.app_local_data_dir": dibangun,
  "path.app_data_dir": dibangun,
  "path.join": dibangun,
  "fs.exists": dibangun,
  "fs.mkdir": dibangun,
  "fs.stat": dibangun,
  "fs.write_file": dibangun,

  "opener.open_url": dibangun,

  "rahasia.simpan": dibangun,
  "rahasia.ambil": dibangun,
  "rahasia.hapus": dibangun,

  "deep_link.get_current": dibangun,

  "notification.is_permission_granted": dibangun,
  "notification.request_permission": dibangun,
  "notification.notify": dibangun,

  "dialog.save": dibangun,

  "updater.check": dibangun,
  "updater.download_and_install": dibangun,

  daftar_perangkat: dibangun,
  kirim: dibangun,

  "simpanan.tulis": dibangun,
  "simpanan.baca": dibangun,
  "simpanan.daftar": dibangun,
  "simpanan.hapus": dibangun,
} as const satisfies Record<string, StatusPerintah>;

/**
 * Command name → [argument object, result]. Names outside PERINTAH are unknown
 * to the shell and rejected by the bridge.
 */
export interface PetaPerintah {
  api: [ArgumenApi, HasilApi];
  /**
   * The connection probe's way round a backend that sends no CORS headers: a plain GET of the
   * backend origin's root. The reply's status, or null when no reply came.
   */
  koneksi: [Record<string, never>, number | null];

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

  /** A newer version on the update channel, or null when the running one is the newest. */
  "updater.check": [Record<string, never>, PembaruanDitemukan | null];
  /**
   * Downloads, verifies and installs the update the last check found (the shell keeps its address
   * and signature: the page never names what gets installed); progress on "updater://progress".
   */
  "updater.download_and_install": [Record<string, never>, null];

  /** The serial ports in the order the device manager lists them. */
  daftar_perangkat: [Record<string, never>, { data: PortSerial[] }];
  /** Answers null when the bytes did not reach the port; any other answer means they did. */
  kirim: [{ muatan: PermintaanKirim | [alamat: string, data: number[]] }, true | null];

  /**
   * The till's own files (unsent sales, refused sales, the order draft, recent receipts): one folder
   * each under the app's data directory, one user-only file per entry, written atomically and synced
   * before the call answers. `nama` is a plain file name ([A-Za-z0-9][A-Za-z0-9._-]{0,127}, no "..").
   * `isi` holds at most 1 MiB (UTF-8); a longer one is refused like a bad name, and nothing is written.
   */
  "simpanan.tulis": [{ folder: FolderSimpanan; nama: string; isi: string }, null];
  /** The entry's text, or null when there is none. */
  "simpanan.baca": [{ folder: FolderSimpanan; nama: string }, string | null];
  /** The folder's entry names in ascending byte order (an absent folder is empty). */
  "simpanan.daftar": [{ folder: FolderSimpanan }, string[]];
  /** Removes an entry; an absent one is not an error. */
  "simpanan.hapus": [{ folder: FolderSimpanan; nama: string }, null];
}

/** The folders of the till's own files. */
export type FolderSimpanan = "antrean" | "ditolak" | "draf" | "struk";

/** Every listed command, built or not. */
export type NamaPerintahTerdaftar = keyof typeof PERINTAH;

/** The commands the shell registers: the only ones the page can call. */
export type NamaPerintah = {
  [K in NamaPerintahTerdaftar]: (typeof PERINTAH)[K]["dibangun"] extends true ? K : never;
}[NamaPerintahTerdaftar];

/** Compile-time check: PERINTAH and PetaPerintah name the same commands. */
type _SamaPerintah = [Exclude<NamaPerintahTerdaftar, keyof PetaPerintah>, Exclude<keyof PetaPerintah, NamaPerintahTerdaftar>] extends [never, never]
  ? true
  : never;
export const _perintahLengkap: _SamaPerintah = true;

/** The built commands by build kind, as the native check reads them. */
export function perintahDibangun(otomasi: boolean): string[] {
  return Object.entries(PERINTAH as Record<string, StatusPerintah>)
    .filter(([, s]) => s.dibangun && (otomasi || !s.otomasi))
    .map(([nama]) => nama)
    .sort();
}

/** Events pushed by the shell: name → payload. */
export interface PetaPeristiwa {
  /** A second start handed over one "tendara:" address. */
  "deep-link://new-url": string[];
  /** Progress of an update download. */
  "updater://progress": { event: "Started" | "Progress" | "Finished"; data: { contentLength?: number; chunkLength?: number } };
}

export type NamaPeristiwa = keyof PetaPeristiwa;

/**
 * DOM events between the page and the bridge's glue script (they live in
 * different script worlds, so only JSON strings cross). The glue script gets
 * these names when the page is built.
 */
export const PERISTIWA_DOM = {
  /** page → glue: detail = JSON {id, cmd, args} */
  panggil: "tendara:panggil",
  /** glue → page: detail = JSON {id, ok, value} or {id, ok: false, error} */
  jawab: "tendara:jawab",
  /** glue → page, for the shell's events: detail = JSON {event, payload} */
  peristiwa: "tendara:peristiwa",
} as const;
