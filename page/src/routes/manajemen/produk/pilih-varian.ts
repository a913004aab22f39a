// The variant window's working list: a chosen variant is its own entry followed by one entry per
// option, each option with its extra price.
import { subDari, type EntriVarian, type GrupSubManajemen } from "@tendara/contract";

const adaEntri = (kerja: readonly EntriVarian[], ni: string) => kerja.some((e) => e.ni === ni);

/** Variants with at least one option among the entries ("Dipilih"). */
export function varianTerpilih(varian: readonly GrupSubManajemen[], kerja: readonly EntriVarian[]): GrupSubManajemen[] {
  return varian.filter((v) => subDari(v).some((o) => adaEntri(kerja, o.ni)));
}

/** Variants with at least one option not among the entries ("Pilihan"); a partly chosen one is in both. */
export function varianTersedia(varian: readonly GrupSubManajemen[], kerja: readonly EntriVarian[]): GrupSubManajemen[] {
  return varian.filter((v) => subDari(v).some((o) => !adaEntri(kerja, o.ni)));
}

/** Adds the variant's own entry when missing, then its missing options at extra price 0. */
export function tambahVarian(kerja: readonly EntriVarian[], v: GrupSubManajemen): EntriVarian[] {
  const baru = [...kerja];
  if (!adaEntri(kerja, v.ni)) baru.push({ ni: v.ni, "ni-varian": null, konten: { harga: 0 } });
  for (const o of subDari(v)) {
    if (!adaEntri(kerja, o.ni)) baru.push({ ni: o.ni, "ni-varian": v.ni, konten: { harga: 0 } });
  }
  return baru;
}

/**
 * Removes the variant's own entry and every entry of its options, also those of options the
 * variant no longer has, whatever their prices.
 */
export function hapusVarian(kerja: readonly EntriVarian[], v: GrupSubManajemen): EntriVarian[] {
  const opsi = new Set(subDari(v).map((o) => o.ni));
  return kerja.filter((e) => e.ni !== v.ni && e["ni-varian"] !== v.ni && !opsi.has(e.ni));
}

/** The option's entry with only the new extra price; the list is unchanged when the option has none. */
export function aturHargaOpsi(kerja: readonly EntriVarian[], niOpsi: string, harga: number): EntriVarian[] {
  return kerja.map((e) => (e.ni === niOpsi ? { ...e, konten: { harga } } : e));
}

/** The option's extra price in the working list; 0 when it is not there. */
export function hargaOpsi(kerja: readonly EntriVarian[], niOpsi: string): number {
  return kerja.find((e) => e.ni === niOpsi)?.konten?.harga ?? 0;
}
