// The receipts this till printed lately, online or offline, kept so that one can be printed again:
// one file per receipt in the folder "struk", named by its time so that the names sort by age.
import { bacaSimpanan, daftarSimpanan, hapusSimpanan, tulisSimpanan } from "./simpanan";

/** How many receipts are kept; older ones are removed when a new one is saved. */
export const JUMLAH_STRUK_DISIMPAN = 20;

export interface CatatanStruk {
  /** The backend's number of the sale; null for a sale not recorded yet (offline). */
  nomor: string | null;
  /** Milliseconds since the epoch. */
  waktu: number;
  total: number;
  /** The receipt's bytes, as they went to the printer. */
  data: number[];
}

export interface EntriStruk extends CatatanStruk {
  /** The entry's file name. */
  nama: string;
}

const NAMA_STRUK = /^\d{15}-[0-9a-f]{8}\.json$/;

/** "000001765725000000-1a2b3c4d.json": the time padded so that byte order is time order. */
function namaBaru(waktu: number): string {
  const acak = crypto.getRandomValues(new Uint32Array(1))[0]!.toString(16).padStart(8, "0");
  return `${String(Math.max(0, Math.trunc(waktu))).padStart(15, "0")}-${acak}.json`;
}

function bacaCatatan(isi: string): CatatanStruk | null {
  let c: unknown;
  try {
    c = JSON.parse(isi);
  } catch {
    return null;
  }
  if (!c || typeof c !== "object") return null;
  const { nomor, waktu, total, data } = c as Record<string, unknown>;
  if (nomor !== null && typeof nomor !== "string") return null;
  if (typeof waktu !== "number" || !Number.isFinite(waktu) || typeof total !== "number" || !Number.isFinite(total)) return null;
  if (!Array.isArray(data) || !data.every((b) => Number.isInteger(b) && (b as number) >= 0 && (b as number) <= 255)) return null;
  return { nomor, waktu, total, data: data as number[] };
}

/** Keeps a printed receipt, then removes all but the newest twenty. */
export async function simpanStruk(e: CatatanStruk): Promise<void> {
  const catatan: CatatanStruk = { nomor: e.nomor, waktu: e.waktu, total: e.total, data: e.data };
  await tulisSimpanan("struk", namaBaru(e.waktu), JSON.stringify(catatan));
  const nama = (await daftarSimpanan("struk")).filter((n) => NAMA_STRUK.test(n));
  for (const lama of nama.slice(0, Math.max(0, nama.length - JUMLAH_STRUK_DISIMPAN))) {
    await hapusSimpanan("struk", lama);
  }
}

/** The kept receipts, newest first. An entry that cannot be read is skipped, not fatal. */
export async function daftarStruk(): Promise<EntriStruk[]> {
  const nama = (await daftarSimpanan("struk")).filter((n) => NAMA_STRUK.test(n));
  const terbaru = nama.slice(-JUMLAH_STRUK_DISIMPAN).reverse();
  const isi = await Promise.all(
    terbaru.map((n) =>
      bacaSimpanan("struk", n).catch((e: unknown) => {
        console.error(e);
        return null;
      }),
    ),
  );
  const hasil: EntriStruk[] = [];
  isi.forEach((teks, i) => {
    // Gone since the listing (a save removing old ones at the same time): nothing to show.
    if (teks === null) return;
    const c = bacaCatatan(teks);
    if (c === null) console.error(`struk tidak terbaca: ${terbaru[i]}`);
    else hasil.push({ ...c, nama: terbaru[i]! });
  });
  return hasil;
}
