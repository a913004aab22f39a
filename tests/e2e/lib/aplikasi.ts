// Harness: the real program under its own D-Bus session and data directories,
// driven through WebKitWebDriver. One instance per journey.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { hentikan, jalankan, mulai, portBebas, tunggu, type Proses } from "./proses.ts";
import { Sesi } from "./webdriver.ts";

export const AKAR_REPO = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
export const BINER = process.env.TENDARA_BIN ?? join(AKAR_REPO, "build/uji/tendara");
export const ARTEFAK = join(AKAR_REPO, "artefak/e2e");

export interface OpsiAplikasi {
  /** Backend origin the program talks to (test builds read it from the environment). */
  asalBackend?: string;
  hostMedia?: string;
  hostMasukWeb?: string;
  /** Settings to put into tendara.json before the start: key → text value. */
  pengaturan?: Record<string, string>;
  /** Extra environment for the program, e.g. GTK_THEME=Adwaita:dark. */
  env?: Record<string, string>;
  /** Runs a Secret Service (gnome-keyring, unlocked, empty password) in the journey's D-Bus session. */
  keyring?: boolean;
  /** The program file to start, when not the build's own (an installed copy that may update itself). */
  biner?: string;
  /** The directories of an earlier start (`Aplikasi.akar`), kept by `berhenti(false)`: a restart on the same data. */
  akar?: string;
}

/**
 * Starts gnome-keyring's secrets component on the session bus of `env` and waits until its
 * default collection (the login keyring, unlocked with an empty password read from stdin) exists.
 */
async function mulaiKeyring(env: NodeJS.ProcessEnv): Promise<ChildProcess> {
  // "--start" refuses "--unlock"; in the foreground the daemon stays our child and stops with us.
  const anak = spawn("gnome-keyring-daemon", ["--foreground", "--components=secrets", "--unlock"], {
    env,
    stdio: ["pipe", "ignore", "ignore"],
  });
  anak.stdin!.end("\n");
  try {
    await tunggu(
      async () => {
        const r = await jalankan(
          "gdbus",
          ["call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
            "--method", "org.freedesktop.Secret.Service.ReadAlias", "default"],
          env,
          5000,
        );
        return r.kode === 0 && r.keluaran.includes("/collection/");
      },
      // Generous: on a busy machine the daemon can take a while to create the login keyring.
      45000,
      "gnome-keyring-daemon",
    );
  } catch (e) {
    await hentikan(anak);
    throw e;
  }
  return anak;
}

/** A child of `induk` whose command name is `nama`. */
function anakBernama(induk: number, nama: string): number | undefined {
  for (const e of readdirSync("/proc")) {
    if (!/^\d+$/.test(e)) continue;
    const stat = bacaStat(Number(e));
    if (stat?.ppid === induk && stat.nama === nama) return Number(e);
  }
  return undefined;
}

/** Name, state and parent of a process from /proc/PID/stat; undefined once it is gone. */
export function bacaStat(pid: number): { nama: string; keadaan: string; ppid: number } | undefined {
  let teks: string;
  try {
    teks = readFileSync(`/proc/${pid}/stat`, "utf8");
  } catch {
    return undefined;
  }
  // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses, so split at the last ")".
  const akhirNama = teks.lastIndexOf(")");
  const [keadaan, ppid] = teks.slice(akhirNama + 2).split(" ");
  return { nama: teks.slice(teks.indexOf("(") + 1, akhirNama), keadaan, ppid: Number(ppid) };
}

export interface Jawaban {
  ok: boolean;
  value?: unknown;
  error?: string;
}

export class Aplikasi {
  private constructor(
    readonly sesi: Sesi,
    readonly env: NodeJS.ProcessEnv,
    readonly akar: string,
    private readonly driver: Proses,
    private readonly dbus: Proses,
    private readonly keyring?: ChildProcess,
  ) {}

