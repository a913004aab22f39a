// Fixed look-up lists: statuses, units, price units, movement kinds, user types.

import { JENIS_SATUAN, SATUAN } from "@tendara/contract";
import { SATUAN_HARGA, STATUS_UMUM, TIPE_PENGGUNA, TIPE_TRANSAKSI } from "../daftar-tetap";
import { ok, type SebagianPenangan } from "../konteks";

const daftar = <T>(isi: readonly T[]) => () => ok([...isi]);

export const PENANGAN_RUJUKAN = {
  "/modul/tendara/unduh-status-umum": daftar(STATUS_UMUM),
  "/modul/tendara/unduh-satuan-harga": daftar(SATUAN_HARGA),
  "/modul/tendara/unduh-tipe-transaksi": daftar(TIPE_TRANSAKSI),
  "/modul/tendara/unduh-tipe-pengguna": daftar(TIPE_PENGGUNA),
  "/modul/tendara/unduh-satuan": daftar(JENIS_SATUAN.map((j) => ({ [j]: j }))),
  "/modul/tendara/unduh-satuan-jumlah": daftar(SATUAN.Jumlah),
  "/modul/tendara/unduh-satuan-berat": daftar(SATUAN.Berat),
  "/modul/tendara/unduh-satuan-volume": daftar(SATUAN.Volume),
  "/modul/tendara/unduh-satuan-panjang": daftar(SATUAN.Panjang),
} satisfies SebagianPenangan;
