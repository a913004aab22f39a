// Requests sent with an Idempotency-Key: the first is carried out and its reply kept per
// account for 48 hours; a repeat with the same body gets that reply again and changes
// nothing, a repeat with another body is refused.

import { createHash } from "node:crypto";
import type { Jawaban, Konteks } from "./konteks";
import { tolak } from "./konteks";
import { bacaKunci, buangKunciLama, simpanKunci } from "./rekaman/kunci-idempotensi";

export const MASA_KUNCI_MS = 48 * 3_600_000;
export const PESAN_KUNCI_DIPAKAI = "Kunci transaksi sudah dipakai";

/** The key of a request, or null when it carries none that fits (it is then handled as before). */
export function kunciDariKepala(nilai: string | string[] | undefined): string | null {
  return typeof nilai === "string" && /^[A-Za-z0-9-]{16,64}$/.test(nilai) ? nilai : null;
}

/** Requests whose key is being handled right now, so that a repeat arriving meanwhile waits for it. */
export type KunciBerjalan = Map<string, Promise<unknown>>;

export async function jawabSekali(
  alamat: string,
  muatan: unknown,
  kunci: string,
  k: Konteks,
  berjalan: KunciBerjalan,
  jalankan: () => Jawaban | Promise<Jawaban>,
): Promise<Jawaban> {
  const id = `${k.niAkun}\n${kunci}`;
  for (let lain = berjalan.get(id); lain; lain = berjalan.get(id)) await lain.catch(() => undefined);

  // The body as parsed, so white space does not make a repeat look like another request.
  const hash = createHash("sha256").update(`${alamat}\n${JSON.stringify(muatan ?? null)}`).digest("hex");
  buangKunciLama(k.db, k.jam() - MASA_KUNCI_MS);
  const lama = bacaKunci(k.db, k.niAkun, kunci);
  if (lama) {
    if (lama.alamat !== alamat || lama.hash_badan !== hash) return tolak(PESAN_KUNCI_DIPAKAI);
    return lama.status === 204 ? { status: 204 } : { status: 200, body: JSON.parse(lama.body ?? "null") };
  }

  // Only what was carried out is kept: a refusal (422) or a failure recorded nothing, so the
  // same key may try again.
  const simpan = (j: Jawaban) => {
    if (j.status === 204) simpanKunci(k.db, k.niAkun, kunci, { alamat, hash_badan: hash, status: 204, body: null }, k.jam());
    else if (j.status === 200 && "body" in j) {
      simpanKunci(k.db, k.niAkun, kunci, { alamat, hash_badan: hash, status: 200, body: JSON.stringify(j.body) }, k.jam());
    }
  };
  const janji = (async () => {
    let hasil: Jawaban | Promise<Jawaban> | undefined;
    // A handler that answers at once records and keeps its key in one transaction: a crash
    // in between cannot leave a sale recorded without its key.
    k.db.transaction(() => {
      hasil = jalankan();
      if (!(hasil instanceof Promise)) simpan(hasil);
    })();
    if (hasil instanceof Promise) {
      const j = await hasil;
      simpan(j);
      return j;
    }
    return hasil as Jawaban;
  })();
  berjalan.set(id, janji);
  try {
    return await janji;
  } finally {
    berjalan.delete(id);
  }
}
