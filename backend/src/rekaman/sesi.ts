// Cashier sessions: opened with a verified user and the opening cash, closed once.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisSesi { ni: string; ni_pengguna: string; tipe: string }

export function sesiTerbukaDi(db: Db, niTempat: string, niSesi: string): BarisSesi | undefined {
  return sql(db, "SELECT ni, ni_pengguna, tipe FROM sesi WHERE ni = ? AND ni_tempat_usaha = ? AND selesai IS NULL").get(niSesi, niTempat) as
    | BarisSesi | undefined;
}

export interface SesiBaru {
  ni: string; niTempat: string; niPengguna: string; tipe: string; perangkat: string; niJadwal: string | null;
  mulai: number; uangTunaiMulai: number; catatan: string | null;
}

export function tambahSesi(db: Db, s: SesiBaru): void {
  sql(db, `INSERT INTO sesi (ni, ni_tempat_usaha, ni_pengguna, tipe, perangkat, ni_jadwal, mulai, uang_tunai_mulai, catatan)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`)
    .run(s.ni, s.niTempat, s.niPengguna, s.tipe, s.perangkat, s.niJadwal, s.mulai, s.uangTunaiMulai, s.catatan);
}

/** Closes an open session of the location; false when there is none. */
export function selesaikanSesi(db: Db, s: { ni: string; niTempat: string; selesai: number; uangTunai: number; catatan: string | null }): boolean {
  return sql(db, "UPDATE sesi SET selesai = ?, uang_tunai_selesai = ?, catatan = ? WHERE ni = ? AND ni_tempat_usaha = ? AND selesai IS NULL")
    .run(s.selesai, s.uangTunai, s.catatan, s.ni, s.niTempat).changes > 0;
}
