import { describe, expect, it } from "vitest";
import { subLangkahProduk, type KeadaanTurProduk } from "./sub-langkah-tur";

const DASAR: KeadaanTurProduk = { langkah: null, kategoriDiubah: false, varianDiubah: false, jumlahKategori: 0, jumlahVarian: 0 };

describe("product editor's tour sub-step", () => {
  it.each<[string, Partial<KeadaanTurProduk>, "pilih" | "simpan"]>([
    ["categories changed and chosen in their step", { langkah: "atur-kategori-di-produk", kategoriDiubah: true, jumlahKategori: 1 }, "simpan"],
    ["categories chosen but not changed here", { langkah: "atur-kategori-di-produk", jumlahKategori: 2 }, "pilih"],
    ["categories changed to none", { langkah: "atur-kategori-di-produk", kategoriDiubah: true }, "pilih"],
    ["variants changed in the categories step", { langkah: "atur-kategori-di-produk", varianDiubah: true, jumlahVarian: 3 }, "pilih"],
    ["variants changed and chosen in their step", { langkah: "atur-varian-di-produk", varianDiubah: true, jumlahVarian: 4 }, "simpan"],
    ["variants changed to none", { langkah: "atur-varian-di-produk", varianDiubah: true }, "pilih"],
    ["categories changed in the variants step", { langkah: "atur-varian-di-produk", kategoriDiubah: true, jumlahKategori: 1 }, "pilih"],
    ["another step", { langkah: "buat-produk", kategoriDiubah: true, jumlahKategori: 1, varianDiubah: true, jumlahVarian: 1 }, "pilih"],
    ["a finished tour", { langkah: "selesai", varianDiubah: true, jumlahVarian: 1 }, "pilih"],
    ["no tour", { kategoriDiubah: true, jumlahKategori: 1 }, "pilih"],
  ])("%s", (_n, k, harap) => {
    expect(subLangkahProduk({ ...DASAR, ...k })).toBe(harap);
  });
});
