// The reference backend for a journey: its own process on a free port and a fresh database.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { AKAR_REPO } from "./aplikasi.ts";
import { mulai, type Proses } from "./proses.ts";

export interface Backend {
  asal: string;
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
    proses: p,
    berhenti: async () => {
      await p.berhenti();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
