import type { EntriRiwayat } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { bandingkan, barisRiwayat, batasSampai, batasiSampai, jepitSampai, keteranganRiwayat, penutupRiwayat, rupiahSen, tanggalUtc, teksTerjual } from "./ringkasan";

describe("today against yesterday", () => {
  it.each([
    [150000, 100000, { persen: "150.00%", selisih: "+Rp500", naik: true }],
    [50000, 100000, { persen: "50.00%", selisih: "-Rp500", naik: false }],
    [100000, 100000, { persen: "100.00%", selisih: "+Rp0", naik: true }],
    [100, 300, { persen: "33.33%", selisih: "-Rp2", naik: false }],
    [123456, 100000, { persen: "123.46%", selisih: "+Rp234,56", naik: true }],
    [150000, 0, null],
    [0, 100000, null],
    [-500, 100000, null],
  ])("%i against %i (hundredths)", (kini, kemarin, hasil) => {
    expect(bandingkan({ "hari-ini": kini, kemarin })).toEqual(hasil);
  });

  it("shows amounts in hundredths as full rupiah", () => {
    expect(rupiahSen(150000)).toBe("Rp1.500,00");
    expect(rupiahSen(1234567)).toBe("Rp12.345,67");
    expect(rupiahSen(0)).toBe("Rp0,00");
  });
});

describe("the report's range", () => {
  it.each([
    ["2024-01-31", "2024-03-02"], // leap year: February has 29 days
    ["2023-01-31", "2023-03-03"],
    ["2024-03-31", "2024-05-01"], // April lacks a 31st
    ["2024-01-15", "2024-02-15"],
    ["2024-12-15", "2025-01-15"], // December goes to January of the next year
    ["2024-12-31", "2025-01-31"],
    ["", null],
    ["31-01-2024", null],
  ])("one month after %s is %s", (dari, batas) => {
    expect(batasSampai(dari)).toBe(batas);
  });

  it.each([
    ["2024-01-31", "2024-03-10", "2024-03-02"],
    ["2024-01-31", "2024-02-10", "2024-02-10"],
    ["2024-01-31", "2024-03-02", "2024-03-02"],
    ["2024-01-31", "2024-01-20", "2024-01-31"], // a start moved past the end raises it
    ["2024-01-31", "", ""],
    ["", "2024-03-10", "2024-03-10"],
  ])("from %s, an end of %s becomes %s", (dari, sampai, hasil) => {
    expect(batasiSampai(dari, sampai)).toBe(hasil);
  });

  it.each([
    ["2024-01-31", "2024-03-10", "2024-03-02"],
    ["2024-01-31", "2024-01-01", "2024-01-31"],
    ["2024-01-31", "2024-02-20", "2024-02-20"],
    ["2024-01-31", "", ""],
    ["", "2024-03-10", "2024-03-10"],
  ])("from %s, picking %s as the end keeps %s", (dari, sampai, hasil) => {
    expect(jepitSampai(dari, sampai)).toBe(hasil);
  });

  it("the month limit's arithmetic reads dates on the UTC calendar", () => {
    // 23:30 in Jakarta on the 31st is still the 31st in UTC at 16:30.
    expect(tanggalUtc(new Date("2024-01-31T23:30:00+07:00"))).toBe("2024-01-31");
    expect(tanggalUtc(new Date("2024-02-01T06:30:00+07:00"))).toBe("2024-01-31");
  });
});

function entri(lain: Partial<EntriRiwayat> = {}): EntriRiwayat {
  return {
    nomor: 12, "tipe-pesanan": null, "nama-pemesan": null, waktu: "14:05", "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
    produk: [
      { jumlah: "2 Pcs", nama: "Kopi Susu", varian: [{ nama: "L" }, { nama: "Dingin" }], harga: 4800000 },
      { jumlah: "1.5 Kilogram", nama: "Beras", varian: [], harga: 2250000 },
    ],
    diskon: 0, subtotal: 7050000, total: 7050000, ...lain,
  };
}

describe("a history card", () => {
  it("writes the lines: short unit, options joined, full amounts", () => {
    expect(barisRiwayat(entri())).toEqual([
      { jumlah: "2 Pcs", nama: "Kopi Susu", varian: "L • Dingin", harga: "Rp48.000,00" },
      { jumlah: "1.5 kg", nama: "Beras", varian: "", harga: "Rp22.500,00" },
    ]);
  });

  it.each([
    [entri(), [["Total Akhir", "Rp70.500,00"]]],
    [
      entri({ diskon: 705000, total: 6345000 }),
      [["Diskon", "-Rp7.050,00"], ["Subtotal", "Rp70.500,00"], ["Total Akhir", "Rp63.450,00"]],
    ],
  ])("rows under the lines %#", (e, baris) => {
    expect(penutupRiwayat(e).map((b) => [b.label, b.nilai])).toEqual(baris);
  });

  it.each([
    [{ "nama-pemesan": "Budi" }, "Budi • 14:05"],
    [{ "nama-pemesan": "  " }, "14:05"],
    [{ "nama-pemesan": null }, "14:05"],
  ])("names the customer before the time: %o", (lain, teks) => {
    expect(keteranganRiwayat(entri(lain))).toBe(teks);
  });

  it.each([
    ["12 Kilogram", "12 kg"],
    ["3 Liter", "3 l"],
    ["0 Meter", "0 m"],
    ["7 Pcs", "7 pcs"],
  ])("sold %s shows as %s", (teks, hasil) => {
    expect(teksTerjual(teks)).toBe(hasil);
  });
});
