// Shared by the benchmarks: one program per private D-Bus session and fresh data directories,
// exec time stamped on the clock Node's hrtime uses, process trees and their PSS.
import { spawn, type ChildProcess } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import type { Aplikasi } from "../tests/e2e/lib/aplikasi.ts";
import type { Backend } from "../tests/e2e/lib/backend.ts";
import type { Perantara } from "../tests/e2e/lib/perantara.ts";
import type { PrinterPalsu } from "../tests/e2e/lib/pty.ts";

export const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Prints CLOCK_MONOTONIC (ns) and its own pid, which the program keeps across exec.
const STEMPEL = [
  "perl",
  "-MTime::HiRes=clock_gettime,CLOCK_MONOTONIC",
  "-e",
  'printf STDERR "bench-exec %.0f %d\\n", clock_gettime(CLOCK_MONOTONIC) * 1e9, $$; exec { $ARGV[0] } @ARGV or die "exec: $!"',
];

export const sekarangNs = () => process.hrtime.bigint();
export const tidur = (ms: number) => new Promise((r) => setTimeout(r, ms));

export interface Jalan {
  anak: ChildProcess;
  akar: string;
  /** exec time (ns, CLOCK_MONOTONIC) and pid of the program itself. */
  exec: Promise<{ ns: bigint; pid: number }>;
  /** Resolves with the hrtime of the first stdout/stderr line matching `pola`. */
  tunggu: (pola: RegExp, batasMs?: number) => Promise<bigint>;
  keluaran: () => string;
  hentikan: () => Promise<void>;
}

/** Starts PROG under its own dbus-run-session, in its own process group, with fresh XDG dirs. */
/** `pengaturan`: keys to put into the program's tendara.json before it starts. */
export function jalankan(prog: string, argumen: string[], envTambahan: Record<string, string> = {}, pengaturan?: Record<string, string>): Jalan {
  if (!process.env.DISPLAY) throw new Error("DISPLAY is not set");
  const akar = mkdtempSync(join(tmpdir(), "tendara-bench-"));
  for (const d of ["home", "data", "config", "cache", "runtime"]) mkdirSync(join(akar, d), { mode: 0o700 });
  if (pengaturan) {
    const dir = join(akar, "data", "com.vormel.tendara");
    mkdirSync(dir, { mode: 0o700 });
    const isi = Object.fromEntries(Object.entries(pengaturan).map(([k, v]) => [k, { value: v }]));
    writeFileSync(join(dir, "tendara.json"), JSON.stringify(isi), { mode: 0o600 });
  }
  const env: NodeJS.ProcessEnv = {
    PATH: process.env.PATH,
    DISPLAY: process.env.DISPLAY,
    HOME: join(akar, "home"),
    XDG_DATA_HOME: join(akar, "data"),
    XDG_CONFIG_HOME: join(akar, "config"),
    // A shared cache (when given) stands for a user's warm one: the GStreamer registry and
    // font caches are rebuilt on every start otherwise, for both browsers alike.
    XDG_CACHE_HOME: process.env.BENCH_CACHE ?? join(akar, "cache"),
    XDG_RUNTIME_DIR: join(akar, "runtime"),
    NO_AT_BRIDGE: "1",
    LANG: "C.UTF-8",
    ...envTambahan,
  };
  const anak = spawn("dbus-run-session", ["--", ...STEMPEL, prog, ...argumen], {
    env,
    detached: true,
    stdio: ["ignore", "pipe", "pipe"],
  });
  let log = "";
  let sisa = "";
  const semua: { t: bigint; b: string }[] = [];
  const penunggu: { pola: RegExp; selesai: (t: bigint) => void }[] = [];
  const baris = (t: bigint, b: string) => {
    semua.push({ t, b });
    for (const p of [...penunggu]) {
      if (p.pola.test(b)) {
        penunggu.splice(penunggu.indexOf(p), 1);
        p.selesai(t);
      }
    }
  };
  const padaData = (d: Buffer) => {
    const t = sekarangNs();
    log += d.toString();
    sisa += d.toString();
    const potong = sisa.split("\n");
    sisa = potong.pop()!;
    for (const b of potong) baris(t, b);
  };
  anak.stdout!.on("data", padaData);
  anak.stderr!.on("data", padaData);
  const tunggu = (pola: RegExp, batasMs = 60000) =>
    new Promise<bigint>((selesai, gagal) => {
      const sudah = semua.find((x) => pola.test(x.b));
      if (sudah) return selesai(sudah.t);
      const batas = setTimeout(() => gagal(new Error(`${prog}: no ${pola} within ${batasMs} ms:\n${log}`)), batasMs);
      penunggu.push({ pola, selesai: (t) => (clearTimeout(batas), selesai(t)) });
    });
  const exec = tunggu(/^bench-exec /, 20000).then(() => {
    const m = log.match(/^bench-exec (\d+) (\d+)$/m)!;
    return { ns: BigInt(m[1]), pid: Number(m[2]) };
  });
  const hentikan = async () => {
    await hentikanGrup(anak);
    rmSync(akar, { recursive: true, force: true });
  };
  return { anak, akar, exec, tunggu, keluaran: () => log, hentikan };
}

