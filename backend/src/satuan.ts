// Units of the four measure kinds. Every amount is converted through the
// kind's base unit (piece, gram, millilitre, millimetre).

import { SATUAN, type JenisSatuan, type PilihanSatuan } from "@tendara/contract";

type NamaDari<J extends JenisSatuan> = (typeof SATUAN)[J][number];

/** Size of each unit in its kind's base unit: one factor for every unit name of the contract, and no other. */
export type FaktorSatuan = { [J in JenisSatuan]: Record<NamaDari<J>, number> };

export const FAKTOR_SATUAN: FaktorSatuan = {
  Jumlah: { Pcs: 1, Buah: 1, Porsi: 1, Lusin: 12, Kodi: 20 },
  Berat: { Miligram: 0.001, Gram: 1, Ons: 100, Kilogram: 1000 },
  Volume: { Mililiter: 1, Liter: 1000 },
  Panjang: { Milimeter: 1, Sentimeter: 10, Meter: 1000 },
};

function daftarJenis<J extends JenisSatuan>(jenis: J): [NamaDari<J>, number][] {
  const faktor: Record<NamaDari<J>, number> = FAKTOR_SATUAN[jenis];
  return SATUAN[jenis].map((nama: NamaDari<J>) => [nama, faktor[nama]]);
}

/** Each kind's units in the contract's order, with their factors. */
export const DAFTAR_SATUAN: { [J in JenisSatuan]: [NamaDari<J>, number][] } = {
  Jumlah: daftarJenis("Jumlah"),
  Berat: daftarJenis("Berat"),
  Volume: daftarJenis("Volume"),
  Panjang: daftarJenis("Panjang"),
};

/** Unit used when the summary adds up what was sold of each kind. */
export const SATUAN_RINGKASAN: { [J in JenisSatuan]: NamaDari<J> } = {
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
