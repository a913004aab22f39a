// PIN rules and the verification with lockout. Any wrong name or PIN gets
// the same refusal, and a user is locked out after repeated failures.

import { NAMA_PRODUK } from "@tendara/contract";
import { Tolak, type Konteks } from "./konteks";
import { tempatMilik } from "./milik";
import { adminProduk } from "./rekaman/akun";
import { pegawaiDenganPin } from "./rekaman/pegawai";
import { bacaPercobaan, hapusPercobaan, simpanPercobaan } from "./rekaman/percobaan";
import { cocokSandi, hashPengalih } from "./sandi";

export const PESAN_PIN_SALAH = "Nama pengguna atau PIN salah";

export function periksaPinBaru(pin: string): string {
  if (pin === "") throw new Tolak("Pin tidak boleh kosong");
  if (!/^[0-9]{4,6}$/.test(pin)) throw new Tolak("PIN harus terdiri dari 4 sampai 6 angka");
  return pin;
}

export interface PenggunaTerverifikasi { ni: string; "nama-pengguna": string; tipe: string }

export async function verifikasiPin(
  k: Konteks,
  m: { ni: string; "ni-tempat-usaha": string; "nama-pengguna": string; pin: string; tipe: "Kasir" | "Admin" },
): Promise<PenggunaTerverifikasi> {
  const tempat = tempatMilik(k, m["ni-tempat-usaha"]);
  if (m.pin === "") throw new Tolak("Pin tidak boleh kosong");
  const kunci = `${tempat.ni}|${m.tipe}|${m.ni}`;
  cekTerkunci(k, kunci, "PIN");

  let sasaran: { ni: string; nama: string; hash: string; tipe: string } | undefined;
  if (m.tipe === "Admin") {
    if (m.ni === k.niAkun) {
      const a = adminProduk(k.db, k.niAkun, NAMA_PRODUK);
      if (a) sasaran = { ni: k.niAkun, nama: a.nama_pengguna, hash: a.pin_hash, tipe: "Admin" };
    }
  } else {
    const p = pegawaiDenganPin(k.db, tempat.ni, m.ni);
    if (p) sasaran = { ni: p.ni, nama: p.nama_pengguna, hash: p.pin_hash, tipe: p.tipe };
  }
  const namaCocok = sasaran !== undefined && sasaran.nama.trim().toLowerCase() === m["nama-pengguna"].trim().toLowerCase();
  const pinCocok = await cocokSandi(m.pin, sasaran?.hash ?? (await hashPengalih()));
  if (sasaran && namaCocok && pinCocok) {
    hapusCatatan(k, kunci);
    return { ni: sasaran.ni, "nama-pengguna": sasaran.nama, tipe: sasaran.tipe };
  }
  catatGagal(k, kunci, k.setelan.batasGagalPin, "PIN");
  throw new Tolak(PESAN_PIN_SALAH);
}

// Failure counting shared by PINs and password sign-in.

function pesanTerkunci(sisaMs: number, apa: string): string {
  const menit = Math.max(1, Math.ceil(sisaMs / 60_000));
  return `Terlalu banyak percobaan ${apa} yang salah. Silakan coba lagi dalam ${menit} menit`;
}

export function cekTerkunci(k: Konteks, kunci: string, apa: string): void {
  const c = bacaPercobaan(k.db, kunci);
  if (c && c.terkunci_sampai > k.jam()) throw new Tolak(pesanTerkunci(c.terkunci_sampai - k.jam(), apa));
}

export function hapusCatatan(k: Konteks, kunci: string): void {
  hapusPercobaan(k.db, kunci);
}

/** Counts a failure; the one that reaches the limit starts the lockout and is refused as locked. */
export function catatGagal(k: Konteks, kunci: string, batas: number, apa: string): void {
  const sekarang = k.jam();
  const c = bacaPercobaan(k.db, kunci);
  const gagal = (c && c.terkunci_sampai === 0 ? c.gagal : 0) + 1;
  if (gagal >= batas) {
    const sampai = sekarang + k.setelan.lamaKunciPinDetik * 1000;
    simpanPercobaan(k.db, kunci, 0, sampai);
    throw new Tolak(pesanTerkunci(sampai - sekarang, apa));
  }
  simpanPercobaan(k.db, kunci, gagal, 0);
}
