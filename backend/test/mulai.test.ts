import assert from "node:assert/strict";
import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { DEMO } from "../src/seed/index";
import { Klien } from "./bantu";

interface Jalan {
  proses: ChildProcessWithoutNullStreams;
  keluaran: () => string;
  galat: () => string;
  /** The first stdout line, or null when the process ends without one. */
  siap: Promise<string | null>;
  selesai: Promise<number | null>;
}

function jalankan(dir: string, argumen: string[]): Jalan {
  const proses = spawn(process.execPath, ["--import", "tsx", "src/main.ts", "--port", "0", "--db", path.join(dir, "a.db"), ...argumen], {
    cwd: path.resolve(import.meta.dirname, ".."),
  });
  proses.stdin.end();
  let keluaran = "", galat = "";
  proses.stderr.on("data", (b) => { galat += b; });
  const selesai = new Promise<number | null>((ok) => proses.on("exit", (kode) => ok(kode)));
  const siap = new Promise<string | null>((ok, gagal) => {
    const batas = setTimeout(() => gagal(new Error("no ready line")), 30_000);
    proses.stdout.on("data", (b) => {
      keluaran += b;
      if (keluaran.includes("\n")) { clearTimeout(batas); ok(keluaran.split("\n")[0]); }
    });
    void selesai.then(() => { clearTimeout(batas); ok(null); });
  });
  return { proses, keluaran: () => keluaran, galat: () => galat, siap, selesai };
}

async function denganDir(uji: (dir: string) => Promise<void>): Promise<void> {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tendara-mulai-"));
  try {
    await uji(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("the command prints exactly one ready line with its port and stops cleanly on SIGTERM", () => denganDir(async (dir) => {
  const j = jalankan(dir, ["--mode", "kosong"]);
  try {
    const baris = await j.siap;
    const m = /^tendara-backend listening on http:\/\/127\.0\.0\.1:(\d+)$/.exec(baris ?? "");
    assert.ok(m, String(baris));
    const akar = await fetch(`http://127.0.0.1:${m[1]}/`);
    assert.equal(akar.status, 200);
    j.proses.kill("SIGTERM");
    assert.equal(await j.selesai, 0);
    assert.equal(j.keluaran(), `${baris}\n`);
    assert.ok(fs.existsSync(path.join(dir, "a.db")));
  } finally {
    j.proses.kill("SIGKILL");
  }
}));

test("--produk-bench adds that many products to the demo location's showcase", () => denganDir(async (dir) => {
  const j = jalankan(dir, ["--mode", "demo", "--produk-bench", "5000"]);
  try {
    const baris = await j.siap;
    const url = /(http:\/\/127\.0\.0\.1:\d+)$/.exec(baris ?? "")?.[1];
    assert.ok(url, `${baris} ${j.galat()}`);
    const klien = new Klien(url);
    const niAkun = await klien.masuk();
    const tempat = (await klien.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun)).body;
    assert.deepEqual(tempat.map((x: any) => x.nama), [DEMO.tempatUsaha]);
    const produk = (await klien.panggil("/tendara/utama/unduh-etalase", tempat[0].ni)).body[0].produk;
    assert.equal(produk.filter((p: any) => /^Produk \d{5}$/.test(p.nama)).length, 5000);
    assert.equal(produk.at(-1).nama, "Produk 05000");
  } finally {
    j.proses.kill("SIGKILL");
  }
}));

test("bad --produk-bench values stop the command with a message and exit code 2", () => denganDir(async (dir) => {
  const kasus: [string[], RegExp][] = [
    [["--produk-bench", "banyak"], /--produk-bench harus bilangan/],
    [["--produk-bench=-5"], /--produk-bench harus bilangan/],
    [["--produk-bench", "100001"], /--produk-bench harus bilangan/],
    [["--mode", "kosong", "--produk-bench", "10"], /--produk-bench hanya untuk --mode demo/],
  ];
  for (const [argumen, pesan] of kasus) {
    const j = jalankan(dir, argumen);
    try {
      assert.equal(await j.siap, null, argumen.join(" "));
      assert.equal(await j.selesai, 2, argumen.join(" "));
      assert.match(j.galat(), pesan);
    } finally {
      j.proses.kill("SIGKILL");
    }
  }
  assert.ok(!fs.existsSync(path.join(dir, "a.db")), "nothing was created");
}));
