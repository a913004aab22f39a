import { describe, expect, it, vi } from "vitest";
import { DIREKTORI_LOKAL_PALSU } from "../../uji/jembatan-palsu";
import { jembatan } from "../../uji/siapkan";
import { GAMBAR_KOSONG, MASA_SEGAR_MS, masihSegar, namaBerkasCache, resolusiGambar } from "./cache-gambar";

const SEKARANG = 1_750_000_000_000;
const DIR = DIREKTORI_LOKAL_PALSU + "/gambar";
const lokal = (nama: string) => "tendara-berkas://lokal/" + encodeURIComponent(DIR + "/" + nama) + "?w=" + SEKARANG;

function pasangUnduhan(bytes = [1, 2, 3], ok = true) {
  const f = vi.fn(async (_alamat: string) => (ok ? new Response(new Uint8Array(bytes)) : new Response("no", { status: 404 })));
  vi.stubGlobal("fetch", f);
  return f;
}

describe("cache freshness", () => {
  it.each([
    [0, true],
    [MASA_SEGAR_MS - 1, true],
    [MASA_SEGAR_MS, true],
    [MASA_SEGAR_MS + 1, false],
  ])("a file %d ms old is fresh: %s", (umur, segar) => {
    expect(masihSegar(SEKARANG - umur, SEKARANG)).toBe(segar);
  });
});

describe("cache file names", () => {
  it.each(["produk-01HXYZ", "a.b", "ni_123"])("keeps the plain name %s", async (kunci) => {
    expect(await namaBerkasCache(kunci)).toBe(kunci);
  });

  it.each(["", "..", "../../.ssh/authorized_keys", "a/b", "a\\b", "x\u0000y", "baris\nbaru", "x".repeat(300)])(
    "maps %j to a hash name",
    async (kunci) => {
      const nama = await namaBerkasCache(kunci);
      expect(nama).toMatch(/^h-[0-9a-f]{64}$/);
      expect(await namaBerkasCache(kunci)).toBe(nama);
    },
  );
});

describe("resolving a picture", () => {
  it("shows a fresh cached file without downloading, even if the record changed", async () => {
    const unduh = pasangUnduhan();
    jembatan.berkas.set(DIR, { direktori: true, data: new Uint8Array(), mtime: 0 });
    jembatan.tulisBerkas(DIR + "/p1", new Uint8Array([9]), SEKARANG - MASA_SEGAR_MS + 1000);
    expect(await resolusiGambar("p1", { sumber: "gambar-baru.png" }, () => SEKARANG)).toBe(lokal("p1"));
    expect(unduh).not.toHaveBeenCalled();
  });

  it("downloads a stale picture again and rewrites the cache", async () => {
    const unduh = pasangUnduhan([7, 7]);
    jembatan.berkas.set(DIR, { direktori: true, data: new Uint8Array(), mtime: 0 });
    jembatan.tulisBerkas(DIR + "/p1", new Uint8Array([9]), SEKARANG - MASA_SEGAR_MS - 1);
    expect(await resolusiGambar("p1", { sumber: "a b.png" }, () => SEKARANG)).toBe(lokal("p1"));
    expect(unduh).toHaveBeenCalledWith("http://backend.test/media?s=a+b.png");
    expect([...(jembatan.berkas.get(DIR + "/p1")?.data ?? [])]).toEqual([7, 7]);
  });

  it("creates the cache directory and caches the placeholder of a record without a picture", async () => {
    const unduh = pasangUnduhan([5]);
    expect(await resolusiGambar("tu-1", null, () => SEKARANG)).toBe(lokal("tu-1"));
    expect(jembatan.panggilanDari("fs.mkdir")).toEqual([{ path: DIR, recursive: true }]);
    expect(unduh).toHaveBeenCalledWith(GAMBAR_KOSONG);
    expect([...(jembatan.berkas.get(DIR + "/tu-1")?.data ?? [])]).toEqual([5]);
  });

  it("writes a record id that is not a plain name inside the cache only", async () => {
    pasangUnduhan();
    await resolusiGambar("../tendara.json", null, () => SEKARANG);
    const ditulis = jembatan.panggilanDari("fs.write_file").map((a) => a.path as string);
    expect(ditulis).toHaveLength(1);
    expect(ditulis[0]).toMatch(new RegExp("^" + DIR + "/h-[0-9a-f]{64}$"));
  });

  it("shows the source directly without a cache key", async () => {
    const unduh = pasangUnduhan();
    expect(await resolusiGambar(undefined, { sumber: "x.png" }, () => SEKARANG)).toBe("http://backend.test/media?s=x.png&w=" + SEKARANG);
    expect(await resolusiGambar(undefined, null, () => SEKARANG)).toBe(GAMBAR_KOSONG + "?w=" + SEKARANG);
    expect(unduh).not.toHaveBeenCalled();
    expect(jembatan.panggilan.filter((p) => p.cmd.startsWith("fs."))).toEqual([]);
  });

  it.each([
    ["an error status", () => pasangUnduhan([], false)],
    ["a network failure", () => vi.stubGlobal("fetch", vi.fn(async () => Promise.reject(new TypeError("Load failed"))))],
  ])("falls back to the placeholder on %s", async (_nama, pasang) => {
    pasang();
    expect(await resolusiGambar("p2", { sumber: "x.png" }, () => SEKARANG)).toBe(GAMBAR_KOSONG + "?w=" + SEKARANG);
    expect(jembatan.panggilanDari("fs.write_file")).toEqual([]);
  });
});
