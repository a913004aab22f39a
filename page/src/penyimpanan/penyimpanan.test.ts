import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { balasan, selesaikan } from "../../uji/bantu";
import {
  akhiriSesi,
  bacaAkun,
  bacaPenyimpanan,
  hapusPenyimpanan,
  idPerangkat,
  keluarAkun,
  permintaan,
  permintaanRinci,
  tulisPenyimpanan,
  versiAplikasi,
} from ".";
import { lupakanIdPerangkatUntukUji } from "./perangkat";

const KUNCI_AKUN = { Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "p-1", TipePengguna: "Admin", NiSesi: "s-1" };

describe("store operations", () => {
  it("writes each record as {value} and saves once", async () => {
    await tulisPenyimpanan([
      { kunci: "Tema", nilai: "gelap" },
      { kunci: "MesinCetak", nilai: "/dev/ttyUSB0" },
    ]);
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" });
    expect(jembatan.nilaiToko("MesinCetak")).toEqual({ value: "/dev/ttyUSB0" });
    expect(jembatan.jumlahSimpan.get("tendara.json")).toBe(1);
    expect(await bacaPenyimpanan({ kunci: "Tema" })).toBe("gelap");
  });

  it("reads a key never written as empty text, and the account without ni", async () => {
    expect(await bacaPenyimpanan({ kunci: "NiSesi" })).toBe("");
    expect(await bacaAkun()).toEqual({});
    jembatan.isiToko({ Ni: "akun-9" });
    expect(await bacaAkun()).toEqual({ ni: "akun-9" });
  });

  it("deletes several keys, absent ones included, with one save", async () => {
    jembatan.isiToko({ Ni: "a", NiSesi: "s" });
    await hapusPenyimpanan({ kunci: ["Ni", "NiSesi", "TurKasir"] });
    expect(jembatan.nilaiToko("Ni")).toBeUndefined();
    expect(jembatan.nilaiToko("NiSesi")).toBeUndefined();
    expect(jembatan.jumlahSimpan.get("tendara.json")).toBe(1);
  });

  it("ends a session keeping the location and the account", async () => {
    jembatan.isiToko({ ...KUNCI_AKUN, PosisiNavigasi: "Kasir", Tema: "gelap" });
    await akhiriSesi();
    const sisa = [...(jembatan.toko.get("tendara.json")?.keys() ?? [])].sort();
    expect(sisa).toEqual(["Ni", "NiTempatUsaha", "Tema"]);
  });

  it("signs out: account keys gone, settings kept, backend told", async () => {
    jembatan.isiToko({ ...KUNCI_AKUN, Tema: "terang", MesinCetak: "/dev/ttyS0", PosisiNavigasi: "Kasir" });
    await keluarAkun();
    await selesaikan();
    const sisa = [...(jembatan.toko.get("tendara.json")?.keys() ?? [])].sort();
    expect(sisa).toEqual(["MesinCetak", "PosisiNavigasi", "Tema"]);
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).toEqual(["/modul/akun/keluar-akun"]);
    expect(jembatan.panggilanDari("api")[0]).not.toHaveProperty("muatan");
  });

  it.each<[string, () => HasilApi | Promise<HasilApi>]>([
    ["a 204 that carries no cookies", () => balasan(204)],
    ["a failed exchange", () => "API tidak dapat diakses (2)"],
    ["a refused call", () => Promise.reject(new Error("invalid arguments for api"))],
  ])("signing out drops the login cookies once its call settles, whatever it is: %s", async (_n, jawab) => {
    jembatan.isiToko({ ...KUNCI_AKUN, _koak: "k", _kots: "t" });
    jembatan.api = jawab;
    await keluarAkun();
    await selesaikan();
    expect(jembatan.nilaiToko("_koak")).toBeUndefined();
    expect(jembatan.nilaiToko("_kots")).toBeUndefined();
  });

  it("signing out keeps a cookie that a newer sign-in stored while the call was under way", async () => {
    jembatan.isiToko({ ...KUNCI_AKUN, _koak: "lama", _kots: "lama-t" });
    let lepas!: (h: HasilApi) => void;
    jembatan.api = () => new Promise<HasilApi>((r) => (lepas = r));
    await keluarAkun();
    await selesaikan();
    // Sent with the old cookies; a new sign-in lands before the reply does.
    expect(jembatan.panggilanDari("api")[0]).toMatchObject({ kuki: "_koak=lama;_kots=lama-t" });
    jembatan.isiToko({ _koak: "baru" });
    lepas(balasan(204));
    await selesaikan();
    expect(jembatan.nilaiToko("_koak")).toEqual({ value: "baru" });
    expect(jembatan.nilaiToko("_kots")).toBeUndefined();
  });
});

