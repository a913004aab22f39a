// Accounts, their logins and one-time sign-in keys (both stored only as
// digests), and each product's administrator with a hashed PIN.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisAkun { ni: string; nama_akun: string; alamat_surel: string; sandi_hash: string }

export function adaAkun(db: Db): boolean {
  return sql(db, "SELECT 1 FROM akun LIMIT 1").get() !== undefined;
}

export function akunDariNi(db: Db, ni: string): BarisAkun | undefined {
  return sql(db, "SELECT * FROM akun WHERE ni = ?").get(ni) as BarisAkun | undefined;
}

/** By account name or e-mail address (both case-insensitive). */
export function akunDariNama(db: Db, nama: string): BarisAkun | undefined {
  return sql(db, "SELECT * FROM akun WHERE nama_akun = ? OR alamat_surel = ?").get(nama, nama) as BarisAkun | undefined;
}

export function tambahAkun(db: Db, a: { ni: string; nama: string; alamatSurel: string; sandiHash: string; dibuat: number }): void {
  sql(db, "INSERT INTO akun (ni, nama_akun, alamat_surel, sandi_hash, dibuat) VALUES (?, ?, ?, ?, ?)").run(a.ni, a.nama, a.alamatSurel, a.sandiHash, a.dibuat);
}

export function loginDariHash(db: Db, hashKoak: string) {
  return sql(db, "SELECT ni_akun, hash_kots, kadaluwarsa FROM login WHERE hash_koak = ?").get(hashKoak) as
    | { ni_akun: string; hash_kots: string; kadaluwarsa: number } | undefined;
}

/** Stores a login, dropping the expired ones first. */
export function tambahLogin(db: Db, l: { hashKoak: string; hashKots: string; niAkun: string; kadaluwarsa: number }, sekarang: number): void {
  sql(db, "DELETE FROM login WHERE kadaluwarsa <= ?").run(sekarang);
  sql(db, "INSERT INTO login (hash_koak, hash_kots, ni_akun, kadaluwarsa) VALUES (?, ?, ?, ?)").run(l.hashKoak, l.hashKots, l.niAkun, l.kadaluwarsa);
}

export function hapusLogin(db: Db, hashKoak: string): void {
  sql(db, "DELETE FROM login WHERE hash_koak = ?").run(hashKoak);
}

/** Stores a sign-in key, dropping the expired ones first. */
export function tambahKunciMasuk(db: Db, hash: string, niAkun: string, kadaluwarsa: number, sekarang: number): void {
  sql(db, "DELETE FROM kunci_masuk WHERE kadaluwarsa <= ?").run(sekarang);
  sql(db, "INSERT INTO kunci_masuk (hash, ni_akun, kadaluwarsa) VALUES (?, ?, ?)").run(hash, niAkun, kadaluwarsa);
}

/** Takes a sign-in key out: it is spent whether or not it is still valid. */
export function ambilKunciMasuk(db: Db, hash: string) {
  const kunci = sql(db, "SELECT ni_akun, kadaluwarsa FROM kunci_masuk WHERE hash = ?").get(hash) as { ni_akun: string; kadaluwarsa: number } | undefined;
  sql(db, "DELETE FROM kunci_masuk WHERE hash = ?").run(hash);
  return kunci;
}

export function adminProduk(db: Db, niAkun: string, produk: string) {
  return sql(db, "SELECT nama_pengguna, pin_hash FROM admin_produk WHERE ni_akun = ? AND produk = ?").get(niAkun, produk) as
    | { nama_pengguna: string; pin_hash: string } | undefined;
}

export function simpanAdminProduk(db: Db, a: { niAkun: string; produk: string; namaPengguna: string; pinHash: string }): void {
  sql(db, `INSERT INTO admin_produk (ni_akun, produk, nama_pengguna, pin_hash) VALUES (?, ?, ?, ?)
    ON CONFLICT (ni_akun, produk) DO UPDATE SET nama_pengguna = excluded.nama_pengguna, pin_hash = excluded.pin_hash`)
    .run(a.niAkun, a.produk, a.namaPengguna, a.pinHash);
}