function grupHidup(pgid: number): boolean {
  try {
    process.kill(-pgid, 0);
    return true;
  } catch {
    return false;
  }
}

/** TERM to the whole process group, KILL after 5 s; returns when nobody in it is left. */
export async function hentikanGrup(anak: ChildProcess): Promise<void> {
  const pgid = anak.pid!;
  if (!grupHidup(pgid)) return;
  try {
    process.kill(-pgid, "SIGTERM");
  } catch {}
  const akhir = Date.now() + 5000;
  while (grupHidup(pgid) && Date.now() < akhir) await tidur(50);
  if (grupHidup(pgid)) {
    try {
      process.kill(-pgid, "SIGKILL");
    } catch {}
    while (grupHidup(pgid)) await tidur(50);
  }
}

/** Starts the X title watcher; resolves once it listens, `waktu` with the CLOCK_MONOTONIC ns of the match. */
export async function pantauJudul(pemantau: string, teks: string): Promise<{ waktu: Promise<bigint>; hentikan: () => void }> {
  const anak = spawn(pemantau, [teks, "60"], { stdio: ["ignore", "pipe", "inherit"] });
  let log = "";
  let siap!: () => void;
  const jadiSiap = new Promise<void>((r) => (siap = r));
  const waktu = new Promise<bigint>((selesai, gagal) => {
    anak.stdout!.on("data", (d) => {
      log += d.toString();
      if (log.startsWith("siap\n")) siap();
      const m = log.match(/^siap\n(\d+)\n/);
      if (m) selesai(BigInt(m[1]));
    });
    anak.on("exit", (k) => (k === 0 ? undefined : gagal(new Error(`title watcher ended with ${k}`))));
  });
  waktu.catch(() => {});
  await jadiSiap;
  return { waktu, hentikan: () => anak.exitCode === null && anak.kill() };
}

export function median(xs: number[]): number {
  const s = [...xs].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

/** Nearest-rank percentile. */
export function persentil(xs: number[], p: number): number {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil((p / 100) * s.length) - 1))];
}

/** The pid and all its descendants, with their command names. */
export function pohon(pid: number): { pid: number; nama: string }[] {
  const induk = new Map<number, number[]>();
  const nama = new Map<number, string>();
  for (const e of readdirSync("/proc")) {
    if (!/^\d+$/.test(e)) continue;
    try {
      const stat = readFileSync(`/proc/${e}/stat`, "utf8");
      // comm may hold spaces and parentheses: the fields after the last ')' are fixed.
      const tutup = stat.lastIndexOf(")");
      const ppid = Number(stat.slice(tutup + 2).split(" ")[1]);
      nama.set(Number(e), stat.slice(stat.indexOf("(") + 1, tutup));
      induk.set(ppid, [...(induk.get(ppid) ?? []), Number(e)]);
    } catch {}
  }
  const hasil: { pid: number; nama: string }[] = [];
  const antre = [pid];
  while (antre.length) {
    const p = antre.shift()!;
    if (!nama.has(p)) continue;
    hasil.push({ pid: p, nama: nama.get(p)! });
    antre.push(...(induk.get(p) ?? []));
  }
  return hasil;
}

