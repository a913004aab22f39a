import { describe, expect, it } from "vitest";
import { buatDaftarSatuan, jenisDari, ringkasSatuan, unitDari } from "./satuan";

describe("ringkas-satuan", () => {
  it.each([
    ["", ""],
    [undefined, ""],
    ["Miligram", "mg"],
    ["Gram", "g"],
    ["Kilogram", "kg"],
    ["Mililiter", "ml"],
    ["Liter", "l"],
    ["Milimeter", "mm"],
    ["Sentimeter", "cm"],
    ["Meter", "m"],
    ["12 Kilogram", "12 kg"],
    ["250 Mililiter", "250 ml"],
    ["  5 Gram  ", "5 g"],
    ["12  Kilogram", "12 kg"],
    ["3 Pcs", "3 Pcs"],
    ["Lusin", "Lusin"],
    [" Lusin ", " Lusin "],
    ["kilogram", "kilogram"],
    ["1 Kilogram Bersih", "1 kg"],
  ])("%j → %j", (masuk, keluar) => {
    expect(ringkasSatuan(masuk)).toBe(keluar);
  });
});

describe("buat-daftar-satuan", () => {
  const daftar = {
    "daftar-satuan-jumlah": ["Pcs", "Lusin"],
    "daftar-satuan-berat": ["Gram", "Kilogram"],
    "daftar-satuan-volume": ["Mililiter", "Liter"],
    "daftar-satuan-panjang": ["Sentimeter", "Meter"],
  };
  it.each([
    ["Jumlah", [{ nama: "Pcs", nilai: "Pcs" }, { nama: "Lusin", nilai: "Lusin" }]],
    ["Berat", [{ nama: "g", nilai: "Gram" }, { nama: "kg", nilai: "Kilogram" }]],
    ["Volume", [{ nama: "ml", nilai: "Mililiter" }, { nama: "l", nilai: "Liter" }]],
    ["Panjang", [{ nama: "cm", nilai: "Sentimeter" }, { nama: "m", nilai: "Meter" }]],
    ["Suhu", []],
    ["", []],
  ])("kind %j gives %j", (satuan, hasil) => {
    expect(buatDaftarSatuan({ satuan, ...daftar })).toEqual(hasil);
  });

  it("reads the kind and unit of a stored choice", () => {
    expect(jenisDari({ Berat: "Kilogram" })).toBe("Berat");
    expect(unitDari({ Berat: "Kilogram" })).toBe("Kilogram");
    expect(jenisDari({})).toBe("");
    expect(unitDari({})).toBe("");
  });
});
