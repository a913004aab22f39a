// Logins: the cookies `_koak` and `_kots`, one-time web sign-in keys and the
// password check. The server, the web sign-in page and the account routes share them.

import type { Db } from "./db";
import { akunDariNama, loginDariHash, tambahKunciMasuk, type BarisAkun } from "./rekaman/akun";
import { cocokSandi, hashPengalih, sha256, tokenAcak } from "./sandi";

export const ATRIBUT_KUKI = "Path=/; HttpOnly; SameSite=Strict";

export function bacaKuki(kepala: string | undefined): Map<string, string> {
  const hasil = new Map<string, string>();
  for (const bagian of (kepala ?? "").split(";")) {
    const i = bagian.indexOf("=");
    if (i <= 0) continue;
    const nama = bagian.slice(0, i).trim();
    if (!hasil.has(nama)) hasil.set(nama, bagian.slice(i + 1).trim());
  }
  return hasil;
}

/** The account of a valid login, or null. `_kots`, when sent, must belong to the same login. */
export function loginDariKuki(db: Db, kepala: string | undefined, sekarang: number): string | null {
  const kuki = bacaKuki(kepala);
  const koak = kuki.get("_koak");
  if (!koak) return null;
  const baris = loginDariHash(db, sha256(koak));
  if (!baris || baris.kadaluwarsa <= sekarang) return null;
  const kots = kuki.get("_kots");
  if (kots !== undefined && sha256(kots) !== baris.hash_kots) return null;
  return baris.ni_akun;
}

export function kukiKedaluwarsa(): string[] {
  return [`_koak=; Max-Age=0; ${ATRIBUT_KUKI}`, `_kots=; Max-Age=0; ${ATRIBUT_KUKI}`];
}

export function buatKunciMasuk(db: Db, niAkun: string, sekarang: number, masaDetik: number): string {
  const kunci = tokenAcak(24);
  tambahKunciMasuk(db, sha256(kunci), niAkun, sekarang + masaDetik * 1000, sekarang);
  return kunci;
}

export type HasilKredensial = { ok: true; akun: BarisAkun } | { ok: false; niAkun: string | null };

/** Looks an account up by name or e-mail and checks the password. */
export async function periksaKredensial(db: Db, nama: string, sandi: string): Promise<HasilKredensial> {
  const baris = akunDariNama(db, nama.trim());
  if (!baris) {
    await cocokSandi(sandi, await hashPengalih());
    return { ok: false, niAkun: null };
  }
  return (await cocokSandi(sandi, baris.sandi_hash)) ? { ok: true, akun: baris } : { ok: false, niAkun: baris.ni };
}
