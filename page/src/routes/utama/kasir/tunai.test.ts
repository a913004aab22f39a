import { describe, expect, it } from "vitest";
import { hapusDigit, kotakKembalian, tambahDigit, tambahPecahan, teksTombolBayar } from "./tunai";

describe("amount received", () => {
  it("types 2, 0, 0, 0, 0 as 20000", () => {
    expect([2, 0, 0, 0, 0].reduce(tambahDigit, 0)).toBe(20000);
  });

  it("starts from the typed digit, ignores an eleventh, deletes by tens", () => {
    expect(tambahDigit(0, 7)).toBe(7);
    expect(tambahDigit(1234567890, 1)).toBe(1234567890);
    expect(tambahDigit(123456789, 1)).toBe(1234567891);
    expect(hapusDigit(12345)).toBe(1234);
    expect(hapusDigit(7)).toBe(0);
  });

  it.each<[string, number, number[], number]>([
    ["from 0, 50000 then 20000", 0, [50000, 20000], 70000],
    ["after Uang Pas a quick amount replaces the exact amount", 15000, [50000], 50000],
    ["it adds to anything else", 2000, [2000, 5000], 9000],
  ])("quick amounts with a total of 15000: %s", (_n, awal, klik, harapan) => {
    expect(klik.reduce((j, n) => tambahPecahan(j, n, 15000), awal)).toBe(harapan);
  });
});

describe("the change box and the pay button", () => {
  it.each<[number, number, string, string, string | null, string]>([
    [20000, 15000, "Kembalian", "Rp5.000", "cukup", "Bayar Rp15.000"],
    [15000, 15000, "Kembalian", "Rp0", "cukup", "Bayar Rp15.000"],
    [10000, 15000, "Kurang", "- Rp5.000", "kurang", "Bayar (Uang Kurang)"],
    [0, 15000, "Kembalian", "Rp 0", null, "Bayar (Uang Kurang)"],
    [0, 0, "Kembalian", "Rp0", null, "Bayar (Uang Kurang)"],
    [2000, 0, "Kembalian", "Rp2.000", null, "Bayar (Uang Kurang)"],
  ])("received %d of %d: %s %s", (diterima, total, label, nilai, keadaan, tombol) => {
    expect(kotakKembalian(diterima, total)).toEqual({ label, nilai, keadaan });
    expect(teksTombolBayar(diterima, total)).toBe(tombol);
  });
});
