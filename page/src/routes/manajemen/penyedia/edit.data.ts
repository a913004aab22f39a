// The supplier editor's data: its form, the checks, and the download and upload.
import { pesanIsianPenyedia, type Penyedia } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaPenyimpanan, permintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

/** The editable part of the upload record; the identifiers come from the route and the store. */
export type FormPenyedia = Omit<Penyedia, "ni" | "ni-tempat-usaha">;

export const FORM_KOSONG: FormPenyedia = {
  nama: "",
  deskripsi: "",
  "alamat-surel": "",
  "nomor-telepon": "",
  "detail-alamat": "",
  tipe: "",
};

/** A supplier as the backend sends it: the contact texts may be null. */
export type PenyediaUnduhan = { [K in keyof Penyedia]?: Penyedia[K] | null };

/** A stored supplier as the form shows it: null texts become empty texts. */
export function formDari(p: PenyediaUnduhan): FormPenyedia {
  return {
    nama: p.nama ?? "",
    tipe: p.tipe ?? "",
    deskripsi: p.deskripsi ?? "",
    "alamat-surel": p["alamat-surel"] ?? "",
    "nomor-telepon": p["nomor-telepon"] ?? "",
    "detail-alamat": p["detail-alamat"] ?? "",
  };
}

/** The checks of saving, in their order; the first failure's message, or null. The e-mail's form is not checked. */
export function periksaForm(niAkun: string, f: Pick<FormPenyedia, "nama">): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  return pesanIsianPenyedia(f);
}

/** The upload record; the status goes as chosen, empty when none was. */
export function muatanUnggah(ni: string, niTempatUsaha: string, f: FormPenyedia): Penyedia {
  return {
    ni,
    "ni-tempat-usaha": niTempatUsaha,
    nama: f.nama,
    deskripsi: f.deskripsi,
    "alamat-surel": f["alamat-surel"],
    "nomor-telepon": f["nomor-telepon"],
    "detail-alamat": f["detail-alamat"],
    tipe: f.tipe,
  };
}

export function unduhPenyedia(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-penyedia", muatan }), ni);
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanPenyedia(ni: string, f: FormPenyedia): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaForm(niAkun, f);
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-penyedia", muatan: muatanUnggah(ni, niTempatUsaha, f) }));
}
