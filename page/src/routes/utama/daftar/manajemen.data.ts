// The management tabs' downloads: each sends the location id alone, as a bare JSON string.
import type { GrupSubManajemen, ProdukRingkas } from "@tendara/contract";
import { permintaan, type Gagal, type HasilPermintaan } from "../../../penyimpanan";
import { TAB_DAFTAR, itemPegawai, type PosisiDaftar } from "./daftar-manajemen";

/** A record as the list tabs hand it to DaftarPilihan. */
export type ItemManajemen = { ni: string; nama: string } & Partial<Pick<GrupSubManajemen, "sub"> & Pick<ProdukRingkas, "gambar">> & { "nama-pengguna"?: string };

/** The list, null for no content, or a text (the failure marker or a backend message). */
export type HasilDaftar = ItemManajemen[] | null | string | Gagal;
export type HasilIkhtisar = HasilPermintaan<"/tendara/manajemen/unduh-transaksi-stok">;

/** The tab's records; employees become list items named by `nama-pengguna`. */
export async function unduhDaftar(posisi: PosisiDaftar, niTempatUsaha: string): Promise<HasilDaftar> {
  const { unduh } = TAB_DAFTAR[posisi];
  if (unduh === "/tendara/manajemen/unduh-pegawai") {
    const r = await permintaan({ alamat: unduh, muatan: niTempatUsaha });
    return Array.isArray(r) ? r.map(itemPegawai) : r;
  }
  return permintaan({ alamat: unduh, muatan: niTempatUsaha });
}

export const unduhIkhtisarStok = (niTempatUsaha: string): Promise<HasilIkhtisar> =>
  permintaan({ alamat: "/tendara/manajemen/unduh-transaksi-stok", muatan: niTempatUsaha });
