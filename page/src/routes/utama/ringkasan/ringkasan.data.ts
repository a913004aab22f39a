// The summary view's backend calls: the day's figures, the latest sales, and the report archive.
import { PESAN_KESALAHAN_SERVER, pesanGagal } from "../../../dasar/pesan";
import { bacaAkun, bacaPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";

export type HasilRingkasan = HasilPermintaan<"/tendara/utama/unduh-ringkasan">;
export type HasilRiwayat = HasilPermintaan<"/tendara/utama/unduh-riwayat-transaksi">;

export const unduhRingkasan = (niTempatUsaha: string): Promise<HasilRingkasan> =>
  permintaan({ alamat: "/tendara/utama/unduh-ringkasan", muatan: niTempatUsaha });

/** The 15 latest sales; no further pages are asked for. */
export const unduhRiwayat = (niTempatUsaha: string): Promise<HasilRiwayat> =>
  permintaan({ alamat: "/tendara/utama/unduh-riwayat-transaksi", muatan: { "ni-tempat-usaha": niTempatUsaha, tipe: "Jual", limit: 15, offset: 0 } });

/** The report's bytes, or the text to show; the checks come first, in their order. */
export async function unduhLaporan(dari: string, sampai: string): Promise<{ bita: number[] } | { pesan: string }> {
  if ((await bacaAkun()).ni === undefined) return { pesan: "Sesi tidak valid" };
  if (dari === "" || sampai === "") return { pesan: "Rentang waktu laporan belum ditentukan" };
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const r = await permintaan({ alamat: "/tendara/utama/unduh-laporan", muatan: { "ni-tempat-usaha": niTempatUsaha, dari, sampai } });
  if (r === null) return { pesan: "Belum ada transaksi di rentang yang ditentukan" };
  const pesan = pesanGagal(r);
  if (pesan !== null) return { pesan };
  if (!Array.isArray(r)) return { pesan: PESAN_KESALAHAN_SERVER };
  if (r.length === 0) return { pesan: "Transaksi tidak ditemukan" };
  return { bita: r };
}
