// Ownership checks: every record is reached through a location that belongs
// to the signed-in account.

import { Tolak, PESAN_TEMPAT_TIDAK_DITEMUKAN, type Konteks } from "./konteks";

export interface BarisTempat {
  ni: string; ni_akun: string; ni_wilayah: string; nama: string; deskripsi: string | null;
  alamat_surel: string; nomor_telepon: string | null; detail_alamat: string | null;
  gambar: string | null; tipe: string; zona_menit: number; dibuat: number;
}

export function tempatMilik(k: Konteks, niTempat: string): BarisTempat {
  const baris = k.db.prepare("SELECT * FROM tempat_usaha WHERE ni = ? AND ni_akun = ?").get(niTempat, k.niAkun) as BarisTempat | undefined;
  if (!baris) throw new Tolak(PESAN_TEMPAT_TIDAK_DITEMUKAN);
  return baris;
}

export function akunSendiri(k: Konteks, ni: string): void {
  if (ni !== k.niAkun) throw new Tolak("Akun tidak valid");
}
