// What the record modules share: statements prepared once per database, and
// the rows of the tables that keep a record's fields as JSON in `data`.

import type Database from "better-sqlite3";
import { bacaJson, type Db } from "../db";
import { bulatkan } from "../satuan";

const siap = new WeakMap<Db, Map<string, Database.Statement>>();

/** The statement for `teks` on this database, prepared on first use. Values always go in as parameters. */
export function sql(db: Db, teks: string): Database.Statement {
  let peta = siap.get(db);
  if (!peta) siap.set(db, (peta = new Map()));
  let s = peta.get(teks);
  if (!s) peta.set(teks, (s = db.prepare(teks)));
  return s;
}

/** Tables whose records keep their fields as JSON. Table names are fixed here, never taken from input. */
export type TabelData = "produk" | "bahan_baku" | "penyedia" | "jadwal";

export interface BarisData<T> { ni: string; data: T; stok: number }

const berstok = (tabel: TabelData) => tabel === "produk" || tabel === "bahan_baku";
const kolomStok = (tabel: TabelData) => (berstok(tabel) ? "stok" : "0 AS stok");

type BarisMentah = { ni: string; data: string; stok: number };
const baca = <T>(b: BarisMentah): BarisData<T> => ({ ni: b.ni, data: bacaJson<T>(b.data, {} as T), stok: bulatkan(b.stok) });

/** Rows of a JSON-data table for one location, oldest first. */
export function semuaData<T>(db: Db, tabel: TabelData, niTempat: string): BarisData<T>[] {
  const baris = sql(db, `SELECT ni, data, ${kolomStok(tabel)} FROM ${tabel} WHERE ni_tempat_usaha = ? ORDER BY dibuat, rowid`).all(niTempat) as BarisMentah[];
  return baris.map((b) => baca<T>(b));
}

/** Every record's stock for one location, oldest first, without reading the records' data. */
export function semuaStok(db: Db, tabel: "produk" | "bahan_baku", niTempat: string): { ni: string; stok: number }[] {
  const baris = sql(db, `SELECT ni, stok FROM ${tabel} WHERE ni_tempat_usaha = ? ORDER BY dibuat, rowid`).all(niTempat) as { ni: string; stok: number }[];
  return baris.map((b) => ({ ni: b.ni, stok: bulatkan(b.stok) }));
}

export function satuData<T>(db: Db, tabel: TabelData, niTempat: string, ni: string): BarisData<T> | undefined {
  const b = sql(db, `SELECT ni, data, ${kolomStok(tabel)} FROM ${tabel} WHERE ni = ? AND ni_tempat_usaha = ?`).get(ni, niTempat) as BarisMentah | undefined;
  return b && baca<T>(b);
}

export interface DataBaru { ni: string; niTempat: string; data: unknown; dibuat: number; stok?: number }

export function tambahData(db: Db, tabel: TabelData, r: DataBaru): void {
  const data = JSON.stringify(r.data);
  if (berstok(tabel)) {
    sql(db, `INSERT INTO ${tabel} (ni, ni_tempat_usaha, data, stok, dibuat) VALUES (?, ?, ?, ?, ?)`).run(r.ni, r.niTempat, data, r.stok ?? 0, r.dibuat);
  } else {
    sql(db, `INSERT INTO ${tabel} (ni, ni_tempat_usaha, data, dibuat) VALUES (?, ?, ?, ?)`).run(r.ni, r.niTempat, data, r.dibuat);
  }
}

/** Replaces a record's data (and stock, where the table has one); false when the location has no such record. */
export function ubahData(db: Db, tabel: TabelData, r: Omit<DataBaru, "dibuat">): boolean {
  const data = JSON.stringify(r.data);
  const hasil = berstok(tabel) && r.stok !== undefined
    ? sql(db, `UPDATE ${tabel} SET data = ?, stok = ? WHERE ni = ? AND ni_tempat_usaha = ?`).run(data, r.stok, r.ni, r.niTempat)
    : sql(db, `UPDATE ${tabel} SET data = ? WHERE ni = ? AND ni_tempat_usaha = ?`).run(data, r.ni, r.niTempat);
  return hasil.changes > 0;
}

/** The stored stock as it is, unrounded. */
export function stokMentah(db: Db, tabel: "produk" | "bahan_baku", ni: string): number {
  return (sql(db, `SELECT stok FROM ${tabel} WHERE ni = ?`).get(ni) as { stok: number }).stok;
}

export function aturStok(db: Db, tabel: "produk" | "bahan_baku", ni: string, stok: number): void {
  sql(db, `UPDATE ${tabel} SET stok = ? WHERE ni = ?`).run(stok, ni);
}

/** Takes an amount off the stock, rounded in the database as every sale is. */
export function kurangiStok(db: Db, tabel: "produk" | "bahan_baku", ni: string, jumlah: number): void {
  sql(db, `UPDATE ${tabel} SET stok = ROUND(stok - ?, 6) WHERE ni = ?`).run(jumlah, ni);
}
