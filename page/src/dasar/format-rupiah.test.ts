import { describe, expect, it } from "vitest";
import { bulatkanSen, formatRupiah, formatRupiahPendek, formatRupiahPolos } from "./format-rupiah";

describe("format-rupiah", () => {
  it.each([
    [15000, "Rp15.000,00", "Rp15.000", "15.000"],
    [1234567.5, "Rp1.234.567,50", "Rp1.234.567,50", "1.234.567,50"],
    [0, "Rp0,00", "Rp0", "0"],
    [-1500, "-Rp1.500,00", "-Rp1.500", "-1.500"],
    [1.005, "Rp1,01", "Rp1,01", "1,01"],
    [-1.005, "-Rp1,01", "-Rp1,01", "-1,01"],
    [2.675, "Rp2,68", "Rp2,68", "2,68"],
    [1000.004, "Rp1.000,00", "Rp1.000", "1.000"],
    [99.995, "Rp100,00", "Rp100", "100"],
    [-0.001, "Rp0,00", "Rp0", "0"],
  ])("%d → %s / %s / %s", (angka, lengkap, pendek, polos) => {
    expect(formatRupiah(angka)).toBe(lengkap);
    expect(formatRupiahPendek(angka)).toBe(pendek);
    expect(formatRupiahPolos(angka)).toBe(polos);
  });

  it("leaves no white space in any form", () => {
    for (const n of [7, 123456789.12, -42.5]) expect(formatRupiah(n)).not.toMatch(/\s/);
  });

  it.each([
    [1e21, 1e21],
    [1e-7, 0],
    [0.125, 0.13],
    [-0.125, -0.13],
    [12.3, 12.3],
  ])("rounds %d half away from zero to %d", (angka, hasil) => {
    expect(bulatkanSen(angka)).toBe(hasil);
  });
});
