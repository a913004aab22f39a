// The product's five relations as the editor's buttons see them: their counts, what each choice
// window's "Lanjutkan" sets, and whether the per-option window has anything to offer.
import type { BahanBakuRingkas, EntriBahanBaku, EntriVarian, GrupSubManajemen } from "@tendara/contract";
import { bahanBerjumlah } from "./pilih-bahan-baku";
import { bahanProduk, opsiBerbahan, varianProduk, type EntriVarianBahanBaku } from "./pilih-bahan-baku-varian";
import { varianTerpilih } from "./pilih-varian";

export interface RelasiProduk {
  "relasi-kategori-produk": string[];
  "relasi-penyedia": string[];
  "relasi-varian": EntriVarian[];
  "relasi-bahan-baku": EntriBahanBaku[];
  "relasi-varian-bahan-baku": EntriVarianBahanBaku[];
}

/** A list download's content: the list, or null while nothing usable came (no content, a text, not asked). */
export function isiDaftar<T>(balasan: readonly T[] | null | string | undefined): readonly T[] | null {
  return Array.isArray(balasan) ? balasan : null;
}

/** The "Varian" count: variants, not entries; 0 while the variants are not in. */
export function jumlahVarian(varian: readonly GrupSubManajemen[] | null | undefined, relasi: readonly EntriVarian[]): number {
  return varian ? varianTerpilih(varian, relasi).length : 0;
}

// What each window's "Lanjutkan" sets. Other variants or materials make the per-option materials
// stale, so those are then emptied and always chosen last, from what is already set; a window left
// with the same variants and materials (only prices or amounts changed, or nothing) keeps them.

/** Whether both lists hold the same ids, in any order. */
function samaNi(a: readonly { ni: string }[], b: readonly { ni: string }[]): boolean {
  const x = new Set(a.map((e) => e.ni));
  const y = new Set(b.map((e) => e.ni));
  return x.size === y.size && [...x].every((ni) => y.has(ni));
}

export function setelahPilihVarian(entri: EntriVarian[], lama: readonly EntriVarian[]): Partial<RelasiProduk> {
  return samaNi(entri, lama) ? { "relasi-varian": entri } : { "relasi-varian": entri, "relasi-varian-bahan-baku": [] };
}

export function setelahPilihBahanBaku(entri: readonly EntriBahanBaku[], lama: readonly EntriBahanBaku[]): Partial<RelasiProduk> {
  const baru = bahanBerjumlah(entri);
  return samaNi(baru, lama) ? { "relasi-bahan-baku": baru } : { "relasi-bahan-baku": baru, "relasi-varian-bahan-baku": [] };
}

export function setelahPilihBahanBakuVarian(entri: readonly EntriVarianBahanBaku[]): Partial<RelasiProduk> {
  return { "relasi-varian-bahan-baku": opsiBerbahan(entri) };
}

/** What the per-option window offers, or why it does not open; the checks in this order. */
export function tawaranBahanBakuVarian(
  varian: readonly GrupSubManajemen[] | null,
  bahan: readonly BahanBakuRingkas[] | null,
  relasi: Pick<RelasiProduk, "relasi-varian" | "relasi-bahan-baku">,
): { varian: GrupSubManajemen[]; bahan: BahanBakuRingkas[] } | string {
  if (!varian || !bahan) return "Tidak ada varian atau bahan baku yang tersedia";
  const v = varianProduk(varian, relasi["relasi-varian"]);
  if (v.length === 0) return "Tidak ada varian yang dipilih";
  const b = bahanProduk(bahan, relasi["relasi-bahan-baku"]);
  if (b.length === 0) return "Tidak ada bahan baku yang dipilih";
  return { varian: v, bahan: b };
}
