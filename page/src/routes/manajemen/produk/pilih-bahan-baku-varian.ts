// The per-option window: extra raw materials used when a given option of a chosen variant is sold.
import { subDari, type BahanBakuRingkas, type EntriBahanBaku, type EntriVarian, type GrupSubManajemen, type Produk, type SubItem } from "@tendara/contract";
import { bahanBerjumlah } from "./pilih-bahan-baku";

export type EntriVarianBahanBaku = Produk["relasi-varian-bahan-baku"][number];

/** The product's chosen variants: downloaded variants whose own id is among its variant entries. */
export function varianProduk(varian: readonly GrupSubManajemen[], relasi: readonly EntriVarian[]): GrupSubManajemen[] {
  return varian.filter((v) => relasi.some((e) => e.ni === v.ni));
}

/** The product's chosen raw materials. */
export function bahanProduk(bahan: readonly BahanBakuRingkas[], relasi: readonly EntriBahanBaku[]): BahanBakuRingkas[] {
  return bahan.filter((b) => relasi.some((e) => e.ni === b.ni));
}

export interface KelompokOpsi {
  varian: GrupSubManajemen;
  opsi: SubItem[];
}

/**
 * One column's groups: per offered variant, its options that are among the entries ("Dipilih",
 * `dipilih` true) or not ("Pilihan"); a variant with no such option has no group. Every option of
 * the variant as downloaded is offered, whichever of them the product holds.
 */
export function kelompokOpsi(varian: readonly GrupSubManajemen[], kerja: readonly EntriVarianBahanBaku[], dipilih: boolean): KelompokOpsi[] {
  return varian
    .map((v) => ({ varian: v, opsi: subDari(v).filter((o) => kerja.some((e) => e.ni === o.ni) === dipilih) }))
    .filter((k) => k.opsi.length > 0);
}

export function tambahOpsi(kerja: readonly EntriVarianBahanBaku[], niOpsi: string): EntriVarianBahanBaku[] {
  if (kerja.some((e) => e.ni === niOpsi)) return [...kerja];
  return [...kerja, { ni: niOpsi, "relasi-bahan-baku": [] }];
}

export function hapusOpsi(kerja: readonly EntriVarianBahanBaku[], niOpsi: string): EntriVarianBahanBaku[] {
  return kerja.filter((e) => e.ni !== niOpsi);
}

/** The option's materials as its raw-material window's "Lanjutkan" hands them: only those with an amount. */
export function gantiBahanOpsi(kerja: readonly EntriVarianBahanBaku[], niOpsi: string, bahan: readonly EntriBahanBaku[]): EntriVarianBahanBaku[] {
  return kerja.map((e) => (e.ni === niOpsi ? { ...e, "relasi-bahan-baku": bahanBerjumlah(bahan) } : e));
}

/** The option's material list in the working list. */
export function bahanOpsi(kerja: readonly EntriVarianBahanBaku[], niOpsi: string): EntriBahanBaku[] {
  return kerja.find((e) => e.ni === niOpsi)?.["relasi-bahan-baku"] ?? [];
}

/** What "Lanjutkan" keeps: options with at least one material. */
export function opsiBerbahan(kerja: readonly EntriVarianBahanBaku[]): EntriVarianBahanBaku[] {
  return kerja.filter((e) => e["relasi-bahan-baku"].length > 0);
}
