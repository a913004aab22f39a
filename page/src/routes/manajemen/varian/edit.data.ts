// The variant editor's data: its checks, the download of one variant and the upload.
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { muatanGrupSub, periksaGrupSub, type FormGrupSub, type PesanGrupSub } from "../../../komponen/isian-sub";
import { bacaPenyimpanan, permintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

export const PESAN_VARIAN: PesanGrupSub = {
  namaKosong: "Nama varian tidak boleh kosong",
  kurangDariDua: "Jumlah pilihan varian tidak boleh kurang dari 2",
  subKosong: "Nama sub varian tidak boleh kosong",
};

export function unduhVarian(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-varian", muatan }), ni);
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanVarian(ni: string, f: FormGrupSub): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaGrupSub(niAkun, f, PESAN_VARIAN);
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-varian", muatan: muatanGrupSub(ni, niTempatUsaha, f) }));
}
