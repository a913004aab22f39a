// Stored pictures: PNG bytes per account under a generated name.

import type { Db } from "../db";
import { sql } from "./dasar";

export function mediaMilikAkun(db: Db, niAkun: string, nama: string): boolean {
  return sql(db, "SELECT 1 FROM media WHERE nama = ? AND ni_akun = ?").get(nama, niAkun) !== undefined;
}

export function tambahMedia(db: Db, m: { nama: string; niAkun: string; png: Buffer; lebar: number; tinggi: number }): void {
  sql(db, "INSERT INTO media (nama, ni_akun, png, lebar, tinggi) VALUES (?, ?, ?, ?, ?)").run(m.nama, m.niAkun, m.png, m.lebar, m.tinggi);
}

export function media(db: Db, nama: string) {
  return sql(db, "SELECT png, lebar, tinggi FROM media WHERE nama = ?").get(nama) as { png: Buffer; lebar: number; tinggi: number } | undefined;
}