/**
 * The X server drawing on DISPLAY (Xvfb here, Xorg at a shop), if it runs on this machine: what
 * the program sends it to draw is work done for the program.
 */
export function serverTampilan(): { pid: number; nama: string } | undefined {
  const layar = process.env.DISPLAY?.replace(/\.\d+$/, "");
  for (const e of readdirSync("/proc")) {
    if (!/^\d+$/.test(e)) continue;
    try {
      const argv = readFileSync(`/proc/${e}/cmdline`, "utf8").split("\0");
      const nama = argv[0].split("/").pop() ?? "";
      if (/^(Xvfb|Xorg|X|Xwayland)$/.test(nama) && argv.includes(layar ?? "")) return { pid: Number(e), nama };
    } catch {}
  }
  return undefined;
}

/** CPU time (user + system) a process has used so far, in clock ticks. */
export function waktuCpu(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return Number(f[11]) + Number(f[12]);
  } catch {
    return 0;
  }
}

/** PSS in KiB from smaps_rollup. */
export function pssKiB(pid: number): number {
  const m = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+) kB/m);
  return m ? Number(m[1]) : 0;
}

/**
 * PSS in KiB with its anonymous (the process's own heap) and shared-memory parts. On a machine where
 * other programs map the same libraries, the file-backed part moves as they come and go.
 */
export function pssAnonKiB(pid: number): { pss: number; anon: number; shmem: number } {
  const teks = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
  const nilai = (nama: string) => Number(teks.match(new RegExp(`^${nama}:\\s+(\\d+) kB`, "m"))?.[1] ?? 0);
  return { pss: nilai("Pss"), anon: nilai("Pss_Anon"), shmem: nilai("Pss_Shmem") };
}

/** Each process of the tree under `pid` with its PSS parts (KiB). */
export function pssPohon(pid: number): { pid: number; nama: string; pss: number; anon: number; shmem: number }[] {
  return pohon(pid).map((p) => ({ ...p, ...pssAnonKiB(p.pid) }));
}

export const mib = (kib: number) => (kib / 1024).toFixed(1);

/**
 * A soak's loop: a reading once the program is quiet, then `langkah` repeated `kali` times with a
 * reading at each `titik` after `tenangMs` of quiet (the last step's window and notification gone,
 * time for the collector). `baca` gets the repetitions so far and the seconds they took.
 */
export async function ulangDanBaca(o: {
  kali: number;
  titik: (n: number) => boolean;
  tenangMs: number;
  langkah: (n: number) => Promise<void>;
  baca: (n: number, detik: number) => void | Promise<void>;
}): Promise<void> {
  await tidur(o.tenangMs);
  await o.baca(0, 0);
  const mulaiMs = Date.now();
  for (let n = 1; n <= o.kali; n++) {
    await o.langkah(n);
    if (o.titik(n)) {
      await tidur(o.tenangMs);
      await o.baca(n, (Date.now() - mulaiMs) / 1000);
    }
  }
}

export interface Kasir<R extends boolean = false> {
  app: Aplikasi;
  backend: Backend;
  printer: PrinterPalsu;
  /** Between the program and the backend when asked for; the program talks to it then. */
  perantara: R extends true ? Perantara : undefined;
  /** The settings of the session opened on the backend. */
  pengaturan: Record<string, string>;
  tunggu: typeof import("../tests/e2e/lib/proses.ts").tunggu;
}

/**
 * The program BINER at the till on the reference backend's demo data, with a session open and a
 * pseudo-terminal printer; `kerja` runs, then everything stops, also after a failure.
 * `sebelumProgram` runs once the backend and the session are up, before the program starts.
 */
