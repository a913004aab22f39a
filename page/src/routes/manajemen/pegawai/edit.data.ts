// The employee editor's data: its form, the checks before and after the PIN, and the downloads and
// upload. The PIN is never downloaded or kept: it goes from the PIN window straight into the upload.
import type { Pegawai, PegawaiSatu } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaPenyimpanan, permintaan, type HasilPermintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

/** The editable part of the upload record; the identifiers come from the route and the store, the PIN from its window. */
export type FormPegawai = Omit<Pegawai, "ni" | "ni-tempat-usaha" | "pin">;

export const FORM_KOSONG: FormPegawai = { tipe: "", "nama-pengguna": "", "alamat-surel": "", "nomor-telepon": "" };

/** An employee as the backend sends it: the contact texts may be null. */
export type PegawaiUnduhan = { [K in keyof PegawaiSatu]?: PegawaiSatu[K] | null };

/** A stored employee as the form shows it: null texts become empty texts. */
export function formDari(p: PegawaiUnduhan): FormPegawai {
  return {
    tipe: p.tipe ?? "",
    "nama-pengguna": p["nama-pengguna"] ?? "",
    "alamat-surel": p["alamat-surel"] ?? "",
    "nomor-telepon": p["nomor-telepon"] ?? "",
  };
}

/** The checks before the PIN window opens, in their order; the first failure's message, or null. */
export function periksaForm(f: FormPegawai): string | null {
  if (f.tipe === "") return "Posisi pegawai belum ditentukan";
  if (f["nama-pengguna"] === "") return "Nama tidak boleh kosong";
  if (f["alamat-surel"] === "") return "Alamat surel tidak boleh kosong";
  return null;
}

export function unduhPegawai(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-pegawai", muatan }), ni);
}

export const unduhTipePengguna = (): Promise<HasilPermintaan<"/modul/tendara/unduh-tipe-pengguna">> =>
  permintaan({ alamat: "/modul/tendara/unduh-tipe-pengguna" });

/** After the PIN window: the remaining checks and the upload; the failure text, or null once the backend has it. */
export async function simpanPegawai(ni: string, f: FormPegawai, pin: string): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  if (niAkun === "") return "Sesi tidak valid";
  if (pin === "") return "Pin tidak boleh kosong";
  const muatan: Pegawai = {
    ni,
    "ni-tempat-usaha": niTempatUsaha,
    "nama-pengguna": f["nama-pengguna"],
    "alamat-surel": f["alamat-surel"],
    "nomor-telepon": f["nomor-telepon"],
    pin,
    tipe: f.tipe,
  };
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-pegawai", muatan }));
}
