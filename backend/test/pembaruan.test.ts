import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { ALAMAT_MANIFES_PEMBARUAN } from "@tendara/contract";
import { mulaiUji, type Uji } from "./bantu";

const SKRIP = path.resolve(import.meta.dirname, "../scripts/siapkan-pembaruan.sh");
const adaMinisign = spawnSync("minisign", ["-v"]).status === 0;

describe("update channel", { skip: !adaMinisign && "minisign is not installed" }, () => {
  let dir: string;
  let kunci: string;
  let uji: Uji;
  before(async () => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "tendara-pembaruan-"));
    kunci = execFileSync(SKRIP, [path.join(dir, "kanal"), "0.7.0"], { encoding: "utf8" }).trim().split("\n").at(-1)!;
    uji = await mulaiUji("kosong", {}, path.join(dir, "kanal"));
  });
  after(async () => {
    await uji.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  test("the set-up script prints the whole public key file as 152 characters of base64", () => {
    assert.equal(kunci.length, 152);
    const berkas = Buffer.from(kunci, "base64").toString("utf8").split("\n");
    assert.match(berkas[0], /^untrusted comment: minisign public key/);
    assert.equal(Buffer.from(berkas[1], "base64").length, 42);
    assert.equal(fs.statSync(path.join(dir, "kanal", "minisign.key")).mode & 0o077, 0, "the secret key is private");
  });

  test("the manifest names a package whose signature verifies with that key", async () => {
    const r = await fetch(uji.url + ALAMAT_MANIFES_PEMBARUAN);
    assert.equal(r.status, 200);
    const manifes = (await r.json()) as { version: string; platforms: Record<string, { url: string; signature: string }> };
    assert.equal(manifes.version, "0.7.0");
    const platform = manifes.platforms["linux-x86_64"];
    assert.ok(platform.url.startsWith(`${uji.url}/vormel/tendara/releases/download/latest/`));
    const paket = await fetch(platform.url);
    assert.equal(paket.status, 200);
    const berkasPaket = path.join(dir, "unduhan.AppImage");
    fs.writeFileSync(berkasPaket, Buffer.from(await paket.arrayBuffer()));
    fs.writeFileSync(`${berkasPaket}.minisig`, Buffer.from(platform.signature, "base64"));
    const baris2 = Buffer.from(kunci, "base64").toString("utf8").split("\n")[1];
    const cek = spawnSync("minisign", ["-V", "-P", baris2, "-m", berkasPaket, "-x", `${berkasPaket}.minisig`], { encoding: "utf8" });
    assert.equal(cek.status, 0, cek.stderr);
    // A changed package fails the same check.
    fs.appendFileSync(berkasPaket, "x");
    assert.notEqual(spawnSync("minisign", ["-V", "-P", baris2, "-m", berkasPaket, "-x", `${berkasPaket}.minisig`]).status, 0);
  });

  test("only the channel's files are served", async () => {
    for (const nama of ["minisign.key", "minisign.pub", "..%2Fkanal%2Fminisign.key", "%2e%2e/minisign.key", "tendara.key", "%E0%A4%A"]) {
      assert.equal((await fetch(`${uji.url}/vormel/tendara/releases/download/latest/${nama}`)).status, 404, nama);
    }
  });
});

describe("update channel without a directory", () => {
  test("answers 404", async () => {
    const uji = await mulaiUji("kosong");
    try {
      assert.equal((await fetch(uji.url + ALAMAT_MANIFES_PEMBARUAN)).status, 404);
    } finally {
      await uji.close();
    }
  });
});
