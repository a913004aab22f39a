// The measure kinds and the four unit lists the unit drop-down offers, downloaded together.
import { permintaan } from "../penyimpanan";
import type { DaftarSatuan } from "../dasar/satuan";

export interface PilihanSatuanTersedia extends DaftarSatuan {
  jenis: readonly object[];
}

const daftarAtauKosong = <T>(r: unknown): readonly T[] => (Array.isArray(r) ? (r as T[]) : []);

/** A list that failed to download offers nothing rather than blocking the drop-down. */
export async function unduhPilihanSatuan(): Promise<PilihanSatuanTersedia> {
  const [jenis, jumlah, berat, volume, panjang] = await Promise.all([
    permintaan({ alamat: "/modul/tendara/unduh-satuan" }),
    permintaan({ alamat: "/modul/tendara/unduh-satuan-jumlah" }),
    permintaan({ alamat: "/modul/tendara/unduh-satuan-berat" }),
    permintaan({ alamat: "/modul/tendara/unduh-satuan-volume" }),
    permintaan({ alamat: "/modul/tendara/unduh-satuan-panjang" }),
  ]);
  return {
    jenis: daftarAtauKosong<object>(jenis),
    "daftar-satuan-jumlah": daftarAtauKosong<string>(jumlah),
    "daftar-satuan-berat": daftarAtauKosong<string>(berat),
    "daftar-satuan-volume": daftarAtauKosong<string>(volume),
    "daftar-satuan-panjang": daftarAtauKosong<string>(panjang),
  };
}
