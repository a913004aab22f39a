// The start screen's decision: where a device with these stored keys continues.
import { bacaAkun, bacaPenyimpanan, hapusPenyimpanan } from "../penyimpanan";
import { izinNotifikasiDiberikan, mintaIzinNotifikasi } from "../layanan/notifikasi";
import { cekAdminProduk, type HasilCekAdmin } from "./pembuatan-admin.data";

/** Where a device with these keys continues; `hasilCek` is the administrator check's reply (null without an account). */
export async function tentukanTujuan(hasilCek: HasilCekAdmin | null): Promise<string> {
  if ((await bacaPenyimpanan({ kunci: "Ni" })) === "") return "/panduan";
  if (hasilCek === null) return "/pembuatan-admin";
  if ((await bacaPenyimpanan({ kunci: "NiTempatUsaha" })) === "") return "/pemilihan-tempat-usaha";
  if ((await bacaPenyimpanan({ kunci: "NiPengguna" })) === "" || (await bacaPenyimpanan({ kunci: "TipePengguna" })) === "") {
    return "/pemilihan-pengguna";
  }
  return "/utama";
}

async function pastikanIzinNotifikasi(): Promise<void> {
  try {
    if (!(await izinNotifikasiDiberikan())) await mintaIzinNotifikasi();
  } catch (e) {
    // Notifications are a nicety; without them the program still starts.
    console.error(e);
  }
}

/** What the start screen does before its timers: forget the position, check the administrator, ask for notifications. */
export async function periksaAwal(): Promise<HasilCekAdmin | null> {
  await hapusPenyimpanan({ kunci: ["PosisiNavigasi"] });
  const akun = await bacaAkun();
  const hasilCek = akun.ni ? await cekAdminProduk(akun.ni) : null;
  await pastikanIzinNotifikasi();
  return hasilCek;
}
