// Child processes of a journey: started with a readiness line, always stopped.
import { spawn, type ChildProcess } from "node:child_process";
import { createServer } from "node:net";

export interface Proses {
  anak: ChildProcess;
  keluaran: () => string;
  berhenti: () => Promise<void>;
}

/** Starts a command and resolves once a line of its stdout/stderr matches `siap`. */
export function mulai(
  perintah: string,
  argumen: string[],
  opsi: { env?: NodeJS.ProcessEnv; siap?: RegExp; batasMs?: number; cwd?: string } = {},
): Promise<Proses & { cocok: RegExpMatchArray | null }> {
  const anak = spawn(perintah, argumen, { env: opsi.env ?? process.env, cwd: opsi.cwd, stdio: ["ignore", "pipe", "pipe"] });
  let log = "";
  const proses: Proses = {
    anak,
    keluaran: () => log,
    berhenti: () => hentikan(anak),
  };
  return new Promise((resolve, reject) => {
    if (!opsi.siap) return resolve({ ...proses, cocok: null });
    const batas = setTimeout(() => {
      void hentikan(anak);
      reject(new Error(`${perintah} not ready within ${opsi.batasMs ?? 30000} ms:\n${log}`));
    }, opsi.batasMs ?? 30000);
    const periksa = (potong: Buffer) => {
      log += potong.toString();
      const m = log.match(opsi.siap!);
      if (m) {
        clearTimeout(batas);
        resolve({ ...proses, cocok: m });
      }
    };
    anak.stdout!.on("data", periksa);
    anak.stderr!.on("data", periksa);
    anak.on("exit", (kode) => {
      clearTimeout(batas);
      reject(new Error(`${perintah} exited (${kode}) before it was ready:\n${log}`));
    });
  });
}

export function hentikan(anak: ChildProcess, sinyal: NodeJS.Signals = "SIGTERM"): Promise<void> {
  if (anak.exitCode !== null || anak.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const paksa = setTimeout(() => anak.kill("SIGKILL"), 5000);
    anak.once("exit", () => {
      clearTimeout(paksa);
      resolve();
    });
    anak.kill(sinyal);
  });
}

/** Runs a command to its end and gives its exit code and output. */
export function jalankan(
  perintah: string,
  argumen: string[],
  env: NodeJS.ProcessEnv,
  batasMs = 30000,
): Promise<{ kode: number | null; keluaran: string }> {
  return new Promise((resolve, reject) => {
    const anak = spawn(perintah, argumen, { env, stdio: ["ignore", "pipe", "pipe"] });
    let keluaran = "";
    anak.stdout.on("data", (d) => (keluaran += d));
    anak.stderr.on("data", (d) => (keluaran += d));
    const batas = setTimeout(() => {
      anak.kill("SIGKILL");
      reject(new Error(`${perintah} did not end within ${batasMs} ms:\n${keluaran}`));
    }, batasMs);
    anak.on("exit", (kode) => {
      clearTimeout(batas);
      resolve({ kode, keluaran });
    });
  });
}

export function portBebas(): Promise<number> {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.listen(0, "127.0.0.1", () => {
      const alamat = s.address();
      const port = typeof alamat === "object" && alamat ? alamat.port : 0;
      s.close(() => resolve(port));
    });
    s.on("error", reject);
  });
}

export async function tunggu<T>(f: () => Promise<T | undefined | null | false>, batasMs = 10000, pesan = "condition"): Promise<T> {
  const akhir = Date.now() + batasMs;
  let terakhir: unknown;
  for (;;) {
    try {
      const v = await f();
      if (v) return v;
    } catch (e) {
      terakhir = e;
    }
    if (Date.now() > akhir) throw new Error(`timed out waiting for ${pesan}${terakhir ? `: ${String(terakhir)}` : ""}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}
