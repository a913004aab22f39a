// The account's business locations: the list, a ready-made template, and binding the device to one.
import { GAGAL, bacaPenyimpanan, hapusPenyimpanan, permintaan, tulisPenyimpanan, type HasilPermintaan } from "../penyimpanan";

export type HasilDaftarTempatUsaha = HasilPermintaan<"/tendara/manajemen/unduh-tempat-usaha">;

/** Entering the screen forgets the main screen's position; answers the stored account ("" without one). */
export async function masukiPemilihan(): Promise<string> {
  await hapusPenyimpanan({ kunci: ["PosisiNavigasi"] });
  return bacaPenyimpanan({ kunci: "Ni" });
}

export function unduhDaftar(niAkun: string): Promise<HasilDaftarTempatUsaha> {
  return permintaan({ alamat: "/tendara/manajemen/unduh-tempat-usaha", muatan: niAkun });
}

/** Has the backend make a ready-made location; true when it did (neither nothing nor a failure). */
export async function buatDariTemplat(): Promise<boolean> {
  const r = await permintaan({ alamat: "/modul/tendara/buat-templat-tempat-usaha", muatan: await bacaPenyimpanan({ kunci: "Ni" }) });
  return r !== null && r !== GAGAL;
}

/** Binds the device to the location; answers where to go: straight to work when a session is open here. */
export async function pilihTempatUsaha(ni: string): Promise<string> {
  await tulisPenyimpanan([{ kunci: "NiTempatUsaha", nilai: ni }]);
  return (await bacaPenyimpanan({ kunci: "NiSesi" })) === "" ? "/pemilihan-pengguna" : "/utama";
}
