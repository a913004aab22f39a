// Start screen: the logo, then the screen the stored keys say the device stands at.
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { createSignal, onCleanup, onMount } from "solid-js";
import { gerakDikurangi } from "../dasar/gerak";
import { periksaAwal, tentukanTujuan } from "./index.data";

export const TUNDA_PUDAR_MS = 1000;
export const TUNDA_PINDAH_MS = 2000;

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
    const hasilCek = await periksaAwal();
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
