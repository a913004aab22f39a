// Units of the four measure kinds. Every amount is converted through the
// kind's base unit (piece, gram, millilitre, millimetre).

import type { JenisSatuan, PilihanSatuan } from "@tendara/contract";

export const DAFTAR_SATUAN: Record<JenisSatuan, [string, number][]> = {
  Jumlah: [["Pcs", 1], ["Buah", 1], ["Porsi", 1], ["Lusin", 12], ["Kodi", 20]],
  Berat: [["Miligram", 0.001], ["Gram", 1], ["Ons", 100], ["Kilogram", 1000]],
  Volume: [["Mililiter", 1], ["Liter", 1000]],
  Panjang: [["Milimeter", 1], ["Sentimeter", 10], ["Meter", 1000]],
};

/** Unit used when the summary adds up what was sold of each kind. */
export const SATUAN_RINGKASAN: Record<JenisSatuan, string> = {
  Jumlah: "Pcs", Berat: "Kilogram", Volume: "Liter", Panjang: "Meter",
};

export interface Satuan { jenis: JenisSatuan; nama: string; faktor: number }

export function bacaSatuan(p: PilihanSatuan | null | undefined): Satuan | null {
  if (!p) return null;
  const jenis = Object.keys(p)[0] as JenisSatuan | undefined;
  if (!jenis || !(jenis in DAFTAR_SATUAN)) return null;
  const nama = p[jenis];
  const baris = DAFTAR_SATUAN[jenis].find(([n]) => n === nama);
  return baris ? { jenis, nama: baris[0], faktor: baris[1] } : null;
}

export function bulatkan(n: number): number {
  return Math.round(n * 1e6) / 1e6;
}

/** `jumlah` counted in `dari`, expressed in `ke`; null across kinds. */
export function ubahSatuan(jumlah: number, dari: Satuan, ke: Satuan): number | null {
  if (dari.jenis !== ke.jenis) return null;
  return bulatkan((jumlah * dari.faktor) / ke.faktor);
}

export function angkaTeks(n: number): string {
  return String(bulatkan(n));
}
