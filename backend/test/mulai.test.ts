import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

test("the command prints exactly one ready line with its port and stops cleanly on SIGTERM", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tendara-mulai-"));
  const proses = spawn(process.execPath, ["--import", "tsx", "src/main.ts", "--port", "0", "--db", path.join(dir, "a.db"), "--mode", "kosong"], {
    cwd: path.resolve(import.meta.dirname, ".."),
    stdio: ["ignore", "pipe", "pipe"],
  });
  let keluaran = "";
  proses.stdout.on("data", (b) => { keluaran += b; });
  const selesai = new Promise<number | null>((ok) => proses.on("exit", (kode) => ok(kode)));
  try {
    const baris = await new Promise<string>((ok, gagal) => {
      const batas = setTimeout(() => gagal(new Error("no ready line")), 20_000);
      proses.stdout.on("data", () => {
        if (keluaran.includes("\n")) { clearTimeout(batas); ok(keluaran.split("\n")[0]); }
      });
    });
    const m = /^tendara-backend listening on http:\/\/127\.0\.0\.1:(\d+)$/.exec(baris);
    assert.ok(m, baris);
    const akar = await fetch(`http://127.0.0.1:${m[1]}/`);
    assert.equal(akar.status, 200);
    proses.kill("SIGTERM");
    assert.equal(await selesai, 0);
    assert.equal(keluaran, `${baris}\n`);
    assert.ok(fs.existsSync(path.join(dir, "a.db")));
  } finally {
    proses.kill("SIGKILL");
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
