// The cashier feature tour's shared state and the operations other screens call: the shell loads
// it, the information screen starts it, the editors report saves, and the main screen registers
// its navigation. Every step change goes to `TurKasir` at once, so a restart resumes there.
import { createSignal } from "solid-js";
import { POSISI_AWAL } from "../dasar/posisi";
import { bacaPenyimpanan, tulisPenyimpanan } from "../penyimpanan";

/** The tour's steps, in order: a step's number is its position here plus one. */
export const LANGKAH_TUR = [
  "buat-produk",
  "lihat-produk-di-kasir",
  "buat-kategori",
  "atur-kategori-di-produk",
  "lihat-kategori-di-kasir",
  "buat-varian",
  "atur-varian-di-produk",
  "lihat-varian-di-kasir",
] as const;

export type LangkahTur = (typeof LANGKAH_TUR)[number];
export type KeadaanTur = LangkahTur | "selesai" | null;

/** Where the product editor stands while a category or variant is being attached. */
export type SubLangkahEditProduk = "pilih" | "simpan";

/** A step, "selesai" for a finished tour, or null for anything else (no tour). */
export function bacaLangkah(teks: string): KeadaanTur {
  return teks === "selesai" || (LANGKAH_TUR as readonly string[]).includes(teks) ? (teks as LangkahTur | "selesai") : null;
}

/** The step that is running, or null when there is none (not started, or finished). */
export function langkahBerjalan(l: KeadaanTur): LangkahTur | null {
  return l === null || l === "selesai" ? null : l;
}

/** 1 to 8. */
export function nomorLangkah(l: LangkahTur): number {
  return LANGKAH_TUR.indexOf(l) + 1;
}

const [langkah, setLangkah] = createSignal<KeadaanTur>(null);
const [siap, setSiap] = createSignal(false);
const [posisi, setPosisi] = createSignal<string>(POSISI_AWAL);
const [batangTerbuka, setBatangTerbuka] = createSignal(false);
const [subLangkah, setSubLangkah] = createSignal<SubLangkahEditProduk>("pilih");
let aturPosisiUtama: ((posisi: string) => void) | null = null;

/** The current step, "selesai" for a finished tour, or null for none. */
export const langkahTur = langkah;
/** True once the stored step has been read at start-up. */
export const siapTur = siap;
/** The main screen's navigation position as it last registered. */
export const posisiNavigasiTur = posisi;
/** Whether the main screen's navigation bar is open. */
export const batangNavigasiTerbukaTur = batangTerbuka;
/** The product editor's sub-step, as the tour reads it. */
export const subLangkahEditProduk = subLangkah;

// Writes in the order the changes happened: two quick steps must not land on disk the other way round.
let antrean: Promise<void> = Promise.resolve();

function tulis(catatan: Parameters<typeof tulisPenyimpanan>[0]): Promise<void> {
  antrean = antrean.then(() => tulisPenyimpanan(catatan)).catch((e: unknown) => console.error(e));
  return antrean;
}

function pindahKe(l: LangkahTur | "selesai"): Promise<void> {
  setLangkah(l);
  return tulis([{ kunci: "TurKasir", nilai: l }]);
}

/** Start-up: the stored step, or no tour for anything that is not a step or "selesai". */
export async function muatTur(): Promise<void> {
  try {
    setLangkah(bacaLangkah(await bacaPenyimpanan({ kunci: "TurKasir" })));
  } finally {
    setSiap(true);
  }
}

/** From the information screen: the first step, on the cashier view. */
export async function mulaiTur(): Promise<void> {
  setSubLangkah("pilih");
  setLangkah("buat-produk");
  setPosisi(POSISI_AWAL);
  const tulisan = tulis([
    { kunci: "TurKasir", nilai: "buat-produk" },
    { kunci: "PosisiNavigasi", nilai: POSISI_AWAL },
  ]);
  aturPosisiUtama?.(POSISI_AWAL);
  await tulisan;
}

/** Skip, "Lewati" or the last "Selesai". */
export function selesaikanTur(): Promise<void> {
  setSubLangkah("pilih");
  return pindahKe("selesai");
}

/** The card's "Lanjut": only ever forward, and only from a running step. */
export async function lanjutkanTur(ke: LangkahTur): Promise<void> {
  const l = langkahBerjalan(langkah());
  if (l === null || nomorLangkah(ke) <= nomorLangkah(l)) return;
  await pindahKe(ke);
}

/** Where a product save moves the tour from `l`, or null when it stays. */
export function setelahProdukDisimpan(l: KeadaanTur, punya: { punyaKategori: boolean; punyaVarian: boolean }): LangkahTur | null {
  if (l === "buat-produk") return "lihat-produk-di-kasir";
  if (l === "atur-kategori-di-produk" && punya.punyaKategori) return "lihat-kategori-di-kasir";
  if (l === "atur-varian-di-produk" && punya.punyaVarian) return "lihat-varian-di-kasir";
  return null;
}

async function majuDari(dari: LangkahTur, ke: LangkahTur): Promise<boolean> {
  if (langkah() !== dari) return false;
  await pindahKe(ke);
  return true;
}

/** After a product was saved, with what it now has; answers whether the tour moved on. */
export async function produkDisimpan(punya: { punyaKategori: boolean; punyaVarian: boolean }): Promise<boolean> {
  const dari = langkah();
  const ke = setelahProdukDisimpan(dari, punya);
  return ke !== null && majuDari(dari as LangkahTur, ke);
}

/** After a category was saved; answers whether the tour moved on. */
export function kategoriDisimpan(): Promise<boolean> {
  return majuDari("buat-kategori", "atur-kategori-di-produk");
}

/** After a variant was saved; answers whether the tour moved on. */
export function varianDisimpan(): Promise<boolean> {
  return majuDari("buat-varian", "atur-varian-di-produk");
}

/** The product editor keeps its sub-step up to date through this. */
export function aturSubLangkahEditProduk(s: SubLangkahEditProduk): void {
  setSubLangkah(s);
}

export interface PendaftaranUtama {
  posisi: string;
  batangNavigasiTerbuka: boolean;
  /** Moves the main screen to a position (the tour's start uses it). */
  aturPosisi: (posisi: string) => void;
}

/** The main screen, whenever its position, its navigation bar or the tour's ready flag changes. */
export function daftarkanLayarUtama(d: PendaftaranUtama): void {
  setPosisi(d.posisi);
  setBatangTerbuka(d.batangNavigasiTerbuka);
  aturPosisiUtama = d.aturPosisi;
}

/** The main screen withdraws its registration (before registering again, or when it closes). */
export function lepasLayarUtama(): void {
  setBatangTerbuka(false);
  aturPosisiUtama = null;
}
