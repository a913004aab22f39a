// Failed PIN and password attempts, per key, with the lockout end.

import type { Db } from "../db";
import { sql } from "./dasar";

export function bacaPercobaan(db: Db, kunci: string) {
  return sql(db, "SELECT gagal, terkunci_sampai FROM percobaan_pin WHERE kunci = ?").get(kunci) as
    | { gagal: number; terkunci_sampai: number } | undefined;
}

export function simpanPercobaan(db: Db, kunci: string, gagal: number, terkunciSampai: number): void {
  sql(db, "INSERT OR REPLACE INTO percobaan_pin (kunci, gagal, terkunci_sampai) VALUES (?, ?, ?)").run(kunci, gagal, terkunciSampai);
}

export function hapusPercobaan(db: Db, kunci: string): void {
  sql(db, "DELETE FROM percobaan_pin WHERE kunci = ?").run(kunci);
}
