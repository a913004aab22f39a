// Every upload whose success the user is told about: a reply the relay could not read as JSON
// (a gateway's page, a plain-text error) arrives as its bytes and is never a success.
import type { HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import { PESAN_KESALAHAN_SERVER, adalahBita, pesanGagalUnggah } from "../dasar/pesan";
import { mulaiSesi, verifikasiPin } from "../layanan/mulai-sesi";
import { simpanAdmin } from "./manajemen/admin/edit.data";
import { FORM_KOSONG as BAHAN_KOSONG, simpanBahanBaku } from "./manajemen/bahan-baku/edit.data";
import { simpanKategori } from "./manajemen/kategori-produk/edit.data";
import { simpanPegawai } from "./manajemen/pegawai/edit.data";
import { FORM_KOSONG as PENYEDIA_KOSONG, simpanPenyedia } from "./manajemen/penyedia/edit.data";
import { FORM_KOSONG as PRODUK_KOSONG, simpanProduk } from "./manajemen/produk/edit.data";
import { FORM_KOSONG as TEMPAT_KOSONG, simpanTempatUsaha } from "./manajemen/tempat-usaha/edit.data";
import { simpanTransaksiStok } from "./manajemen/transaksi-stok/edit.data";
import { simpanVarian } from "./manajemen/varian/edit.data";
import { simpanJadwal } from "./utama/jadwal/jadwal.data";
import { FORM_JADWAL_KOSONG } from "./utama/jadwal/jendela-jadwal";

const bita = (teks: string) => [...new TextEncoder().encode(teks)];
const HTML = bita("<html><body>Login to the hotspot</body></html>");
const TEKS = bita("Bad Gateway");

const PENGGUNA = { ni: "p-1", "ni-tempat-usaha": "tu-1", "nama-pengguna": "Sari", pin: "123456", tipe: "Kasir" as const };
const GRUP = { nama: "Ukuran", items: [{ id: "a", ni: null, nama: "S" }, { id: "b", ni: null, nama: "L" }], dihapus: [] };

/** Each upload with a form its checks accept, so the reply alone decides. */
const UNGGAHAN: [string, () => Promise<string | null>][] = [
  ["stock transaction", () => simpanTransaksiStok({ "ni-penyedia": "", "tipe-transaksi": "Beli", produk: [{ ni: "p", harga: 1, satuan: { Jumlah: "Pcs" }, jumlah: 1 }], "bahan-baku": [] })],
  ["product", () => simpanProduk("", { ...PRODUK_KOSONG, nama: "Roti", "harga-modal": 1, "harga-jual": 2, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1 }, true)],
  ["raw material", () => simpanBahanBaku("", { ...BAHAN_KOSONG, nama: "Gula", harga: 1, satuan: { Berat: "Kilogram" } }, true)],
  ["category", () => simpanKategori("", GRUP)],
  ["variant", () => simpanVarian("", GRUP)],
  ["supplier", () => simpanPenyedia("", { ...PENYEDIA_KOSONG, nama: "Toko" })],
  ["employee", () => simpanPegawai("", { tipe: "Kasir", "nama-pengguna": "Sari", "alamat-surel": "s@x.invalid", "nomor-telepon": "" }, "123456")],
  ["schedule", () => simpanJadwal("", "tu-1", { ...FORM_JADWAL_KOSONG, nama: "Pagi", "jam-mulai": "08:00", "jam-selesai": "16:00", "tanggal-mulai": "2026-01-05" })],
  ["location", () => simpanTempatUsaha("", { ...TEMPAT_KOSONG, nama: "Toko", "alamat-surel": "t@x.invalid", "ni-wilayah": "w-1" })],
  ["administrator", () => simpanAdmin("admin", "123456")],
  ["PIN check", () => verifikasiPin(PENGGUNA)],
  ["session start", async () => {
    const h = await mulaiSesi(PENGGUNA, null, 50000);
    return "pesan" in h ? h.pesan : null;
  }],
];

beforeEach(() => jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1", NiSesi: "sesi-1" }));

describe("a reply that is not JSON", () => {
  it.each<[string, unknown, string | null]>([
    ["an HTML page's bytes", HTML, PESAN_KESALAHAN_SERVER],
    ["a plain-text error's bytes", TEKS, PESAN_KESALAHAN_SERVER],
    ["an empty body", [], PESAN_KESALAHAN_SERVER],
    ["the failure marker", "G", PESAN_KESALAHAN_SERVER],
    ["a backend message", "Nama sudah dipakai", "Nama sudah dipakai"],
    ["a saved record", [{ ni: "r-1" }], null],
    ["a session identifier", ["sesi-2"], null],
  ])("%s", (_n, hasil, pesan) => {
    expect(pesanGagalUnggah(hasil)).toBe(pesan);
  });

  it("bytes are told from records and texts", () => {
    expect([HTML, [], [1, 2]].map(adalahBita)).toEqual([true, true, true]);
    expect([[{ ni: "r" }], ["sesi"], "G", null, { a: 1 }].map(adalahBita)).toEqual([false, false, false, false, false]);
  });

  const kasus = UNGGAHAN.flatMap(([nama, f]) => [
    [nama, "200 text/html", balasan(200, HTML), f] as const,
    [nama, "422 text/plain", balasan(422, TEKS), f] as const,
  ]);
  it.each(kasus)("%s: a %s reply is the server failure", async (_n, _j, jawab, unggah) => {
    jembatan.api = () => jawab as HasilApi;
    expect(await unggah()).toBe(PESAN_KESALAHAN_SERVER);
    // The reply alone decided: the upload was sent.
    expect(jembatan.panggilanDari("api").length).toBeGreaterThan(0);
  });

  it.each(UNGGAHAN)("%s: a saved record is still a success", async (nama, unggah) => {
    jembatan.api = () => balasan(200, nama === "session start" ? ["sesi-2"] : [{ ni: "r-1" }]);
    expect(await unggah()).toBeNull();
  });
});
