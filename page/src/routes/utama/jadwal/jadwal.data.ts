// The schedule calendar's and window's downloads and the schedule upload.
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";
import { muatanJadwal, periksaFormJadwal, type FormJadwal } from "./jendela-jadwal";

export type HasilDaftarJadwal = HasilPermintaan<"/tendara/manajemen/unduh-jadwal">;
export type HasilDaftarPegawai = HasilPermintaan<"/tendara/manajemen/unduh-pegawai">;

export const unduhDaftarJadwal = (niTempatUsaha: string): Promise<HasilDaftarJadwal> =>
  permintaan({ alamat: "/tendara/manajemen/unduh-jadwal", muatan: niTempatUsaha });

export const unduhSatuJadwal = (ni: string, niTempatUsaha: string) =>
  permintaan({ alamat: "/tendara/manajemen/unduh-satu-jadwal", muatan: { ni, "ni-tempat-usaha": niTempatUsaha } });

/** The employees the window offers. */
export const unduhDaftarPegawai = (niTempatUsaha: string): Promise<HasilDaftarPegawai> =>
  permintaan({ alamat: "/tendara/manajemen/unduh-pegawai", muatan: niTempatUsaha });

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanJadwal(ni: string, niTempatUsaha: string, f: FormJadwal): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const salah = periksaFormJadwal(niAkun, f);
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-jadwal", muatan: muatanJadwal(ni, niTempatUsaha, f) }));
}
