import type { HasilApi } from "@tendara/contract";
import { describe, expect, it, vi } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { KONFIGURASI_PALSU } from "../../../../uji/jembatan-palsu";
import { jembatan } from "../../../../uji/siapkan";
import type { BarisPesanan } from "./etalase";
import { JEDA_ULANG, badanTransaksi, kirimTransaksi, periksaPembayaran } from "./kasir.data";
import { formAwal, type FormPesanan } from "./pesanan";

const BARIS: BarisPesanan[] = [
  { ni: "kopi", nama: "Kopi", harga: 18000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 2, varian: [{ ni: "u-l", nama: "L", harga: 6000 }, { ni: "dingin", nama: "Dingin", harga: 1000 }] },
  { ni: "gula", nama: "Gula", harga: 42000, satuan: { Berat: "Kilogram" }, "pembelian-minimum": 1, jumlah: 1, varian: [] },
];

function tunai(diterima: number): FormPesanan {
  return { ...formAwal(), "nama-pemesan": "Budi", "metode-pembayaran": { tipe: "tunai", bank: "tunai" }, "pertukaran-tunai": { diterima, kembalian: diterima - 100 } };
}

describe("the sale's body", () => {
  it("holds the fields in their order, the lines by identifier, and no price or total", () => {
    const form = { ...tunai(100000), diskon: { harga: 10, satuan: "Persen", jumlah: 0 } };
    const badan = badanTransaksi("tu-1", "sesi-1", form, BARIS);
    expect(Object.keys(badan)).toEqual([
      "ni-tempat-usaha", "ni-sesi", "tipe-pesanan", "nama-pemesan", "metode-pembayaran", "pertukaran-tunai",
      "ni-kupon", "diskon", "layanan", "ni-pajak", "detail-transaksi",
    ]);
    expect(badan).toEqual({
      "ni-tempat-usaha": "tu-1",
      "ni-sesi": "sesi-1",
      "tipe-pesanan": null,
      "nama-pemesan": "Budi",
      "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
      "pertukaran-tunai": { diterima: 100000, kembalian: 99900 },
      "ni-kupon": "",
      diskon: { harga: 10, satuan: "Persen", jumlah: 0 },
      layanan: { harga: 0, satuan: "Persen", jumlah: 0 },
      "ni-pajak": [],
      "detail-transaksi": [
        { ni: "kopi", varian: ["u-l", "dingin"], satuan: { Jumlah: "Pcs" }, jumlah: 2 },
        { ni: "gula", varian: [], satuan: { Berat: "Kilogram" }, jumlah: 1 },
      ],
    });
    expect(JSON.stringify(badan)).not.toMatch(/harga":(18000|42000)|subtotal|total/);
  });
});

describe("checks before the upload, in order", () => {
  it.each<[string, boolean, string, string, FormPesanan, string | null]>([
    ["no account comes first", false, "", "", formAwal(), "Sesi tidak valid"],
    ["an empty session", true, "", "tu-1", tunai(1000), "Sesi tidak valid"],
    ["no location", true, "s-1", "", tunai(1000), "Tempat usaha tidak valid"],
    ["no method", true, "s-1", "tu-1", formAwal(), "Metode pembayaran tidak valid"],
    ["cash with nothing received", true, "s-1", "tu-1", tunai(0), "Metode pembayaran tunai tidak valid"],
    ["cash received", true, "s-1", "tu-1", tunai(2000), null],
  ])("%s", (_n, akun, sesi, tempat, form, pesan) => {
    expect(periksaPembayaran(akun, sesi, tempat, form)).toBe(pesan);
  });
});

describe("sending a sale", () => {
  const TERCATAT = balasan(200, [{ kembalian: 5000, struk: [1, 2] }]);
  const HILANG: HasilApi = "API tidak dapat diakses (1)";
  const KUNCI = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
  const semua = JEDA_ULANG.reduce((a, b) => a + b, 0);

  it.each<[string, HasilApi[], number, number, unknown]>([
    ["recorded at once", [TERCATAT], 1, 0, { berhasil: { kembalian: 5000, struk: [1, 2] } }],
    ["a lost reply, then recorded", [HILANG, HILANG, TERCATAT], 3, JEDA_ULANG[0]! + JEDA_ULANG[1]!, { berhasil: { kembalian: 5000, struk: [1, 2] } }],
    ["never a reply: the failure shows after every try", Array<HasilApi>(9).fill(HILANG), JEDA_ULANG.length + 1, semua, { pesan: "Kesalahan server, silakan coba beberapa saat lagi", takTerjangkau: true }],
    ["a 5xx is not tried again", ["G"], 1, 0, { pesan: "Kesalahan server, silakan coba beberapa saat lagi" }],
    ["a 422 text is not tried again", [balasan(422, "Stok Roti tidak cukup")], 1, 0, { pesan: "Stok Roti tidak cukup" }],
    ["a lost reply then a 5xx", [HILANG, "G"], 2, JEDA_ULANG[0]!, { pesan: "Kesalahan server, silakan coba beberapa saat lagi" }],
  ])("%s", async (_n, jawaban, kali, tunggu, hasil) => {
    const antre = [...jawaban];
    jembatan.api = () => antre.shift()!;
    let ditunggu = 0;
    const badan = badanTransaksi("tu-1", "sesi-1", tunai(20000), BARIS);
    expect(await kirimTransaksi(badan, KUNCI, async (ms) => void (ditunggu += ms))).toEqual(hasil);
    const kiriman = jembatan.panggilanDari("api");
    expect(kiriman).toHaveLength(kali);
    // The same request each time, under the same key.
    for (const k of kiriman) expect(k).toEqual({ alamat: "/tendara/utama/unggah-transaksi-produk", muatan: badan, kuki: "", "kunci-idempotensi": KUNCI });
    expect(ditunggu).toBe(tunggu);
    expect(semua).toBeLessThanOrEqual(30000);
  });
});

describe("the pause between tries in an automation build", () => {
  it("follows the build's shorter pause when it names one", async () => {
    vi.useFakeTimers();
    try {
      jembatan.atur("app.konfigurasi", () => ({ ...KONFIGURASI_PALSU, jedaUlangJualMs: 5 }));
      jembatan.api = () => "API tidak dapat diakses (1)";
      const badan = badanTransaksi("tu-1", "sesi-1", tunai(20000), BARIS);
      let hasil: unknown;
      void kirimTransaksi(badan, "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9").then((h) => (hasil = h));
      await vi.advanceTimersByTimeAsync(5 * JEDA_ULANG.length);
      expect(jembatan.panggilanDari("api")).toHaveLength(JEDA_ULANG.length + 1);
      expect(hasil).toEqual({ pesan: "Kesalahan server, silakan coba beberapa saat lagi", takTerjangkau: true });
    } finally {
      vi.useRealTimers();
    }
  });
});