export async function denganKasir<R extends boolean = false>(
  biner: string,
  opsi: {
    argumenBackend?: string[];
    perantara?: R;
    /** The driver's limit for one page script. */
    batasSkripMs: number;
    /** Wait for the Kasir view and its first product card before `kerja`. */
    tungguKartu?: boolean;
    sebelumProgram?: (asal: string, pengaturan: Record<string, string>) => Promise<void>;
    /** Environment variables for the program. */
    env?: Record<string, string>;
  },
  kerja: (k: Kasir<R>) => Promise<void>,
): Promise<void> {
  // The end-to-end libraries read the binary's path when they load.
  process.env.TENDARA_BIN = biner;
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const { mulaiBackend } = await import("../tests/e2e/lib/backend.ts");
  const { Perantara } = await import("../tests/e2e/lib/perantara.ts");
  const { PrinterPalsu } = await import("../tests/e2e/lib/pty.ts");
  const { tunggu } = await import("../tests/e2e/lib/proses.ts");

  const backend = await mulaiBackend("demo", opsi.argumenBackend ?? []);
  const berhenti: (() => Promise<void>)[] = [() => backend.berhenti()];
  try {
    const perantara = opsi.perantara ? await Perantara.mulai(backend.asal) : undefined;
    if (perantara) berhenti.unshift(() => perantara.berhenti());
    const printer = await PrinterPalsu.mulai();
    berhenti.unshift(() => printer.berhenti());
    const pengaturan = await sesiTerbuka(backend.asal);
    await opsi.sebelumProgram?.(backend.asal, pengaturan);
    const app = await Aplikasi.mulai({ asalBackend: (perantara ?? backend).asal, hostMedia: `${backend.asal}/media`, pengaturan: { ...pengaturan, MesinCetak: printer.jalur }, env: opsi.env });
    berhenti.unshift(() => app.berhenti());
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ script: opsi.batasSkripMs }) });
    if (opsi.tungguKartu) {
      await tunggu(async () => (await app.eksekusi<string>("return location.pathname")) === "/utama", 60000, "the till");
      await tunggu(() => app.eksekusi<boolean>(`return !!document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])")`), 60000, "the cards");
    }
    await kerja({ app, backend, printer, perantara: perantara as Kasir<R>["perantara"], pengaturan, tunggu });
  } finally {
    for (const f of berhenti) await f();
  }
}

/** Runs a bench's main function: a failure is printed and ends the process with 1. */
export function jalankanBench(utama: () => Promise<void>): void {
  utama().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}

/** Appends one result row for jalankan.sh's table when BENCH_HASIL names a file. */
export function catatHasil(baris: Record<string, unknown>): void {
  if (process.env.BENCH_HASIL) appendFileSync(process.env.BENCH_HASIL, JSON.stringify(baris) + "\n");
}

export const JUDUL_SIAP = "tendara-bench-siap";

/**
 * A copy of the built page for MiniBrowser from disk: asset addresses made relative (file:// has no
 * site root) and a module script that sets the title two frames after the page's own module ran,
 * as the page's first-paint hook does. With `penjawab`, bench/penjawab.js answers the bridge.
 */
export function salinanMiniBrowser(dist: string, opsi: { penjawab?: boolean } = {}): string {
  const tujuan = mkdtempSync(join(tmpdir(), "tendara-bench-mb-"));
  cpSync(dist, tujuan, { recursive: true });
  const index = join(tujuan, "index.html");
  const skrip = `<script type="module">requestAnimationFrame(() => requestAnimationFrame(() => { document.title = "${JUDUL_SIAP}"; }));</script>`;
  let html = readFileSync(index, "utf8").replace(/\b(src|href)="\//g, '$1="./');
  html = html.includes("</body>") ? html.replace("</body>", `${skrip}\n</body>`) : html + skrip;
  if (opsi.penjawab) {
    const penjawab = readFileSync(join(__dirname, "penjawab.js"), "utf8");
    html = html.replace(/<head>/i, (h) => `${h}\n<script>${penjawab}</script>`);
  }
  writeFileSync(index, html);
  return tujuan;
}

/** Module scripts from file:// need this switch; without it the page's module never runs. */
export const ARGUMEN_MINIBROWSER = ["--allow-file-access-from-file-urls=true"];

const JENIS: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".lottie": "application/zip",
};

