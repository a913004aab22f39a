// The business location editor's data: its form, the checks, and the downloads and upload.
import { NI_WILAYAH_AKAR, pesanIsianTempatUsaha, type TempatUsaha, type TempatUsahaUnggah } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";

/** The editable part of the upload record; the identifiers come from the route and the store. */
export type FormTempatUsaha = Omit<TempatUsahaUnggah, "ni" | "ni-akun">;

export const FORM_KOSONG: FormTempatUsaha = {
  "ni-wilayah": "",
  nama: "",
  deskripsi: "",
  "alamat-surel": "",
  "nomor-telepon": "",
  "detail-alamat": "",
  gambar: null,
  tipe: "",
};

/** A stored location as the form shows it: nulls become empty texts. */
export function formDari(t: TempatUsaha): FormTempatUsaha {
  return {
    "ni-wilayah": t["ni-wilayah"] ?? "",
    nama: t.nama ?? "",
    deskripsi: t.deskripsi ?? "",
    "alamat-surel": t["alamat-surel"] ?? "",
    "nomor-telepon": t["nomor-telepon"] ?? "",
    "detail-alamat": t["detail-alamat"] ?? "",
    gambar: t.gambar ?? null,
    tipe: t.tipe ?? "",
  };
}

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaForm(niAkun: string, f: Pick<FormTempatUsaha, "nama" | "alamat-surel" | "ni-wilayah">): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  const salah = pesanIsianTempatUsaha(f);
  if (salah !== null) return salah;
  if (f["ni-wilayah"] === "") return "Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)";
  return null;
}

/** The upload request of a form; no status chosen is sent as "None". */
export function muatanUnggah(ni: string, niAkun: string, f: FormTempatUsaha): TempatUsahaUnggah {
  return { ...f, ni, "ni-akun": niAkun, tipe: f.tipe === "" ? "None" : f.tipe };
}

/** The stored location with its region chain, as the backend answers (a failure is shown, not an empty form). */
export async function unduhTempatUsaha(ni: string): Promise<HasilPermintaan<"/tendara/manajemen/unduh-satu-tempat-usaha">> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  return permintaan({ alamat: "/tendara/manajemen/unduh-satu-tempat-usaha", muatan: { ni, "ni-akun": niAkun } });
}

export type HasilWilayah = HasilPermintaan<"/tendara/manajemen/unduh-wilayah">;

/** The regions below `niInduk`; the provinces below the root. */
export function unduhWilayah(niInduk: string = NI_WILAYAH_AKAR): Promise<HasilWilayah> {
  return permintaan({ alamat: "/tendara/manajemen/unduh-wilayah", muatan: niInduk });
}

export function unduhStatus(): Promise<HasilPermintaan<"/modul/tendara/unduh-status-umum">> {
  return permintaan({ alamat: "/modul/tendara/unduh-status-umum" });
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanTempatUsaha(ni: string, f: FormTempatUsaha): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  return periksaForm(niAkun, f) ?? pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-tempat-usaha", muatan: muatanUnggah(ni, niAkun, f) }));
}
