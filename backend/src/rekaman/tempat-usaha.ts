// Business locations of an account, and the region tree they sit in.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BarisTempat {
  ni: string; ni_akun: string; ni_wilayah: string; nama: string; deskripsi: string | null;
  alamat_surel: string; nomor_telepon: string | null; detail_alamat: string | null;
  gambar: string | null; tipe: string; zona_menit: number; dibuat: number;
}

/** A location of the account, or undefined. */
export function tempatAkun(db: Db, niAkun: string, ni: string): BarisTempat | undefined {
  return sql(db, "SELECT * FROM tempat_usaha WHERE ni = ? AND ni_akun = ?").get(ni, niAkun) as BarisTempat | undefined;
}

/** Any location by id: for seeding, which owns the whole database. */
export function tempatDariNi(db: Db, ni: string): BarisTempat | undefined {
  return sql(db, "SELECT * FROM tempat_usaha WHERE ni = ?").get(ni) as BarisTempat | undefined;
}

export function semuaTempat(db: Db, niAkun: string, urut: "dibuat" | "dibuat, ni"): BarisTempat[] {
  const urutan = urut === "dibuat" ? "dibuat" : "dibuat, ni";
  return sql(db, `SELECT * FROM tempat_usaha WHERE ni_akun = ? ORDER BY ${urutan}`).all(niAkun) as BarisTempat[];
}

export type IsiTempat = Omit<BarisTempat, "ni" | "ni_akun" | "dibuat">;

export function tambahTempat(db: Db, t: IsiTempat & { ni: string; ni_akun: string; dibuat: number }): void {
  sql(db, `INSERT INTO tempat_usaha (ni, ni_akun, ni_wilayah, nama, deskripsi, alamat_surel, nomor_telepon, detail_alamat, gambar, tipe,
    zona_menit, dibuat) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`)
    .run(t.ni, t.ni_akun, t.ni_wilayah, t.nama, t.deskripsi, t.alamat_surel, t.nomor_telepon, t.detail_alamat, t.gambar, t.tipe,
      t.zona_menit, t.dibuat);
}

export function ubahTempat(db: Db, niAkun: string, ni: string, t: IsiTempat): void {
  sql(db, `UPDATE tempat_usaha SET ni_wilayah = ?, nama = ?, deskripsi = ?, alamat_surel = ?, nomor_telepon = ?,
    detail_alamat = ?, gambar = ?, tipe = ?, zona_menit = ? WHERE ni = ? AND ni_akun = ?`)
    .run(t.ni_wilayah, t.nama, t.deskripsi, t.alamat_surel, t.nomor_telepon, t.detail_alamat, t.gambar, t.tipe, t.zona_menit, ni, niAkun);
}
