// Accounts: sign-in (password or one-time web key), sign-out, the login
// cookies, and the product administrator with its hashed PIN.

import { NAMA_PRODUK } from "@tendara/contract";
import type { Db } from "../db";
import { ok, kosong, tolak, Tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { akunSendiri } from "../milik";
import { cocokSandi, hashPengalih, hashSandi, sha256, tokenAcak } from "../sandi";
import { catatGagal, cekTerkunci, hapusCatatan, periksaPinBaru } from "./pin";

const ATRIBUT_KUKI = "Path=/; HttpOnly; SameSite=Strict";

function bacaKuki(kepala: string | undefined): Map<string, string> {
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
  const baris = db.prepare("SELECT ni_akun, hash_kots, kadaluwarsa FROM login WHERE hash_koak = ?").get(sha256(koak)) as
    | { ni_akun: string; hash_kots: string; kadaluwarsa: number } | undefined;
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
  db.prepare("DELETE FROM kunci_masuk WHERE kadaluwarsa <= ?").run(sekarang);
  db.prepare("INSERT INTO kunci_masuk (hash, ni_akun, kadaluwarsa) VALUES (?, ?, ?)").run(sha256(kunci), niAkun, sekarang + masaDetik * 1000);
  return kunci;
}

interface BarisAkun { ni: string; nama_akun: string; alamat_surel: string; sandi_hash: string }

export type HasilKredensial = { ok: true; akun: BarisAkun } | { ok: false; niAkun: string | null };

/** Looks an account up by name or e-mail and checks the password. */
export async function periksaKredensial(db: Db, nama: string, sandi: string): Promise<HasilKredensial> {
  const baris = db.prepare("SELECT * FROM akun WHERE nama_akun = ? OR alamat_surel = ?").get(nama.trim(), nama.trim()) as BarisAkun | undefined;
  if (!baris) {
    await cocokSandi(sandi, await hashPengalih());
    return { ok: false, niAkun: null };
  }
  return (await cocokSandi(sandi, baris.sandi_hash)) ? { ok: true, akun: baris } : { ok: false, niAkun: baris.ni };
}

const masukAkun: Penangan<"/modul/akun/masuk-akun"> = async (m, k) => {
  if (m.layanan.toLowerCase() !== NAMA_PRODUK.toLowerCase()) return tolak("Layanan tidak dikenal");
  const sekarang = k.jam();
  let akun: BarisAkun | undefined;
  if (m["kunci-masuk"] !== null) {
    const hash = sha256(m["kunci-masuk"]);
    const kunci = k.db.prepare("SELECT ni_akun, kadaluwarsa FROM kunci_masuk WHERE hash = ?").get(hash) as { ni_akun: string; kadaluwarsa: number } | undefined;
    // One-time: the key is spent whatever happens next.
    k.db.prepare("DELETE FROM kunci_masuk WHERE hash = ?").run(hash);
    if (!kunci || kunci.kadaluwarsa <= sekarang) return tolak("Kunci masuk tidak valid atau sudah kedaluwarsa");
    akun = k.db.prepare("SELECT * FROM akun WHERE ni = ?").get(kunci.ni_akun) as BarisAkun | undefined;
    if (!akun) return kosong();
  } else {
    const hasil = await periksaKredensial(k.db, m["nama-akun-atau-alamat-surel"], m["kata-sandi"]);
    if (!hasil.ok && hasil.niAkun === null) return kosong();
    const kunciCatatan = `masuk|${hasil.ok ? hasil.akun.ni : hasil.niAkun}`;
    cekTerkunci(k, kunciCatatan, "masuk");
    if (!hasil.ok) {
      catatGagal(k, kunciCatatan, k.setelan.batasGagalMasuk, "masuk");
      return tolak("Kata sandi salah");
    }
    hapusCatatan(k, kunciCatatan);
    akun = hasil.akun;
  }
  const koak = tokenAcak();
  const kots = tokenAcak();
  const masa = k.setelan.masaLoginDetik;
  k.db.prepare("DELETE FROM login WHERE kadaluwarsa <= ?").run(sekarang);
  k.db.prepare("INSERT INTO login (hash_koak, hash_kots, ni_akun, kadaluwarsa) VALUES (?, ?, ?, ?)")
    .run(sha256(koak), sha256(kots), akun.ni, sekarang + masa * 1000);
  return {
    ...ok([{ ni: akun.ni, "nama-akun": akun.nama_akun, "alamat-surel": akun.alamat_surel }]),
    kuki: [`_koak=${koak}; Max-Age=${masa}; ${ATRIBUT_KUKI}`, `_kots=${kots}; Max-Age=${masa}; ${ATRIBUT_KUKI}`],
  };
};

// 200 rather than 204: the relay drops a 204's headers, and with them the
// expired cookies, which would leave the login on the client's disk.
const keluarAkun: Penangan<"/modul/akun/keluar-akun"> = (_m, k) => {
  const koak = bacaKuki(k.kuki).get("_koak");
  if (koak) k.db.prepare("DELETE FROM login WHERE hash_koak = ?").run(sha256(koak));
  return { ...ok(null), kuki: kukiKedaluwarsa() };
};

const cekAdminProduk: Penangan<"/modul/akun/cek-admin-produk"> = (m, k) => {
  akunSendiri(k, m.ni);
  const baris = k.db.prepare("SELECT nama_pengguna FROM admin_produk WHERE ni_akun = ? AND produk = ?").get(k.niAkun, m["admin-produk"]) as
    | { nama_pengguna: string } | undefined;
  return baris ? ok([{ "nama-pengguna": baris.nama_pengguna }]) : kosong();
};

const unggahAdminProduk: Penangan<"/modul/akun/unggah-admin-produk-terbaru"> = async (m, k) => {
  akunSendiri(k, m.ni);
  const nama = m["nama-pengguna"].trim();
  if (!nama) return tolak("Nama pengguna tidak boleh kosong");
  if (m["admin-produk"].trim() === "") throw new Tolak("Produk tidak valid");
  const pinHash = await hashSandi(periksaPinBaru(m.pin));
  k.db.prepare(`INSERT INTO admin_produk (ni_akun, produk, nama_pengguna, pin_hash) VALUES (?, ?, ?, ?)
    ON CONFLICT (ni_akun, produk) DO UPDATE SET nama_pengguna = excluded.nama_pengguna, pin_hash = excluded.pin_hash`)
    .run(k.niAkun, m["admin-produk"], nama, pinHash);
  return ok([{ ni: k.niAkun, "nama-pengguna": nama }]);
};

export const PENANGAN_AKUN = {
  "/modul/akun/masuk-akun": masukAkun,
  "/modul/akun/keluar-akun": keluarAkun,
  "/modul/akun/cek-admin-produk": cekAdminProduk,
  "/modul/akun/unggah-admin-produk-terbaru": unggahAdminProduk,
} satisfies SebagianPenangan;
