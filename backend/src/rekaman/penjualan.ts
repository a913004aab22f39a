// Sales: one row per sale, numbered per outlet and local day, and its lines
// with the options' names as sold. Money is in hundredths of a rupiah.

import type { JenisSatuan } from "@tendara/contract";
import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisPenjualan {
  ni: string; nomor: number; hari_lokal: string; waktu: number; tipe_pesanan: string | null; nama_pemesan: string | null;
  metode_tipe: string; metode_bank: string; subtotal_sen: number; diskon_sen: number; total_sen: number; modal_sen: number;
  diterima_sen: number; kembalian_sen: number;
}

export interface BarisJual {
  ni_penjualan: string; nama: string; varian: string; jenis_satuan: JenisSatuan; satuan: string; jumlah: number;
  harga_satuan_sen: number; harga_sen: number;
}

/** The number the next sale of that local day gets (1 before the day's first). */
export function nomorBerikut(db: Db, niTempat: string, hari: string): number {
  const r = sql(db, "SELECT MAX(nomor) AS n FROM penjualan WHERE ni_tempat_usaha = ? AND hari_lokal = ?").get(niTempat, hari) as { n: number | null };
  return (r.n ?? 0) + 1;
}

export type PenjualanBaru = Omit<BarisPenjualan, "hari_lokal" | "nomor" | "tipe_pesanan" | "nama_pemesan"> & {
  niTempat: string; niSesi: string; nomor: number; hari: string; tipePesanan: string | null; namaPemesan: string;
};

export function tambahPenjualan(db: Db, p: PenjualanBaru): void {
  sql(db, `INSERT INTO penjualan (ni, ni_tempat_usaha, ni_sesi, nomor, hari_lokal, waktu, tipe_pesanan, nama_pemesan, metode_tipe,
    metode_bank, subtotal_sen, diskon_sen, total_sen, modal_sen, diterima_sen, kembalian_sen)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`)
    .run(p.ni, p.niTempat, p.niSesi, p.nomor, p.hari, p.waktu, p.tipePesanan, p.namaPemesan, p.metode_tipe, p.metode_bank,
      p.subtotal_sen, p.diskon_sen, p.total_sen, p.modal_sen, p.diterima_sen, p.kembalian_sen);
}

export interface BarisJualBaru {
  niPenjualan: string; urutan: number; niProduk: string; nama: string; varian: unknown; jenisSatuan: JenisSatuan; satuan: string;
  jumlah: number; hargaSatuanSen: number; hargaSen: number;
}

export function tambahBarisJual(db: Db, b: BarisJualBaru): void {
  sql(db, `INSERT INTO penjualan_baris (ni_penjualan, urutan, ni_produk, nama, varian, jenis_satuan, satuan, jumlah,
    harga_satuan_sen, harga_sen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`)
    .run(b.niPenjualan, b.urutan, b.niProduk, b.nama, JSON.stringify(b.varian), b.jenisSatuan, b.satuan, b.jumlah, b.hargaSatuanSen, b.hargaSen);
}

export function barisJual(db: Db, niPenjualan: string): BarisJual[] {
  return sql(db, "SELECT * FROM penjualan_baris WHERE ni_penjualan = ? ORDER BY urutan").all(niPenjualan) as BarisJual[];
}

/** Newest first, one page of the history. */
export function penjualanTerbaru(db: Db, niTempat: string, batas: number, lewati: number): BarisPenjualan[] {
  return sql(db, "SELECT * FROM penjualan WHERE ni_tempat_usaha = ? ORDER BY waktu DESC, rowid DESC LIMIT ? OFFSET ?")
    .all(niTempat, batas, lewati) as BarisPenjualan[];
}

/** Oldest first, the local days `dari`..`sampai` inclusive. */
export function penjualanRentang(db: Db, niTempat: string, dari: string, sampai: string): BarisPenjualan[] {
  return sql(db, `SELECT * FROM penjualan WHERE ni_tempat_usaha = ? AND hari_lokal BETWEEN ? AND ?
    ORDER BY waktu, rowid`).all(niTempat, dari, sampai) as BarisPenjualan[];
}

export interface JumlahHari { kotor: number; bersih: number; modal: number; diskon: number; n: number }

/** One local day's totals. */
export function jumlahHari(db: Db, niTempat: string, hari: string): JumlahHari {
  return sql(db, `SELECT COALESCE(SUM(subtotal_sen), 0) AS kotor, COALESCE(SUM(total_sen), 0) AS bersih,
    COALESCE(SUM(modal_sen), 0) AS modal, COALESCE(SUM(diskon_sen), 0) AS diskon, COUNT(*) AS n
    FROM penjualan WHERE ni_tempat_usaha = ? AND hari_lokal = ?`).get(niTempat, hari) as JumlahHari;
}

/** What was sold on one local day, line by line, in the units sold. */
export function terjualPadaHari(db: Db, niTempat: string, hari: string) {
  return sql(db, `SELECT b.jenis_satuan, b.satuan, b.jumlah FROM penjualan_baris b JOIN penjualan p ON p.ni = b.ni_penjualan
    WHERE p.ni_tempat_usaha = ? AND p.hari_lokal = ?`).all(niTempat, hari) as { jenis_satuan: JenisSatuan; satuan: string; jumlah: number }[];
}

/** The best sellers by amount since a local day. */
export function terlarisSejak(db: Db, niTempat: string, hari: string, batas: number) {
  return sql(db, `SELECT b.nama, SUM(b.harga_sen) AS s, COUNT(*) AS n FROM penjualan_baris b JOIN penjualan p ON p.ni = b.ni_penjualan
    WHERE p.ni_tempat_usaha = ? AND p.hari_lokal >= ? GROUP BY b.nama ORDER BY s DESC LIMIT ?`).all(niTempat, hari, batas) as
    { nama: string; s: number; n: number }[];
}
