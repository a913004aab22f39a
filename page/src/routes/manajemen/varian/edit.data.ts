// The variant editor's data: its checks, the download of one variant and the upload.
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { muatanGrupSub, periksaGrupSub, type FormGrupSub } from "../../../komponen/isian-sub";
import { bacaPenyimpanan, permintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

export function unduhVarian(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-varian", muatan }), ni);
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanVarian(ni: string, f: FormGrupSub): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaGrupSub(niAkun, f, "varian");
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-varian", muatan: muatanGrupSub(ni, niTempatUsaha, f) }));
}
