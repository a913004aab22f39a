// The cash window's arithmetic: the amount received as it is typed, and the change box.
import { formatRupiahPendek } from "../../../dasar/format-rupiah";

/** Quick amounts, in their order on screen. */
export const PECAHAN_CEPAT = [100_000, 50_000, 20_000, 10_000, 5_000, 2_000] as const;

const DIGIT_MAKS = 10;

/** A digit appended; an amount already 10 characters long takes no more. */
export function tambahDigit(jumlah: number, digit: number): number {
  if (String(jumlah).length >= DIGIT_MAKS) return jumlah;
  return jumlah * 10 + digit;
}

/** Delete: divide by ten, rounded down. */
export function hapusDigit(jumlah: number): number {
  return Math.floor(jumlah / 10);
}

/** A quick amount replaces an empty or exact amount and adds to anything else. */
export function tambahPecahan(jumlah: number, pecahan: number, total: number): number {
  return jumlah === 0 || jumlah === total ? pecahan : jumlah + pecahan;
}

export interface KotakKembalian {
  label: "Kembalian" | "Kurang";
  nilai: string;
  /** "cukup": enough for a total above 0 (highlighted, check mark); "kurang": something but short (amber). */
  keadaan: "cukup" | "kurang" | null;
}

export function kotakKembalian(diterima: number, total: number): KotakKembalian {
  if (diterima >= total) return { label: "Kembalian", nilai: formatRupiahPendek(diterima - total), keadaan: total > 0 ? "cukup" : null };
  if (diterima > 0) return { label: "Kurang", nilai: "- " + formatRupiahPendek(total - diterima), keadaan: "kurang" };
  return { label: "Kembalian", nilai: "Rp 0", keadaan: null };
}

export function teksTombolBayar(diterima: number, total: number): string {
  return diterima >= total && total > 0 ? "Bayar " + formatRupiahPendek(total) : "Bayar (Uang Kurang)";
}
