// The region tree: province, regency or city, district, village.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisWilayah { ni: string; ni_induk: string | null; nama: string; tingkat: number; zona_menit: number | null; kode_pos: string | null }

export function wilayah(db: Db, ni: string): BarisWilayah | undefined {
  return sql(db, "SELECT * FROM wilayah WHERE ni = ?").get(ni) as BarisWilayah | undefined;
}

export function anakWilayah(db: Db, niInduk: string): { ni: string; nama: string }[] {
  return sql(db, "SELECT ni, nama FROM wilayah WHERE ni_induk = ? ORDER BY urutan").all(niInduk) as { ni: string; nama: string }[];
}

export function adaWilayah(db: Db): boolean {
  return sql(db, "SELECT 1 FROM wilayah LIMIT 1").get() !== undefined;
}

export function tambahWilayah(db: Db, w: BarisWilayah & { urutan: number }): void {
  sql(db, "INSERT INTO wilayah (ni, ni_induk, nama, tingkat, zona_menit, kode_pos, urutan) VALUES (?, ?, ?, ?, ?, ?, ?)")
    .run(w.ni, w.ni_induk, w.nama, w.tingkat, w.zona_menit, w.kode_pos, w.urutan);
}
