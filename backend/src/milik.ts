// Ownership checks: every record is reached through a location that belongs
// to the signed-in account, and stock and sales go into an open session of it.

import { Tolak, PESAN_TEMPAT_TIDAK_DITEMUKAN, type Konteks } from "./konteks";
import { sesiTerbukaDi, type BarisSesi } from "./rekaman/sesi";
import { tempatAkun, type BarisTempat } from "./rekaman/tempat-usaha";

export function tempatMilik(k: Konteks, niTempat: string): BarisTempat {
  const baris = tempatAkun(k.db, k.niAkun, niTempat);
  if (!baris) throw new Tolak(PESAN_TEMPAT_TIDAK_DITEMUKAN);
  return baris;
}

export function akunSendiri(k: Konteks, ni: string): void {
  if (ni !== k.niAkun) throw new Tolak("Akun tidak valid");
}

/** An open session of this location, or a refusal. */
export function sesiTerbuka(k: Konteks, niSesi: string, niTempat: string): BarisSesi {
  const s = sesiTerbukaDi(k.db, niTempat, niSesi);
  if (!s) throw new Tolak("Sesi tidak valid");
  return s;
}
