// The order in progress on disk, so a crash, a kill or a reload does not lose it: the lines, the
// order form and a payment's key while its upload is unanswered.
import { bacaSimpanan, hapusSimpanan, tulisSimpanan } from "../../../penyimpanan";
import type { BarisPesanan } from "./etalase";
import type { KunciBayar } from "./kunci";
import { formAwal, type FormPesanan } from "./pesanan";

export interface Draf {
  "ni-sesi": string;
  "ni-tempat-usaha": string;
  baris: BarisPesanan[];
  form: FormPesanan;
  kunci: KunciBayar | null;
}

export const NAMA_DRAF = "pesanan.json";
/** At most one write per this many milliseconds. */
export const JEDA_DRAF_MS = 250;

/** A draft worth keeping: anything the cashier could lose. */
export function drafBerisi(d: Draf): boolean {
  return d.baris.length > 0 || d.kunci !== null || JSON.stringify(d.form) !== JSON.stringify(formAwal());
}

export interface PenyimpanDraf {
  /** The order changed: written within the pause (an empty order removes the file). */
  catat(d: Draf): void;
  /** Written now, before a payment leaves, so its key survives a kill right after. */
  tulisSekarang(d: Draf): Promise<void>;
  /** Removed now; a write still waiting is dropped. */
  hapus(): Promise<void>;
}

export interface IoDraf {
  tulis(isi: string): Promise<void>;
  hapus(): Promise<void>;
}

const ioSimpanan: IoDraf = {
  tulis: (isi) => tulisSimpanan("draf", NAMA_DRAF, isi),
  hapus: () => hapusSimpanan("draf", NAMA_DRAF),
};

export function buatPenyimpanDraf(io: IoDraf = ioSimpanan, jeda = JEDA_DRAF_MS): PenyimpanDraf {
  // undefined: nothing waiting; null: a removal waiting.
  let tertunda: string | null | undefined;
  let pewaktu: ReturnType<typeof setTimeout> | undefined;
  // One file operation at a time, in the order asked, so an older write never lands last.
  let rantai: Promise<void> = Promise.resolve();
  const antre = (f: () => Promise<void>) => (rantai = rantai.then(f).catch((e: unknown) => console.error(e)));
  const batal = () => {
    clearTimeout(pewaktu);
    pewaktu = undefined;
    tertunda = undefined;
  };
  return {
    catat(d) {
      tertunda = drafBerisi(d) ? JSON.stringify(d) : null;
      pewaktu ??= setTimeout(() => {
        pewaktu = undefined;
        const isi = tertunda;
        tertunda = undefined;
        if (isi === undefined) return;
        void antre(() => (isi === null ? io.hapus() : io.tulis(isi)));
      }, jeda);
    },
    tulisSekarang(d) {
      batal();
      const isi = JSON.stringify(d);
      return antre(() => io.tulis(isi));
    },
    hapus() {
      batal();
      return antre(() => io.hapus());
    },
  };
}

/** The stored draft when it belongs to this session and location; anything else is no draft. */
export function bacaDraf(isi: string | null, niSesi: string, niTempatUsaha: string): Draf | null {
  if (isi === null || niSesi === "") return null;
  let d: Partial<Draf>;
  try {
    d = JSON.parse(isi) as Partial<Draf>;
  } catch {
    return null;
  }
  if (d["ni-sesi"] !== niSesi || d["ni-tempat-usaha"] !== niTempatUsaha) return null;
  if (!Array.isArray(d.baris) || typeof d.form !== "object" || d.form === null) return null;
  return { "ni-sesi": niSesi, "ni-tempat-usaha": niTempatUsaha, baris: d.baris, form: { ...formAwal(), ...d.form }, kunci: d.kunci ?? null };
}

export const muatDraf = (): Promise<string | null> => bacaSimpanan("draf", NAMA_DRAF);
export const hapusDraf = (): Promise<void> => hapusSimpanan("draf", NAMA_DRAF);
