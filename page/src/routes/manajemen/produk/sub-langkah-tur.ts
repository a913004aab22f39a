// Where the product editor stands in the tour while a category or variant is being attached:
// "simpan" once the step's choice was made in this editor and is not empty, "pilih" otherwise.
import type { LangkahTur, SubLangkahEditProduk } from "../../../layanan/tur";

export interface KeadaanTurProduk {
  langkah: LangkahTur | "selesai" | null;
  kategoriDiubah: boolean;
  varianDiubah: boolean;
  jumlahKategori: number;
  jumlahVarian: number;
}

export function subLangkahProduk(k: KeadaanTurProduk): SubLangkahEditProduk {
  if (k.langkah === "atur-kategori-di-produk" && k.kategoriDiubah && k.jumlahKategori > 0) return "simpan";
  if (k.langkah === "atur-varian-di-produk" && k.varianDiubah && k.jumlahVarian > 0) return "simpan";
  return "pilih";
}
