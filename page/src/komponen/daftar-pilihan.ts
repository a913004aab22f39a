// Ordering and filtering of DaftarPilihan, kept apart from the view so they can be tested as plain data.
import type { ReferensiMedia } from "./GambarMedia";

/** What the list needs of each record; custom cards may read further fields. */
export interface ItemDaftar {
  ni: string;
  nama: string;
  gambar?: ReferensiMedia | null;
}

export const SEMUA = "Semua";

const kolasi = new Intl.Collator("id");

/** A sorted copy by `nama` with Indonesian collation; the given list is never reordered. */
export function urutkan<T extends { nama: string }>(daftar: readonly T[] | null | undefined): T[] {
  if (!daftar || daftar.length === 0) return [];
  return [...daftar].sort((a, b) => kolasi.compare(a.nama, b.nama));
}

/** The distinct initial letters of the trimmed, upper-cased names, in Indonesian collation. */
export function hurufAwal(terurut: readonly { nama: string }[]): string[] {
  const huruf = new Set<string>();
  for (const item of terurut) {
    const h = item.nama.trim().charAt(0).toUpperCase();
    if (h !== "") huruf.add(h);
  }
  return [...huruf].sort((a, b) => kolasi.compare(a, b));
}

/** Whether an item passes the chosen letter and the search text. */
export function terlihat(item: { nama: string }, huruf: string, cari: string): boolean {
  if (huruf !== SEMUA && !item.nama.trim().toUpperCase().startsWith(huruf)) return false;
  const c = cari.trim().toLowerCase();
  return c === "" || item.nama.toLowerCase().includes(c);
}

/** The tracking key of a card. */
export function kunciKartu(item: { ni: string; nama: string }): string {
  return `${item.ni}|${item.nama}`;
}

/** The no-match line. */
export function teksTidakDitemukan(teksKosong: string, cari: string): string {
  return `${teksKosong} "${cari}" tidak ditemukan`;
}
