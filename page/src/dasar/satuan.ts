// Units: the measure kinds, `ringkas-satuan` (short display names) and `buat-daftar-satuan` (options of one kind).
import type { JenisSatuan, NamaSatuan, PilihanSatuan } from "@tendara/contract";
import type { Pilihan } from "./jenis";

export type { JenisSatuan, PilihanSatuan };

/** Tested in this order, case-sensitively; a row matches when the unit name equals or contains it. */
const SINGKATAN: readonly [NamaSatuan, string][] = [
  ["Miligram", "mg"],
  ["Gram", "g"],
  ["Kilogram", "kg"],
  ["Mililiter", "ml"],
  ["Liter", "l"],
  ["Milimeter", "mm"],
  ["Sentimeter", "cm"],
  ["Meter", "m"],
];

/** "12 Kilogram" → "12 kg"; names outside the table come back unchanged. */
export function ringkasSatuan(teks: string | null | undefined): string {
  if (!teks) return "";
  const bagian = teks.trim().split(" ");
  const awalan = bagian.length > 1 ? bagian[0] + " " : "";
  const nama = bagian.length > 1 ? bagian.slice(1).join(" ") : bagian[0];
  for (const [baris, singkat] of SINGKATAN) {
    if (nama === baris || nama.includes(baris)) return awalan + singkat;
  }
  return teks;
}

export interface DaftarSatuan {
  "daftar-satuan-jumlah": readonly string[];
  "daftar-satuan-berat": readonly string[];
  "daftar-satuan-volume": readonly string[];
  "daftar-satuan-panjang": readonly string[];
}

/** The unit names of one kind; an unknown kind has none. */
export function satuanJenis(jenis: string, daftar: DaftarSatuan): readonly string[] {
  switch (jenis) {
    case "Jumlah":
      return daftar["daftar-satuan-jumlah"];
    case "Berat":
      return daftar["daftar-satuan-berat"];
    case "Volume":
      return daftar["daftar-satuan-volume"];
    case "Panjang":
      return daftar["daftar-satuan-panjang"];
    default:
      return [];
  }
}

/** One kind's units as options: the short name shown, the full name as the value. */
export function buatDaftarSatuan(arg: { satuan: string } & DaftarSatuan): Pilihan[] {
  const daftar = satuanJenis(arg.satuan, arg);
  return (Array.isArray(daftar) ? daftar : []).map((nama) => ({ nama: ringkasSatuan(nama), nilai: nama }));
}

/** The kind of a stored choice (its only key), or "" for no unit. */
export function jenisDari(pilihan: PilihanSatuan | null | undefined): string {
  return pilihan ? (Object.keys(pilihan)[0] ?? "") : "";
}

/** The unit of a stored choice, or "" for no unit. */
export function unitDari(pilihan: PilihanSatuan | null | undefined): string {
  const j = jenisDari(pilihan);
  return j === "" ? "" : ((pilihan as Record<string, string | undefined>)[j] ?? "");
}
