// Fixed look-up lists: statuses, units, price units, movement kinds, user types.

import { JENIS_SATUAN } from "@tendara/contract";
import { ok, type Penangan } from "../konteks";
import { DAFTAR_SATUAN } from "../satuan";

export const STATUS_UMUM = ["Aktif", "Nonaktif"];
export const SATUAN_HARGA = ["Persen", "Rupiah"] as const;
/** `Beli` adds stock; every other kind takes it away. */
export const TIPE_TRANSAKSI = ["Beli", "Rusak", "Hilang", "Kedaluwarsa", "Retur"];
export const TIPE_PENGGUNA = ["Kasir", "Admin"];

/** A status value as stored: one of the list, or "None" when none was chosen. */
export function statusSah(tipe: string, bolehKosong = false): boolean {
  return tipe === "None" || STATUS_UMUM.includes(tipe) || (bolehKosong && tipe === "");
}

const daftar = (isi: readonly unknown[]): Penangan => () => ok([...isi]);

export const PENANGAN_RUJUKAN = {
  "/modul/tendara/unduh-status-umum": daftar(STATUS_UMUM),
  "/modul/tendara/unduh-satuan-harga": daftar(SATUAN_HARGA),
  "/modul/tendara/unduh-tipe-transaksi": daftar(TIPE_TRANSAKSI),
  "/modul/tendara/unduh-tipe-pengguna": daftar(TIPE_PENGGUNA),
  "/modul/tendara/unduh-satuan": daftar(JENIS_SATUAN.map((j) => ({ [j]: j }))),
  "/modul/tendara/unduh-satuan-jumlah": daftar(DAFTAR_SATUAN.Jumlah.map(([n]) => n)),
  "/modul/tendara/unduh-satuan-berat": daftar(DAFTAR_SATUAN.Berat.map(([n]) => n)),
  "/modul/tendara/unduh-satuan-volume": daftar(DAFTAR_SATUAN.Volume.map(([n]) => n)),
  "/modul/tendara/unduh-satuan-panjang": daftar(DAFTAR_SATUAN.Panjang.map(([n]) => n)),
} satisfies Record<string, Penangan>;
