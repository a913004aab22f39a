// Sales kept while the backend was out of reach: one file each in "antrean", sent in order
// later under their own key; a sale the backend refuses with a text moves to "ditolak".
import type { TransaksiProduk } from "@tendara/contract";
import { createSignal } from "solid-js";
import { bacaSimpanan, daftarSimpanan, hapusSimpanan, permintaanRinci, tulisSimpanan } from "../../../penyimpanan";
import type { BarisStok } from "./etalase";
import { bacaHasilUnggah } from "./kasir.data";

/** One unsent sale: the body as it would have been uploaded, and what the till worked out. */
export interface EntriAntrean {
  /** When it was sold, ms since the epoch. */
  waktu: number;
  kunci: string;
  "ni-sesi": string;
  badan: TransaksiProduk;
  total: number;
  diterima: number;
  kembalian: number;
}

/** A sale the backend refused, with its text: kept for the shop to look at. */
export type EntriDitolak = EntriAntrean & { alasan: string };

const [jumlah, setJumlah] = createSignal(0);
/** How many sales are waiting to be sent, as the header shows it. */
export const jumlahBelumTerkirim = jumlah;

const [ditolak, setDitolak] = createSignal(0);
/** How many refused sales are kept for the shop to look at, as the header shows it. */
export const jumlahDitolak = ditolak;

export async function perbaruiJumlahDitolak(): Promise<number> {
  const n = (await daftarSimpanan("ditolak")).length;
  setDitolak(n);
  return n;
}

/** What an unsent sale took from one location's stock. */
interface TerjualTertunda {
  "ni-tempat-usaha": string;
  baris: BarisStok[];
}

/** What a queued body took from the stock; a file not of this shape (another version's) takes nothing. */
function terjualDari(badan: TransaksiProduk): TerjualTertunda {
  const detail: unknown = badan["detail-transaksi"];
  return {
    "ni-tempat-usaha": badan["ni-tempat-usaha"],
    baris: Array.isArray(detail)
      ? (detail as TransaksiProduk["detail-transaksi"]).map((d) => ({ ni: d.ni, jumlah: d.jumlah, varian: Array.isArray(d.varian) ? d.varian.map((ni) => ({ ni })) : [] }))
      : [],
  };
}

// The lines of every queued sale by file name, read from disk once: the backend's stock figures
// do not count them until they are sent, a restart included.
const [terjual, setTerjual] = createSignal<ReadonlyMap<string, TerjualTertunda>>(new Map());

/** The lines of the unsent sales of one location, to take off the downloaded stock figures. */
export function terjualBelumTerkirim(niTempatUsaha: string): BarisStok[] {
  const hasil: BarisStok[] = [];
  for (const t of terjual().values()) if (t["ni-tempat-usaha"] === niTempatUsaha) hasil.push(...t.baris);
  return hasil;
}

function lupakanTerjual(nama: string): void {
  setTerjual((m) => {
    const baru = new Map(m);
    baru.delete(nama);
    return baru;
  });
}

export async function perbaruiJumlahAntrean(): Promise<number> {
  const nama = await daftarSimpanan("antrean");
  const lama = terjual();
  const baru = new Map<string, TerjualTertunda>();
  for (const n of nama) {
    let t = lama.get(n);
    if (!t) {
      const isi = await bacaSimpanan("antrean", n).catch((e: unknown) => (console.error(e), null));
      try {
        if (isi !== null) t = terjualDari((JSON.parse(isi) as EntriAntrean).badan);
      } catch (e) {
        console.error(e);
      }
    }
    if (t) baru.set(n, t);
  }
  setTerjual(baru);
  setJumlah(nama.length);
  await perbaruiJumlahDitolak();
  return nama.length;
}

let waktuTerakhir = 0;

/** File names sort as the sales were made: the time, zero-padded, comes first. */
export function namaEntri(waktu: number, kunci: string): string {
  return `${String(waktu).padStart(15, "0")}-${kunci}.json`;
}

/** Writes the sale to the queue; answers once it is on disk. */
export async function simpanKeAntrean(e: EntriAntrean): Promise<void> {
  // Two sales within one millisecond still keep their order.
  const urutan = Math.max(e.waktu, waktuTerakhir + 1);
  waktuTerakhir = urutan;
  const nama = namaEntri(urutan, e.kunci);
  await tulisSimpanan("antrean", nama, JSON.stringify(e));
  setTerjual((m) => new Map(m).set(nama, terjualDari(e.badan)));
  await perbaruiJumlahAntrean();
}

async function kirimSemua(): Promise<void> {
  for (const nama of await daftarSimpanan("antrean")) {
    const isi = await bacaSimpanan("antrean", nama);
    if (isi === null) continue;
    const e = JSON.parse(isi) as EntriAntrean;
    const r = await permintaanRinci({ alamat: "/tendara/utama/unggah-transaksi-produk", muatan: e.badan }, e.kunci);
    if ("berhasil" in bacaHasilUnggah(r.hasil, r.gagal)) {
      await hapusSimpanan("antrean", nama);
    } else if (r.gagal === null && typeof r.hasil === "string") {
      // Refused with a text: kept with it before it leaves the queue, never dropped.
      const ditolak: EntriDitolak = { ...e, alasan: r.hasil };
      await tulisSimpanan("ditolak", nama, JSON.stringify(ditolak));
      await hapusSimpanan("antrean", nama);
    } else {
      // Out of reach again, or an answer that is neither: the rest waits, in order, for the next try.
      break;
    }
    lupakanTerjual(nama);
    setJumlah((n) => Math.max(0, n - 1));
  }
}

let berjalan: Promise<void> | null = null;

/** Sends the queue in order; a call while a run is on its way joins it. */
export function kirimAntrean(): Promise<void> {
  berjalan ??= kirimSemua()
    .catch((e: unknown) => console.error(e))
    .then(() => perbaruiJumlahAntrean())
    .then(
      () => undefined,
      (e: unknown) => console.error(e),
    )
    .finally(() => (berjalan = null));
  return berjalan;
}

/** A kept refused sale and the file it is kept in. */
export type DitolakTersimpan = EntriDitolak & { nama: string };

/** The refused sales, oldest first. */
export async function daftarDitolak(): Promise<DitolakTersimpan[]> {
  const hasil: DitolakTersimpan[] = [];
  for (const nama of await daftarSimpanan("ditolak")) {
    const isi = await bacaSimpanan("ditolak", nama);
    if (isi !== null) hasil.push({ ...(JSON.parse(isi) as EntriDitolak), nama });
  }
  return hasil;
}

/** Removes one refused sale, once the cashier has seen it and said so. */
export async function hapusDitolak(nama: string): Promise<void> {
  await hapusSimpanan("ditolak", nama);
  await perbaruiJumlahDitolak();
}
