import type { BahanBakuRingkas } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import {
  aturJumlahBahan,
  aturSatuanBahan,
  bahanBerjumlah,
  bahanTerpilih,
  bahanTersedia,
  buatPenyimpanSatuan,
  hapusBahan,
  tambahBahan,
} from "./pilih-bahan-baku";

const GULA: BahanBakuRingkas = { ni: "b1", nama: "Gula", satuan: { Berat: "Kilogram" } };
const SUSU: BahanBakuRingkas = { ni: "b2", nama: "Susu", satuan: { Volume: "Liter" } };
const GELAS: BahanBakuRingkas = { ni: "b3", nama: "Gelas", satuan: { Jumlah: "Pcs" } };

describe("raw-material window", () => {
  it("a material is added in its own unit with no amount, and left so it is dropped on Lanjutkan", () => {
    const kerja = tambahBahan(tambahBahan([], GULA), SUSU);
    expect(kerja[0]).toEqual({ ni: "b1", konten: { satuan: { Berat: "Kilogram" }, jumlah: 0 } });
    const dengan = aturJumlahBahan(kerja, "b2", 3);
    expect(bahanBerjumlah(dengan).map((e) => e.ni)).toEqual(["b2"]);
  });

  it("columns keep download order; removing puts a material back on offer", () => {
    const kerja = tambahBahan(tambahBahan([], GELAS), GULA);
    expect(bahanTerpilih([GULA, SUSU, GELAS], kerja).map((b) => b.ni)).toEqual(["b1", "b3"]);
    expect(bahanTersedia([GULA, SUSU, GELAS], hapusBahan(kerja, "b3")).map((b) => b.ni)).toEqual(["b2", "b3"]);
  });

  it("choosing a unit keeps the material's kind and the amount", () => {
    const kerja = aturSatuanBahan(aturJumlahBahan(tambahBahan([], GULA), "b1", 250), "b1", "Berat", "Gram");
    expect(kerja).toEqual([{ ni: "b1", konten: { satuan: { Berat: "Gram" }, jumlah: 250 } }]);
  });

  it("unit lists: short names shown, full names as values, one list per kind reused", () => {
    const satuan = buatPenyimpanSatuan({
      "daftar-satuan-jumlah": ["Pcs"],
      "daftar-satuan-berat": ["Gram", "Kilogram"],
      "daftar-satuan-volume": [],
      "daftar-satuan-panjang": [],
    });
    const berat = satuan({ Berat: "Kilogram" });
    expect(berat).toEqual([
      { nama: "g", nilai: "Gram" },
      { nama: "kg", nilai: "Kilogram" },
    ]);
    expect(satuan({ Berat: "Gram" })).toBe(berat);
    expect(satuan({ Volume: "Liter" })).toEqual([]);
  });
});
