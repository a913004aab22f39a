import { describe, expect, it } from "vitest";
import type { BarisPesanan } from "./etalase";
import { badanTransaksi, periksaPembayaran } from "./kasir.data";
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