  static async mulai(opsi: OpsiAplikasi = {}): Promise<Aplikasi> {
    const biner = opsi.biner ?? BINER;
    if (!existsSync(biner)) throw new Error(`program not built: ${biner}`);
    if (!process.env.DISPLAY) throw new Error("DISPLAY is not set: run the journeys under Xvfb (scripts/uji.sh does)");
    const akar = opsi.akar ?? mkdtempSync(join(tmpdir(), "tendara-e2e-"));
    const dataDir = join(akar, "data");
    mkdirSync(join(dataDir, "com.vormel.tendara"), { recursive: true, mode: 0o700 });
    if (opsi.pengaturan) {
      const isi = Object.fromEntries(Object.entries(opsi.pengaturan).map(([k, v]) => [k, { value: v }]));
      writeFileSync(join(dataDir, "com.vormel.tendara", "tendara.json"), JSON.stringify(isi), { mode: 0o600 });
    }
    const dbus = await mulai("dbus-daemon", ["--session", "--nofork", "--print-address=1"], {
      siap: /^(unix:[^\n]+)\n/m,
    });
    const alamatBus = dbus.keluaran().split("\n")[0].trim();
    const env: NodeJS.ProcessEnv = {
      PATH: process.env.PATH,
      DISPLAY: process.env.DISPLAY,
      HOME: join(akar, "home"),
      XDG_DATA_HOME: dataDir,
      XDG_CONFIG_HOME: join(akar, "config"),
      XDG_CACHE_HOME: join(akar, "cache"),
      XDG_RUNTIME_DIR: join(akar, "runtime"),
      DBUS_SESSION_BUS_ADDRESS: alamatBus,
      NO_AT_BRIDGE: "1",
      LANG: "C.UTF-8",
      ...(opsi.asalBackend ? { TENDARA_UJI_ASAL_BACKEND: opsi.asalBackend } : {}),
      ...(opsi.hostMedia ? { TENDARA_UJI_HOST_MEDIA: opsi.hostMedia } : {}),
      ...(opsi.hostMasukWeb ? { TENDARA_UJI_HOST_MASUK_WEB: opsi.hostMasukWeb } : {}),
      ...opsi.env,
    };
    for (const d of ["home", "config", "cache", "runtime"]) mkdirSync(join(akar, d), { recursive: true, mode: 0o700 });
    let keyring: ChildProcess | undefined;
    try {
      if (opsi.keyring) keyring = await mulaiKeyring(env);
    } catch (e) {
      await dbus.berhenti();
      throw e;
    }
    const port = await portBebas();
    const driver = await mulai("WebKitWebDriver", [`--port=${port}`], { env });
    try {
      // The driver prints nothing when ready: ask its status endpoint.
      await tunggu(
        async () => (await fetch(`http://127.0.0.1:${port}/status`)).ok,
        20000,
        "WebKitWebDriver",
      );
      const sesi = await Sesi.buat(`http://127.0.0.1:${port}`, {
        "webkitgtk:browserOptions": { binary: biner, args: [] },
      });
      const app = new Aplikasi(sesi, env, akar, driver, dbus, keyring);
      await tunggu(() => app.eksekusi<boolean>("return document.readyState === 'complete'"), 20000, "the page");
      return app;
    } catch (e) {
      await driver.berhenti();
      if (keyring) await hentikan(keyring);
      await dbus.berhenti();
      throw new Error(`${String(e)}\n--- driver/program output ---\n${driver.keluaran()}`);
    }
  }

  eksekusi<T = unknown>(skrip: string, args: unknown[] = []): Promise<T> {
    return this.sesi.eksekusi<T>(skrip, args);
  }

  /** Calls a native command the way the page does, through the DOM protocol of the bridge. */
  panggil(cmd: string, args: unknown = {}): Promise<Jawaban> {
    return this.sesi.eksekusiAsinkron<Jawaban>(
      `const [cmd, args, selesai] = arguments;
       const id = "e2e-" + Math.random();
       const dengar = (e) => {
         const d = JSON.parse(e.detail);
         if (d.id !== id) return;
         document.removeEventListener("tendara:jawab", dengar);
         selesai(d);
       };
       document.addEventListener("tendara:jawab", dengar);
       document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id, cmd, args }) }));`,
      [cmd, args],
    );
  }

  /** Sends a native command through the DOM protocol and returns at once, without its answer. */
  async panggilTanpaTunggu(cmd: string, args: unknown = {}): Promise<void> {
    await this.eksekusi(
      `const [cmd, args] = arguments;
       document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id: "e2e-lepas-" + Math.random(), cmd, args }) }));`,
      [cmd, args],
    );
  }

  /** The program's process id: WebKitWebDriver starts it as its child. */
  pidProgram(): number {
    const pid = anakBernama(this.driver.anak.pid!, "tendara");
    if (pid === undefined) throw new Error("the program is not running under WebKitWebDriver");
    return pid;
  }

  /** The process id of the web process drawing the page: a child of the program. */
  pidProsesWeb(): number {
    const pid = anakBernama(this.pidProgram(), "WebKitWebProces");
    if (pid === undefined) throw new Error("the program has no web process");
    return pid;
  }

  /** Starts recording the shell's events in the page; read them with peristiwa(). */
  async rekamPeristiwa(): Promise<void> {
    await this.eksekusi(`if (!window.__peristiwaUji) {
      window.__peristiwaUji = [];
      document.addEventListener("tendara:peristiwa", (e) => window.__peristiwaUji.push(JSON.parse(e.detail)));
    }`);
  }

  peristiwa(): Promise<{ event: string; payload: unknown }[]> {
    return this.eksekusi("return window.__peristiwaUji || []");
  }

  /** Starts the program a second time in the same session and returns its exit code. */
  jalankanLagi(argumen: string[]) {
    return jalankan(BINER, argumen, this.env, 20000);
  }

  get direktoriData(): string {
    return join(this.akar, "data", "com.vormel.tendara");
  }

  /** The settings file as it is on disk ({} when absent). */
  pengaturan(): Record<string, { value: string }> {
    const f = join(this.direktoriData, "tendara.json");
    return existsSync(f) ? JSON.parse(readFileSync(f, "utf8")) : {};
  }

  async tangkapLayar(nama: string): Promise<string> {
    mkdirSync(ARTEFAK, { recursive: true });
    const f = join(ARTEFAK, `${nama}.png`);
    writeFileSync(f, await this.sesi.tangkapLayar());
    return f;
  }

  /** Program output so far (the driver passes the program's stderr through). */
  keluaran(): string {
    return this.driver.keluaran();
  }

  /** `hapusAkar` false keeps the data for a later start with `akar`. */
  async berhenti(hapusAkar = true): Promise<void> {
    // A program killed by the journey leaves a session that can no longer be closed.
    await this.sesi.tutup().catch(() => undefined);
    await this.driver.berhenti();
    if (this.keyring) await hentikan(this.keyring);
    await this.dbus.berhenti();
    if (hapusAkar) rmSync(this.akar, { recursive: true, force: true });
  }
}
