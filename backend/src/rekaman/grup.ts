// Categories and variants: one table of groups, told apart by `jenis`, and
// their sub items (sub-categories, options) in the order they were sent.

import type { Db } from "../db";
import { sql } from "./dasar";

export type JenisGrup = "kategori" | "varian";

export interface Grup { ni: string; nama: string; sub: { ni: string; nama: string }[] }

export function semuaGrup(db: Db, niTempat: string, jenis: JenisGrup): Grup[] {
  const grup = sql(db, "SELECT ni, nama FROM grup WHERE ni_tempat_usaha = ? AND jenis = ? ORDER BY dibuat, rowid").all(niTempat, jenis) as
    { ni: string; nama: string }[];
  const sub = sql(db, "SELECT ni, nama FROM sub_grup WHERE ni_grup = ? ORDER BY urutan");
  return grup.map((g) => ({ ni: g.ni, nama: g.nama, sub: sub.all(g.ni) as { ni: string; nama: string }[] }));
}

export function adaGrup(db: Db, niTempat: string, jenis: JenisGrup, ni: string): boolean {
  return sql(db, "SELECT 1 FROM grup WHERE ni = ? AND ni_tempat_usaha = ? AND jenis = ?").get(ni, niTempat, jenis) !== undefined;
}

export function tambahGrup(db: Db, r: { ni: string; niTempat: string; jenis: JenisGrup; nama: string; dibuat: number }): void {
  sql(db, "INSERT INTO grup (ni, ni_tempat_usaha, jenis, nama, dibuat) VALUES (?, ?, ?, ?, ?)").run(r.ni, r.niTempat, r.jenis, r.nama, r.dibuat);
}

export function ubahNamaGrup(db: Db, ni: string, nama: string): void {
  sql(db, "UPDATE grup SET nama = ? WHERE ni = ?").run(nama, ni);
}

/** The group's sub item ids in their stored order. */
export function niSub(db: Db, niGrup: string): string[] {
  return (sql(db, "SELECT ni FROM sub_grup WHERE ni_grup = ? ORDER BY urutan").all(niGrup) as { ni: string }[]).map((s) => s.ni);
}

export function tambahSub(db: Db, r: { ni: string; niGrup: string; nama: string; urutan: number }): void {
  sql(db, "INSERT INTO sub_grup (ni, ni_grup, nama, urutan) VALUES (?, ?, ?, ?)").run(r.ni, r.niGrup, r.nama, r.urutan);
}

export function ubahSub(db: Db, ni: string, nama: string, urutan: number): void {
  sql(db, "UPDATE sub_grup SET nama = ?, urutan = ? WHERE ni = ?").run(nama, urutan, ni);
}

export function aturUrutanSub(db: Db, ni: string, urutan: number): void {
  sql(db, "UPDATE sub_grup SET urutan = ? WHERE ni = ?").run(urutan, ni);
}

export function hapusSub(db: Db, ni: string): void {
  sql(db, "DELETE FROM sub_grup WHERE ni = ?").run(ni);
}
