// The category editor's data: its checks, the download of one category and the upload.
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { muatanGrupSub, periksaGrupSub, type FormGrupSub } from "../../../komponen/isian-sub";
import { bacaPenyimpanan, permintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

export function unduhKategori(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-kategori-produk", muatan }), ni);
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanKategori(ni: string, f: FormGrupSub): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaGrupSub(niAkun, f, "kategori");
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-kategori-produk", muatan: muatanGrupSub(ni, niTempatUsaha, f) }));
}