/**
 * Serves a page copy at the root of a loopback origin. file:// puts the page under a long path
 * that its router does not know and breaks its root-relative asset addresses; served here, the
 * page reaches the same screen as in the program.
 */
export async function layani(dir: string): Promise<{ asal: string; tutup: () => Promise<void> }> {
  const server = createServer((req, res) => {
    const jalur = decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname);
    const berkas = join(dir, normalize(jalur === "/" ? "/index.html" : jalur));
    try {
      const isi = readFileSync(berkas);
      res.writeHead(200, { "content-type": JENIS[extname(berkas)] ?? "application/octet-stream" });
      res.end(isi);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  const a = server.address();
  const port = typeof a === "object" && a ? a.port : 0;
  return {
    asal: `http://127.0.0.1:${port}`,
    tutup: () => {
      server.closeAllConnections();
      return new Promise((r) => server.close(() => r()));
    },
  };
}

/** One retry for a run that hangs or fails on the shared machine; the failure is shown, not hidden. */
export async function denganUlang<T>(nama: string, f: () => Promise<T>): Promise<T> {
  try {
    return await f();
  } catch (e) {
    console.log(`(${nama}: a run failed and is repeated once: ${String(e).split("\n")[0]})`);
    return await f();
  }
}

async function postJson(asal: string, alamat: string, muatan: unknown, kuki = ""): Promise<{ r: Response; isi: unknown }> {
  const r = await fetch(asal + alamat, { method: "POST", headers: { "content-type": "application/json", cookie: kuki }, body: JSON.stringify(muatan) });
  return { r, isi: r.status === 200 ? await r.json() : await r.text() };
}

/**
 * The backend's own time to answer the showcase and its stock, each asked `kali` times straight
 * (no program, no relay): the time to the last byte, and the reply's size.
 */
export async function waktuBackendEtalase(asal: string, pengaturan: Record<string, string>, kali = 5): Promise<{ alamat: string; ms: number[]; bita: number }[]> {
  const kuki = `_koak=${pengaturan._koak};_kots=${pengaturan._kots}`;
  const hasil = [];
  for (const alamat of ["/tendara/utama/unduh-etalase", "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase"]) {
    const ms: number[] = [];
    let bita = 0;
    for (let i = 0; i < kali; i++) {
      const t0 = performance.now();
      const r = await fetch(asal + alamat, { method: "POST", headers: { "content-type": "application/json", cookie: kuki }, body: JSON.stringify(pengaturan.NiTempatUsaha) });
      const isi = await r.arrayBuffer();
      ms.push(performance.now() - t0);
      if (r.status !== 200) throw new Error(`${alamat}: HTTP ${r.status}`);
      bita = isi.byteLength;
    }
    hasil.push({ alamat, ms, bita });
  }
  return hasil;
}

/** Signs the demo owner in and opens a session on the backend: the settings a working till has. */
export async function sesiTerbuka(asal: string): Promise<Record<string, string>> {
  const masuk = await postJson(asal, "/modul/akun/masuk-akun", {
    layanan: "Tendara", "nama-akun-atau-alamat-surel": "demo", "kata-sandi": "TendaraDemo2025", "kunci-masuk": null,
  });
  const ni = (masuk.isi as { ni: string }[])[0]!.ni;
  const kuki: Record<string, string> = {};
  for (const v of masuk.r.headers.getSetCookie()) {
    const [nama, nilai] = v.split(";")[0]!.split("=");
    kuki[nama!] = nilai!;
  }
  const teks = `_koak=${kuki._koak};_kots=${kuki._kots}`;
  const tempat = ((await postJson(asal, "/tendara/manajemen/unduh-tempat-usaha", ni, teks)).isi as { ni: string }[])[0]!.ni;
  const sesi = await postJson(asal, "/modul/tendara/unggah-sesi-mulai", {
    ni, "ni-tempat-usaha": tempat, "nama-pengguna": "Pemilik", pin: "123456", tipe: "Admin", perangkat: "bench",
    "ni-jadwal": null, mulai: Math.floor(Date.now() / 1000), "uang-tunai": 100000, catatan: null,
  }, teks);
  return { Ni: ni, NiTempatUsaha: tempat, NiPengguna: ni, TipePengguna: "Admin", NiSesi: (sesi.isi as string[])[0]!, _koak: kuki._koak!, _kots: kuki._kots! };
}

export interface OpsiSkripJual {
  /** Clicks on the first card: the quantity of the sale's one line. */
  kali?: number;
  /**
   * Meets a failed payment as a cashier would: "Simpan & Cetak Offline" when the till offers it,
   * otherwise "Bayar Rp…" again. The result then counts both.
   */
  tahanGagal?: boolean;
  batasMs?: number;
}

/**
 * A page script for the driver's asynchronous execute: one whole sale, a card, "Bayar", "Tunai",
 * "Uang Pas", "Bayar Rp…", and "Selesai" on the success window, each waited for as a user would;
 * it ends when every window has left. Resolves with {ok, offline, ulang} or {galat, langkah}.
 */
export function skripJual(opsi: OpsiSkripJual = {}): string {
  const kali = opsi.kali ?? 1;
  return `
const selesai = arguments[arguments.length - 1];
const batas = Date.now() + ${opsi.batasMs ?? 30000};
const diJendela = (awal) => [...document.querySelectorAll("#jendela button")].find((e) => e.textContent.trim().startsWith(awal) && !e.disabled && !e.closest("[inert]") && e.getClientRects().length > 0);
const klikJendela = (awal) => () => { const b = diJendela(awal); if (!b) return false; b.click(); return true; };
let i = 0, offline = 0, ulang = 0, tekanTerakhir = 0;
// The order panel's quantity each time the order is paid: what the cashier rang up.
const dipesan = [];
const isiPanel = () => [...document.querySelectorAll("[data-panel-pesanan] [data-jumlah]")].reduce((a, e) => a + Number(e.textContent), 0);
// Until the success window shows: the offline save when offered, else paying again after a failure.
const sampaiBerhasil = () => {
  if (klikJendela("Selesai")()) return true;
  const kini = Date.now();
  if (kini - tekanTerakhir < 1000) return false;
  if (klikJendela("Simpan & Cetak Offline")()) { offline++; tekanTerakhir = kini; return false; }
  if (klikJendela("Bayar Rp")()) { ulang++; tekanTerakhir = kini; return false; }
  // The failure closed the cash window and kept the order: pay again from "Bayar".
  if (!document.querySelector("#jendela [role=dialog]") && !document.querySelector("[data-penutup-unggah]")) { ulang++; tekanTerakhir = kini; i = 1; }
  return false;
};
const langkah = [
  () => { const b = document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])"); if (!b) return false; for (let k = 0; k < ${kali}; k++) b.click(); return true; },
  () => { const f = document.querySelector("[data-panel-pesanan]"); if (!f || document.querySelector("#jendela [role=dialog]")) return false; dipesan.push(isiPanel()); f.requestSubmit(); return true; },
  klikJendela("Tunai"),
  klikJendela("Uang Pas"),
  () => { if (!klikJendela("Bayar Rp")()) return false; tekanTerakhir = Date.now(); return true; },
  ${opsi.tahanGagal ? "sampaiBerhasil" : 'klikJendela("Selesai")'},
  () => document.querySelector("#jendela [role=dialog]") === null && document.querySelector("[data-penutup-unggah]") === null,
];
const jalan = () => {
  try {
    while (i < langkah.length && langkah[i]()) i++;
  } catch (e) {
    return selesai({ galat: String(e), langkah: i, dipesan });
  }
  if (i === langkah.length) return selesai({ ok: true, offline, ulang, dipesan });
  if (Date.now() > batas) return selesai({ galat: "timed out", langkah: i, offline, ulang, dipesan });
  setTimeout(jalan, 20);
};
jalan();`;
}
