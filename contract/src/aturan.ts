// Checks of a record that the editor makes before saving and the backend
// makes again on upload: one wording, one order. Each side hands in the
// fields as it holds them (the backend trims the names first); the answer
// is the first failure's message, or null.

import { JENIS_SATUAN, SATUAN, type BahanBaku, type JenisSatuan, type PilihanSatuan, type Produk } from "./rekaman";

/** A unit choice that names one of the contract's units. */
export function satuanDikenal(p: PilihanSatuan | null | undefined): boolean {
  if (!p) return false;
  const jenis = Object.keys(p)[0];
  if (jenis === undefined || !(JENIS_SATUAN as readonly string[]).includes(jenis)) return false;
  return (SATUAN[jenis as JenisSatuan] as readonly string[]).includes(p[jenis as JenisSatuan] ?? "");
}

export function pesanIsianProduk(p: Pick<Produk, "nama" | "harga-modal" | "harga-jual" | "satuan" | "pembelian-minimum" | "stok">): string | null {
  if (p.nama.length < 3) return "Nama tidak boleh kurang dari 3 karakter";
  if (p["harga-modal"] <= 0) return "Harga modal tidak boleh kosong";
  if (p["harga-jual"] <= 0) return "Harga jual tidak boleh kosong";
  if (!satuanDikenal(p.satuan)) return "Satuan tidak boleh kosong";
  if (p["pembelian-minimum"] <= 0) return "Pembelian minimum tidak boleh kosong";
  if (p.stok < 0) return "Stok tidak boleh kurang dari 0";
  return null;
}

export function pesanIsianBahanBaku(b: Pick<BahanBaku, "nama" | "harga" | "satuan" | "stok">): string | null {
  if (b.nama.length < 3) return "Nama tidak boleh kurang dari 3 karakter";
  if (b.harga <= 0) return "Harga tidak boleh kosong";
  if (!satuanDikenal(b.satuan)) return "Satuan tidak boleh kosong";
  if (b.stok < 0) return "Stok tidak boleh kurang dari 0";
  return null;
}

/** Categories and variants: the texts of their checks. Only a variant needs two options. */
export const PESAN_GRUP = {
  kategori: { namaKosong: "Nama kategori tidak boleh kosong", subKosong: "Nama sub kategori tidak boleh kosong" },
  varian: {
    namaKosong: "Nama varian tidak boleh kosong",
    kurangDariDua: "Jumlah pilihan varian tidak boleh kurang dari 2",
    subKosong: "Nama sub varian tidak boleh kosong",
  },
} as const;

export function pesanIsianGrup(jenis: keyof typeof PESAN_GRUP, g: { nama: string; sub: readonly { nama: string }[] }): string | null {
  const pesan: { namaKosong: string; subKosong: string; kurangDariDua?: string } = PESAN_GRUP[jenis];
  if (g.nama === "") return pesan.namaKosong;
  if (pesan.kurangDariDua !== undefined && g.sub.length < 2) return pesan.kurangDariDua;
  if (g.sub.some((s) => s.nama === "")) return pesan.subKosong;
  return null;
}

export function pesanIsianPenyedia(p: { nama: string }): string | null {
  return p.nama === "" ? "Nama tidak boleh kosong" : null;
}

export function pesanIsianTempatUsaha(t: { nama: string; "alamat-surel": string }): string | null {
  if (t.nama.length < 3) return "Nama tempat usaha minimum 3 karakter";
  if (t["alamat-surel"] === "") return "Alamat surel tidak boleh kosong";
  return null;
}
