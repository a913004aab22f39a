// Start screen: the logo, then the screen the stored keys say the device stands at.
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { createSignal, onCleanup, onMount } from "solid-js";
import { bacaAkun, bacaPenyimpanan, hapusPenyimpanan, izinNotifikasiDiberikan, mintaIzinNotifikasi, permintaan } from "../penyimpanan";
import { gerakDikurangi } from "../shell/gerak";

export const TUNDA_PUDAR_MS = 1000;
export const TUNDA_PINDAH_MS = 2000;

/** Where a device with these keys continues; `hasilCek` is the administrator check's reply. */
export async function tentukanTujuan(hasilCek: unknown): Promise<string> {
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

export default function Awal() {
  const navigasi = useNavigate();
  const [pudar, setPudar] = createSignal(false);
  let aktif = true;
  const pewaktu: ReturnType<typeof setTimeout>[] = [];
  onCleanup(() => {
    aktif = false;
    pewaktu.forEach(clearTimeout);
  });

  onMount(async () => {
    await hapusPenyimpanan({ kunci: ["PosisiNavigasi"] });
    const akun = await bacaAkun();
    const hasilCek = akun.ni ? await permintaan({ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: akun.ni, "admin-produk": "Tendara" } }) : null;
    await pastikanIzinNotifikasi();
    if (!aktif) return;
    pewaktu.push(setTimeout(() => setPudar(true), TUNDA_PUDAR_MS));
    const tujuan = await tentukanTujuan(hasilCek);
    if (!aktif) return;
    pewaktu.push(setTimeout(() => navigasi(tujuan, { replace: true }), TUNDA_PINDAH_MS));
  });

  return (
    <div class="flex h-full w-full items-center justify-center">
      <Motion.img
        src="/logo-tendara.png"
        alt="logo-tendara"
        class="w-80"
        data-pudar={pudar() ? "" : undefined}
        initial={{ opacity: 0 }}
        animate={{ opacity: pudar() ? 0 : 1 }}
        transition={{ duration: gerakDikurangi() ? 0 : 1 }}
      />
    </div>
  );
}
