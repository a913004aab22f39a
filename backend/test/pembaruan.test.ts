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

  test("the set-up script prints the whole public key file as base64, 152 characters unless the key id is short", () => {
    assert.equal(kunci, fs.readFileSync(path.join(dir, "kanal", "minisign.pub")).toString("base64"));
    const berkas = Buffer.from(kunci, "base64").toString("utf8").split("\n");
    // minisign writes the key id without leading zeros: about one key in 256 makes a shorter text.
    const id = berkas[0].match(/ ([0-9A-F]{1,16})$/)?.[1] ?? "";
    assert.ok(id, berkas[0]);
    if (id.length >= 15) assert.equal(kunci.length, 152);
    else assert.ok(kunci.length < 152 && kunci.length % 4 === 0, `${kunci.length} characters for a ${id.length}-digit id`);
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
    for (const nama of ["minisign.key", "minisign.pub", "..%2Fkanal%2Fminisign.key", "%2e%2e/minisign.key", "tendara.key", "%E0%A4%A",
      "rusak/tendara-linux-amd64-AppImage.json", "rusak%2Ftendara-linux-amd64-AppImage.json"]) {
      assert.equal((await fetch(`${uji.url}/vormel/tendara/releases/download/latest/${nama}`)).status, 404, nama);
    }
  });
});

// The channel as the update journey publishes it: a given package (the program one version up),
// and beside it a tampered copy served by a backend of its own.
describe("update channel with a given package", { skip: !adaMinisign && "minisign is not installed" }, () => {
  let dir: string;
  let barisKunci: string;
  let paket: Buffer;
  let uji: Uji;
  let ujiRusak: Uji;
  before(async () => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "tendara-pembaruan-"));
    // Bytes that a text round trip would change: NUL, high bytes, a lone "%".
    paket = Buffer.concat([Buffer.from([0x7f, 0x45, 0x4c, 0x46, 0x00, 0xff, 0x25]), Buffer.alloc(5000, 0xa5)]);
    fs.writeFileSync(path.join(dir, "program"), paket);
    const kunci = execFileSync(SKRIP, [path.join(dir, "kanal"), "0.6.2", path.join(dir, "program")], { encoding: "utf8" })
      .trim().split("\n").at(-1)!;
    barisKunci = Buffer.from(kunci, "base64").toString("utf8").split("\n")[1];
    uji = await mulaiUji("kosong", {}, path.join(dir, "kanal"));
    ujiRusak = await mulaiUji("kosong", {}, path.join(dir, "kanal", "rusak"));
  });
  after(async () => {
    await uji.close();
    await ujiRusak.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  async function unduhRilis(asal: string) {
    const manifes = (await (await fetch(asal + ALAMAT_MANIFES_PEMBARUAN)).json()) as {
      version: string; platforms: Record<string, { url: string; signature: string }>;
    };
    const platform = manifes.platforms["linux-x86_64"];
    const r = await fetch(platform.url);
    assert.equal(r.status, 200);
    assert.equal(r.headers.get("content-length"), String(paket.length), "the size is announced");
    return { manifes, platform, isi: Buffer.from(await r.arrayBuffer()), tanda: Buffer.from(platform.signature, "base64").toString("utf8") };
  }

  function verifikasi(isi: Buffer, tanda: string) {
    const berkas = path.join(dir, `cek-${Math.random().toString(36).slice(2)}`);
    fs.writeFileSync(berkas, isi);
    fs.writeFileSync(`${berkas}.minisig`, tanda);
    // -H: only the prehashed form passes, the one the channel is meant to sign with.
    return spawnSync("minisign", ["-V", "-H", "-P", barisKunci, "-m", berkas, "-x", `${berkas}.minisig`], { encoding: "utf8" });
  }

  test("publishes the given file byte for byte, signed prehashed with the version in the trusted comment", async () => {
    const { manifes, platform, isi, tanda } = await unduhRilis(uji.url);
    assert.equal(manifes.version, "0.6.2");
    assert.ok(platform.url.startsWith(`${uji.url}/vormel/tendara/releases/download/latest/`));
    assert.deepEqual(isi, paket);
    assert.match(tanda.split("\n")[2], /^trusted comment: file:tendara_0\.6\.2_amd64\.AppImage version:0\.6\.2$/);
    assert.equal(Buffer.from(tanda.split("\n")[1], "base64").subarray(0, 2).toString(), "ED");
    const cek = verifikasi(isi, tanda);
    assert.equal(cek.status, 0, cek.stderr);
  });

  test("the tampered copy differs in one byte, keeps the original signature and fails verification", async () => {
    const asli = await unduhRilis(uji.url);
    const rusak = await unduhRilis(ujiRusak.url);
    assert.equal(rusak.manifes.version, asli.manifes.version);
    assert.equal(rusak.platform.signature, asli.platform.signature);
    assert.equal(rusak.isi.length, paket.length);
    const beda = [...rusak.isi.keys()].filter((i) => rusak.isi[i] !== paket[i]);
    assert.deepEqual(beda, [paket.length >> 1]);
    assert.notEqual(verifikasi(rusak.isi, rusak.tanda).status, 0);
  });

  test("the tampered copy's directory holds no key", async () => {
    assert.deepEqual(fs.readdirSync(path.join(dir, "kanal", "rusak")).filter((n) => n.startsWith("minisign")), []);
    for (const nama of ["minisign.key", "minisign.pub"]) {
      assert.equal((await fetch(`${ujiRusak.url}/vormel/tendara/releases/download/latest/${nama}`)).status, 404, nama);
    }
  });

  test("a package path that is no file is refused", () => {
    const r = spawnSync(SKRIP, [path.join(dir, "lain"), "0.6.3", path.join(dir, "tidak-ada")], { encoding: "utf8" });
    assert.notEqual(r.status, 0);
    assert.match(r.stderr, /no package file/);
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
