// Employees of a location, with their hashed PINs.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisPegawai { ni: string; nama_pengguna: string; alamat_surel: string; nomor_telepon: string | null; tipe: string }

export interface IsiPegawai { namaPengguna: string; alamatSurel: string; nomorTelepon: string | null; pinHash: string; tipe: string }

export function semuaPegawai(db: Db, niTempat: string): BarisPegawai[] {
  return sql(db, "SELECT ni, nama_pengguna, alamat_surel, nomor_telepon, tipe FROM pegawai WHERE ni_tempat_usaha = ? ORDER BY dibuat, rowid")
    .all(niTempat) as BarisPegawai[];
}

/** One employee with the PIN hash, for verification. */
export function pegawaiDenganPin(db: Db, niTempat: string, ni: string) {
  return sql(db, "SELECT ni, nama_pengguna, pin_hash, tipe FROM pegawai WHERE ni = ? AND ni_tempat_usaha = ?").get(ni, niTempat) as
    | { ni: string; nama_pengguna: string; pin_hash: string; tipe: string } | undefined;
}

/** One employee of any location of the account. */
export function pegawaiAkun(db: Db, niAkun: string, ni: string) {
  return sql(db, `SELECT p.ni, p.nama_pengguna, p.tipe FROM pegawai p JOIN tempat_usaha t ON t.ni = p.ni_tempat_usaha
    WHERE p.ni = ? AND t.ni_akun = ?`).get(ni, niAkun) as { ni: string; nama_pengguna: string; tipe: string } | undefined;
}

export function tambahPegawai(db: Db, r: IsiPegawai & { ni: string; niTempat: string; dibuat: number }): void {
  sql(db, `INSERT INTO pegawai (ni, ni_tempat_usaha, nama_pengguna, alamat_surel, nomor_telepon, pin_hash, tipe, dibuat)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?)`).run(r.ni, r.niTempat, r.namaPengguna, r.alamatSurel, r.nomorTelepon, r.pinHash, r.tipe, r.dibuat);
}

/** False when the location has no such employee. */
export function ubahPegawai(db: Db, r: IsiPegawai & { ni: string; niTempat: string }): boolean {
  return sql(db, `UPDATE pegawai SET nama_pengguna = ?, alamat_surel = ?, nomor_telepon = ?, pin_hash = ?, tipe = ?
    WHERE ni = ? AND ni_tempat_usaha = ?`).run(r.namaPengguna, r.alamatSurel, r.nomorTelepon, r.pinHash, r.tipe, r.ni, r.niTempat).changes > 0;
}
