// The replies of requests sent with an Idempotency-Key, per account, so a repeat is answered
// from here instead of being carried out again.

import type { Db } from "../db";
import { sql } from "./dasar";

export interface BalasanTersimpan {
  alamat: string;
  hash_badan: string;
  status: number;
  /** The 200 body as JSON text; null for 204. */
  body: string | null;
}

export function bacaKunci(db: Db, niAkun: string, kunci: string): BalasanTersimpan | undefined {
  return sql(db, "SELECT alamat, hash_badan, status, body FROM kunci_idempotensi WHERE ni_akun = ? AND kunci = ?")
    .get(niAkun, kunci) as BalasanTersimpan | undefined;
}

export function simpanKunci(db: Db, niAkun: string, kunci: string, b: BalasanTersimpan, dibuat: number): void {
  sql(db, "INSERT INTO kunci_idempotensi (ni_akun, kunci, alamat, hash_badan, status, body, dibuat) VALUES (?, ?, ?, ?, ?, ?, ?)")
    .run(niAkun, kunci, b.alamat, b.hash_badan, b.status, b.body, dibuat);
}

/** Forgets the keys made before `batas` (epoch ms). */
export function buangKunciLama(db: Db, batas: number): void {
  sql(db, "DELETE FROM kunci_idempotensi WHERE dibuat < ?").run(batas);
}
