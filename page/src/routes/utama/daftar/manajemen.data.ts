// The management tabs' downloads: each sends the location id alone, as a bare JSON string.
import type { GrupSub, ProdukRingkas } from "@tendara/contract";
import { permintaan, type Gagal, type HasilPermintaan } from "../../../penyimpanan";
import { itemPegawai, type PosisiDaftar } from "./daftar-manajemen";

/** A record as the list tabs hand it to DaftarPilihan. */
export type ItemManajemen = { ni: string; nama: string } & Partial<Pick<GrupSub, "sub"> & Pick<ProdukRingkas, "gambar">> & { "nama-pengguna"?: string };

/** The list, null for no content, or a text (the failure marker or a backend message). */
export type HasilDaftar = ItemManajemen[] | null | string | Gagal;
export type HasilIkhtisar = HasilPermintaan<"/tendara/manajemen/unduh-transaksi-stok">;

export async function unduhDaftar(posisi: PosisiDaftar, niTempatUsaha: string): Promise<HasilDaftar> {
  switch (posisi) {
    case "Produk|Kategori":
      return permintaan({ alamat: "/tendara/manajemen/unduh-kategori-produk", muatan: niTempatUsaha });
    case "Produk|Varian":
      return permintaan({ alamat: "/tendara/manajemen/unduh-varian", muatan: niTempatUsaha });
    case "Produk|Daftar Produk":
      return permintaan({ alamat: "/tendara/manajemen/unduh-produk", muatan: niTempatUsaha });
    case "Persediaan|Penyedia":
      return permintaan({ alamat: "/tendara/manajemen/unduh-penyedia", muatan: niTempatUsaha });
    case "Persediaan|Bahan Baku":
      return permintaan({ alamat: "/tendara/manajemen/unduh-bahan-baku", muatan: niTempatUsaha });
    case "Pegawai|Daftar Pegawai": {
      const r = await permintaan({ alamat: "/tendara/manajemen/unduh-pegawai", muatan: niTempatUsaha });
      return Array.isArray(r) ? r.map(itemPegawai) : r;
    }
  }
}

export const unduhIkhtisarStok = (niTempatUsaha: string): Promise<HasilIkhtisar> =>
  permintaan({ alamat: "/tendara/manajemen/unduh-transaksi-stok", muatan: niTempatUsaha });
