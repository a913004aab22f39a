// The main screen's views: one per position of the navigation table that shows something. The
// list tabs come from their own table (TAB_DAFTAR: download route, editor, texts), one row each.
import type { JSX } from "solid-js";
import { adalahPosisi, type PosisiTampilan } from "../../dasar/posisi";
import TampilanAnalisis from "./analisis/TampilanAnalisis";
import DaftarManajemen from "./daftar/DaftarManajemen";
import { TAB_DAFTAR, type PosisiDaftar } from "./daftar/daftar-manajemen";
import TampilanTransaksiStok from "./daftar/TampilanTransaksiStok";
import TampilanInformasi from "./informasi/TampilanInformasi";
import KalenderJadwal from "./jadwal/KalenderJadwal";
import TampilanKasir from "./kasir/TampilanKasir";
import { namaSapaan, posisiKeluar } from "./navigasi";
import TampilanPengaturan from "./pengaturan/TampilanPengaturan";
import TampilanRingkasan from "./ringkasan/TampilanRingkasan";

/** What a view may read from the main screen; read lazily, so the views follow changes. */
export interface KonteksTampilan {
  readonly niTempatUsaha: string;
  readonly pengguna: { tipe: string; "nama-pengguna": string };
  /** Whether the backend answers the connection probe (the header's indicator). */
  readonly koneksi: boolean;
  /** The business location's name, once it has come ("" until then). */
  readonly namaTempatUsaha: string;
}

export type Tampilan = (k: KonteksTampilan) => JSX.Element;

// One function per tab, so moving between two tabs builds the new one afresh.
const tabDaftar = (posisi: PosisiDaftar): Tampilan => (k) => <DaftarManajemen posisi={posisi} ni-tempat-usaha={k.niTempatUsaha} />;
const TAMPILAN_DAFTAR = Object.fromEntries((Object.keys(TAB_DAFTAR) as PosisiDaftar[]).map((p) => [p, tabDaftar(p)])) as Record<PosisiDaftar, Tampilan>;

/** Every position but the two ways out, with its view; a position missing here does not compile. */
export const TAMPILAN: Record<PosisiTampilan, Tampilan> = {
  Kasir: (k) => <TampilanKasir ni-tempat-usaha={k.niTempatUsaha} koneksi={k.koneksi} nama-toko={k.namaTempatUsaha} />,
  "Transaksi|Ringkasan": (k) => <TampilanRingkasan ni-tempat-usaha={k.niTempatUsaha} nama-pengguna={namaSapaan(k.pengguna)} />,
  "Transaksi|Analisis": () => <TampilanAnalisis />,
  ...TAMPILAN_DAFTAR,
  "Persediaan|Transaksi Stok": (k) => <TampilanTransaksiStok ni-tempat-usaha={k.niTempatUsaha} />,
  "Pegawai|Jadwal": (k) => <KalenderJadwal ni-tempat-usaha={k.niTempatUsaha} />,
  Pengaturan: (k) => <TampilanPengaturan ni-tempat-usaha={k.niTempatUsaha} tipe-pengguna={k.pengguna.tipe} />,
  Informasi: () => <TampilanInformasi />,
};

/** The view of a position (a stored one may be anything); none for an unknown position or a way out. */
export function tampilanPosisi(posisi: string): Tampilan | undefined {
  return adalahPosisi(posisi) && !posisiKeluar(posisi) ? TAMPILAN[posisi] : undefined;
}
