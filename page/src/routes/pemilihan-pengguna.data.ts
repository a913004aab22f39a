// The user choice's data: the location's employees, schedules and heading.
import type { Jadwal } from "@tendara/contract";
import { jadwalBerlaku, teksPilihanJadwal } from "../dasar/jadwal";
import type { Pilihan } from "../dasar/jenis";
import { bacaPenyimpanan, permintaan, type HasilPermintaan } from "../penyimpanan";

/** The schedules offered at `saat`, as dropdown options. */
export function pilihanJadwal(daftar: Jadwal[], saat: Date): Pilihan[] {
  return daftar.filter((j) => jadwalBerlaku(j, saat)).map((j) => ({ nilai: j.ni, nama: teksPilihanJadwal(j) }));
}

export interface UnduhanPemilihan {
  judul: Promise<HasilPermintaan<"/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha">>;
  jadwal: Promise<HasilPermintaan<"/tendara/manajemen/unduh-jadwal">>;
  pegawai: Promise<HasilPermintaan<"/tendara/manajemen/unduh-pegawai">>;
}

/** The three downloads of the stored location, started together. */
export async function unduhPemilihan(): Promise<UnduhanPemilihan> {
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  return {
    judul: permintaan({ alamat: "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha", muatan: niTempatUsaha }),
    jadwal: permintaan({ alamat: "/tendara/manajemen/unduh-jadwal", muatan: niTempatUsaha }),
    pegawai: permintaan({ alamat: "/tendara/manajemen/unduh-pegawai", muatan: niTempatUsaha }),
  };
}
