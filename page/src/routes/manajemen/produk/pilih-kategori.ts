// The category window's columns: every downloaded category has a box in both, its name a button
// only where the category itself stands, and under it the sub-categories that stand there.
import { subDari, type GrupSubManajemen, type SubItem } from "@tendara/contract";

export interface IsiKotakKategori {
  /** Whether the category's own name is a button in this column (plain text otherwise). */
  bisaDiklik: boolean;
  sub: SubItem[];
}

/** A category's box in one column: "Dipilih" (`dipilih` true) holds what the working list has, "Pilihan" the rest. */
export function isiKotakKategori(k: GrupSubManajemen, kerja: readonly string[], dipilih: boolean): IsiKotakKategori {
  const diKolom = (ni: string) => kerja.includes(ni) === dipilih;
  return { bisaDiklik: diKolom(k.ni), sub: subDari(k).filter((s) => diKolom(s.ni)) };
}
