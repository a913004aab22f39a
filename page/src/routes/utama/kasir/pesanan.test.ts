import { describe, expect, it } from "vitest";
import { formatRupiah } from "../../../dasar/format-rupiah";
import type { BarisPesanan } from "./etalase";
import { aturJumlah, bacaDiskon, bolehBayar, hitungJumlah, jumlahBaris, kurangiBaris, teksDiskon, teksNomorHarian } from "./pesanan";

function baris(harga: number, jumlah: number, ekstra: number[] = [], minimum = 1): BarisPesanan {
  return {
    ni: `p${harga}`,
    nama: "p",
    harga,
    satuan: { Jumlah: "Pcs" },
    "pembelian-minimum": minimum,
    jumlah,
    varian: ekstra.map((h, i) => ({ ni: `v${i}`, nama: `v${i}`, harga: h })),
  };
}

describe("totals", () => {
  it.each<[string, BarisPesanan[], { harga: number; satuan: string }, string, string | null, boolean]>([
    ["10 % of 12345", [baris(12345, 1)], { harga: 10, satuan: "Persen" }, "Rp11.110,50", "Rp1.234,50", true],
    ["20000 Rupiah off 15000", [baris(15000, 1)], { harga: 20000, satuan: "Rupiah" }, "-Rp5.000,00", "Rp20.000,00", false],
    ["no discount", [baris(15000, 2)], { harga: 0, satuan: "Persen" }, "Rp30.000,00", null, true],
    ["any unit but Rupiah is a percentage", [baris(1000, 1)], { harga: 50, satuan: "Lain" }, "Rp500,00", "Rp500,00", true],
    ["extras are paid per unit", [baris(18000, 2, [3000, 1000])], { harga: 0, satuan: "Persen" }, "Rp44.000,00", null, true],
    ["a total of 0 can still be paid", [baris(1000, 1)], { harga: 100, satuan: "Persen" }, "Rp0,00", "Rp1.000,00", true],
  ])("%s", (_n, b, diskon, total, teksDiskonBaris, bayar) => {
    const j = hitungJumlah(b, { ...diskon, jumlah: 0 });
    expect(formatRupiah(j.total)).toBe(total);
    if (teksDiskonBaris) expect(formatRupiah(j.diskon)).toBe(teksDiskonBaris);
    expect(bolehBayar(b, j.total)).toBe(bayar);
  });

  it("offers no payment for an empty order", () => {
    expect(bolehBayar([], 0)).toBe(false);
  });

  it("is not rounded", () => {
    expect(hitungJumlah([baris(12345, 1)], { harga: 10, satuan: "Persen", jumlah: 0 }).diskon).toBe(1234.5);
    expect(jumlahBaris(baris(100, 3, [50]))).toBe(450);
  });
});

describe("lines", () => {
  it.each<[string, BarisPesanan, number | null]>([
    ["minus at the minimum removes the line", baris(1, 3, [], 3), null],
    ["minus below the minimum removes it too", baris(1, 2, [], 3), null],
    ["minus above the minimum lowers it by one", baris(1, 4, [], 3), 3],
  ])("%s", (_n, b, harapan) => {
    const hasil = kurangiBaris([b], 0);
    expect(hasil[0]?.jumlah ?? null).toBe(harapan);
  });

  it("removes a line set to 0 and keeps the others in order", () => {
    const b = [baris(1, 1), baris(2, 2), baris(3, 3)];
    expect(aturJumlah(b, 1, 0).map((x) => x.harga)).toEqual([1, 3]);
    expect(aturJumlah(b, 2, 4).map((x) => x.jumlah)).toEqual([1, 2, 4]);
  });
});

describe("panel texts", () => {
  it.each([
    [7, "#00007"],
    [12, "#00012"],
    [123456, "#123456"],
    [0, "#00000"],
  ])("day number %d shows %s", (n, teks) => {
    expect(teksNomorHarian(n)).toBe(teks);
  });

  it.each<[string, number, string]>([
    ["10", 10, "10"],
    ["", 0, ""],
    ["1a2", 12, "12"],
    ["abc", 0, ""],
    ["-5", 5, "5"],
    ["0", 0, ""],
  ])("the discount field %j is %d and shows %j", (masuk, n, tampil) => {
    expect(bacaDiskon(masuk)).toBe(n);
    expect(teksDiskon(n)).toBe(tampil);
  });
});