describe("request wrapper", () => {
  it.each<{ disimpan: Record<string, string>; kuki: string }>([
    { disimpan: {}, kuki: "" },
    { disimpan: { _koak: "k1" }, kuki: "_koak=k1" },
    { disimpan: { _kots: "t1" }, kuki: "_kots=t1" },
    { disimpan: { _kots: "t1", _koak: "k1" }, kuki: "_koak=k1;_kots=t1" },
  ])("sends the cookie text $kuki", async ({ disimpan, kuki }) => {
    jembatan.isiToko(disimpan);
    jembatan.api = () => balasan(200, []);
    await permintaan({ alamat: "/tendara/utama/unduh-etalase", muatan: "tu-1" });
    expect(jembatan.panggilanDari("api")).toEqual([{ alamat: "/tendara/utama/unduh-etalase", muatan: "tu-1", kuki }]);
  });

  it("passes no muatan when the caller gave none", async () => {
    jembatan.api = () => balasan(204);
    await permintaan({ alamat: "/modul/tendara/unduh-tipe-transaksi" });
    expect(jembatan.panggilanDari("api")[0]).toEqual({ alamat: "/modul/tendara/unduh-tipe-transaksi", kuki: "" });
  });

  it.each<{ nama: string; hasil: HasilApi; harapan: unknown }>([
    { nama: "200 gives the body", hasil: balasan(200, [{ ni: "1" }]), harapan: [{ ni: "1" }] },
    { nama: "200 with an empty list", hasil: balasan(200, []), harapan: [] },
    { nama: "422 gives its message", hasil: balasan(422, "PIN salah"), harapan: "PIN salah" },
    { nama: "204 gives null", hasil: balasan(204), harapan: null },
    { nama: "401 without expiry gives G", hasil: balasan(401, null, ["_kots=x; Max-Age=0"]), harapan: "G" },
    { nama: "relay G", hasil: "G", harapan: "G" },
    { nama: "relay failure with payload", hasil: "API tidak dapat diakses (1)", harapan: "G" },
    { nama: "relay failure without payload", hasil: "API tidak dapat diakses (2)", harapan: "G" },
  ])("maps the reply: $nama", async ({ hasil, harapan }) => {
    jembatan.isiToko(KUNCI_AKUN);
    jembatan.api = () => hasil;
    expect(await permintaan({ alamat: "/tendara/manajemen/unduh-produk", muatan: "tu-1" })).toEqual(harapan);
    await selesaikan();
    // None of these signs the device out.
    expect(jembatan.nilaiToko("Ni")).toEqual({ value: "akun-1" });
  });

  it.each<{ nama: string; hasil: HasilApi; harapan: unknown; gagal: string | null }>([
    { nama: "a record", hasil: balasan(200, [{ kembalian: 0 }]), harapan: [{ kembalian: 0 }], gagal: null },
    { nama: "a 422 text", hasil: balasan(422, "Stok habis"), harapan: "Stok habis", gagal: null },
    { nama: "204", hasil: balasan(204), harapan: null, gagal: null },
    { nama: "another status", hasil: "G", harapan: "G", gagal: "G" },
    { nama: "401", hasil: balasan(401, null), harapan: "G", gagal: "G" },
    { nama: "no reply with payload", hasil: "API tidak dapat diakses (1)", harapan: "G", gagal: "tak-terjangkau" },
    { nama: "no reply without payload", hasil: "API tidak dapat diakses (2)", harapan: "G", gagal: "tak-terjangkau" },
  ])("tells the sale path the failure kind: $nama", async ({ hasil, harapan, gagal }) => {
    jembatan.isiToko(KUNCI_AKUN);
    jembatan.api = () => hasil;
    expect(await permintaanRinci({ alamat: "/tendara/manajemen/unduh-produk", muatan: "tu-1" })).toEqual({ hasil: harapan, gagal });
  });

  it("sends the idempotency key only when one is given", async () => {
    jembatan.api = () => balasan(204);
    await permintaanRinci({ alamat: "/modul/tendara/unduh-tipe-transaksi" }, "a1b2c3d4-e5f6-0718-293a-4b5c6d7e8f90");
    await permintaan({ alamat: "/modul/tendara/unduh-tipe-transaksi" });
    expect(jembatan.panggilanDari("api")).toEqual([
      { alamat: "/modul/tendara/unduh-tipe-transaksi", kuki: "", "kunci-idempotensi": "a1b2c3d4-e5f6-0718-293a-4b5c6d7e8f90" },
      { alamat: "/modul/tendara/unduh-tipe-transaksi", kuki: "" },
    ]);
  });

  it("passes a refused bridge call on as a rejection", async () => {
    jembatan.atur("api", () => {
      throw new Error("invalid arguments for api");
    });
    await expect(permintaan({ alamat: "/modul/akun/masuk-akun", muatan: { layanan: "Tendara", "nama-akun-atau-alamat-surel": "a", "kata-sandi": "b", "kunci-masuk": null } })).rejects.toThrow("invalid arguments for api");
  });

  it.each([
    "_koak=; Path=/; Max-Age=0",
    "_KOAK=; max-age=0; HttpOnly",
    "_koak=deleted; Path=/; MAX-AGE=0; Expires=Thu, 01 Jan 1970 00:00:00 GMT",
  ])("a 401 expiring _koak signs out and yields G (%s)", async (kuki) => {
    jembatan.isiToko({ ...KUNCI_AKUN, _koak: "lama", Tema: "gelap" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/modul/akun/keluar-akun" ? balasan(204) : balasan(401, null, ["_kots=t; Path=/", kuki]));
    expect(await permintaan({ alamat: "/tendara/utama/unduh-ringkasan", muatan: "tu-1" })).toBe("G");
    await selesaikan();
    for (const k of Object.keys(KUNCI_AKUN)) expect(jembatan.nilaiToko(k)).toBeUndefined();
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" });
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).toEqual(["/tendara/utama/unduh-ringkasan", "/modul/akun/keluar-akun"]);
  });

  it("a refused sign-out that expires _koak does not start another sign-out", async () => {
    jembatan.isiToko({ ...KUNCI_AKUN, _koak: "lama" });
    jembatan.api = () => balasan(401, null, ["_koak=; Max-Age=0"]);
    expect(await permintaan({ alamat: "/tendara/utama/unduh-pengguna", muatan: { ni: "p-1", tipe: "Kasir" } })).toBe("G");
    await selesaikan(60);
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).toEqual(["/tendara/utama/unduh-pengguna", "/modul/akun/keluar-akun"]);
  });

  it.each<{ nama: string; kuki: string[]; status?: 200 | 422; koak?: string; kots?: string }>([
    { nama: "value without attributes", kuki: ["_koak=abc123; Path=/; HttpOnly"], koak: "abc123" },
    { nama: "a value containing '=' keeps all of it", kuki: ["_koak=YWJj==; Path=/"], koak: "YWJj==" },
    { nama: "an Expires date split at its comma", kuki: ["_kots=t9; Expires=Wed, 21 Oct 2026 07:28:00 GMT; Path=/"], kots: "t9" },
    { nama: "two headers", kuki: ["_koak=k; Path=/", "_kots=t; Path=/"], koak: "k", kots: "t" },
    { nama: "two cookies in one header", kuki: ["_koak=k, _kots=t"], koak: "k", kots: "t" },
    { nama: "a 422 reply also carries them", kuki: ["_koak=k2"], status: 422, koak: "k2" },
    { nama: "other cookies are not settings", kuki: ["Ni=palsu; Path=/", "Tema=x"] },
  ])("captures sign-in cookies: $nama", async ({ kuki, status = 200, koak, kots }) => {
    jembatan.isiToko({ Tema: "terang" });
    jembatan.api = () => balasan(status, [{ ni: "akun-1" }], kuki);
    await permintaan({ alamat: "/modul/akun/masuk-akun", muatan: { layanan: "Tendara", "nama-akun-atau-alamat-surel": "a", "kata-sandi": "b", "kunci-masuk": null } });
    await selesaikan();
    expect(jembatan.nilaiToko("_koak")).toEqual(koak === undefined ? undefined : { value: koak });
    expect(jembatan.nilaiToko("_kots")).toEqual(kots === undefined ? undefined : { value: kots });
    expect(jembatan.nilaiToko("Ni")).toBeUndefined();
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "terang" });
  });

  it("captures cookies only from the sign-in route", async () => {
    jembatan.api = () => balasan(200, [], ["_koak=baru"]);
    await permintaan({ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: "a", "admin-produk": "Tendara" } });
    await selesaikan();
    expect(jembatan.nilaiToko("_koak")).toBeUndefined();
  });

  it("drops the cookies the sign-out reply names", async () => {
    jembatan.isiToko({ _koak: "k", _kots: "t", Tema: "gelap" });
    jembatan.api = () => balasan(200, [], ["_koak=; Max-Age=0; Path=/", "_kots=; Expires=Thu, 01 Jan 1970 00:00:00 GMT"]);
    await permintaan({ alamat: "/modul/akun/keluar-akun" });
    await selesaikan();
    expect(jembatan.nilaiToko("_koak")).toBeUndefined();
    expect(jembatan.nilaiToko("_kots")).toBeUndefined();
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" });
  });
});

describe("device identifier", () => {
  it("is generated once as a random UUID and the same on every later start", async () => {
    lupakanIdPerangkatUntukUji();
    const [a, b] = await Promise.all([idPerangkat(), idPerangkat()]);
    expect(a).toMatch(/^linux-x86_64-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(b).toBe(a);
    expect(jembatan.nilaiToko("NiPerangkat")).toEqual({ value: a.slice("linux-x86_64-".length) });
    lupakanIdPerangkatUntukUji();
    expect(await idPerangkat()).toBe(a);
    expect(jembatan.panggilanDari("store.set").filter((s) => s.key === "NiPerangkat")).toHaveLength(1);
  });

  it("keeps a value stored by an earlier version", async () => {
    lupakanIdPerangkatUntukUji();
    jembatan.isiToko({ NiPerangkat: "cl-3" });
    jembatan.arsitektur = "aarch64";
    expect(await idPerangkat()).toBe("linux-aarch64-cl-3");
    expect(jembatan.panggilanDari("store.set")).toEqual([]);
  });
});

it("asks the shell for the version", async () => {
  expect(await versiAplikasi()).toBe("0.6.1");
  expect(jembatan.panggilanDari("app.version")).toHaveLength(1);
});
