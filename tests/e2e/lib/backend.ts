// The reference backend for a journey: its own process on a free port and a fresh database.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { AKAR_REPO } from "./aplikasi.ts";
import { mulai, type Proses } from "./proses.ts";

export interface Backend {
  asal: string;
  /** Its SQLite file, for checks that read what was recorded. */
  db: string;
  proses: Proses;
  berhenti: () => Promise<void>;
}

/** `tambahan`: more command-line arguments, such as `--produk-bench 5000`. */
export async function mulaiBackend(mode: "demo" | "kosong" = "kosong", tambahan: string[] = []): Promise<Backend> {
  const dir = mkdtempSync(join(tmpdir(), "tendara-backend-"));
  const p = await mulai(
    process.execPath,
    ["--import", "tsx", join(AKAR_REPO, "backend/src/main.ts"), "--port", "0", "--db", join(dir, "tendara.db"), "--mode", mode, ...tambahan],
    { siap: /tendara-backend listening on (http:\/\/127\.0\.0\.1:\d+)/, cwd: join(AKAR_REPO, "backend") },
  );
  return {
    asal: p.cocok![1],
    db: join(dir, "tendara.db"),
    proses: p,
    berhenti: async () => {
      await p.berhenti();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** One POST to the backend as the app's relay sends it. */
export function panggilBackend(asal: string, alamat: string, muatan: unknown, kuki = ""): Promise<Response> {
  return fetch(asal + alamat, { method: "POST", headers: { "content-type": "application/json", cookie: kuki }, body: JSON.stringify(muatan) });
}

export interface MasukBackend {
  ni: string;
  kuki: Record<string, string>;
  /** The cookies as one Cookie header. */
  teksKuki: string;
}

/** Signs the demo account in on the backend, as the sign-in screen would, and makes its administrator Pemilik (PIN 123456). */
export async function masukDanBuatAdminDemo(asal: string): Promise<MasukBackend> {
  const r = await panggilBackend(asal, "/modul/akun/masuk-akun", {
    layanan: "Tendara",
    "nama-akun-atau-alamat-surel": "demo",
    "kata-sandi": process.env.TENDARA_SANDI_DEMO ?? "TendaraDemo2025",
    "kunci-masuk": null,
  });
  if (r.status !== 200) throw new Error(`sign-in: ${r.status} ${await r.text()}`);
  const [akun] = (await r.json()) as [{ ni: string }];
  const kuki: Record<string, string> = {};
  for (const v of r.headers.getSetCookie()) {
    const [nama, nilai] = v.split(";")[0]!.split("=");
    kuki[nama!.trim()] = nilai!;
  }
  if (!kuki._koak) throw new Error("the sign-in set no _koak");
  const teksKuki = Object.entries(kuki).map(([k, v]) => `${k}=${v}`).join(";");
  const a = await panggilBackend(asal, "/modul/akun/unggah-admin-produk-terbaru", { ni: akun.ni, "admin-produk": "Tendara", "nama-pengguna": "Pemilik", pin: "123456" }, teksKuki);
  if (a.status !== 200) throw new Error(`administrator: ${a.status} ${await a.text()}`);
  return { ni: akun.ni, kuki, teksKuki };
}
