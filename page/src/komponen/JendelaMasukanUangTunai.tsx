import { createSignal, onMount } from "solid-js";
import { jenisPlatform } from "../layanan/platform";
import Jendela from "./Jendela";
import TombolLanjutkanKembali from "./TombolLanjutkanKembali";

/** The field's text as a whole amount; anything unreadable counts as 0. */
export function bacaJumlahUang(teks: string): number {
  const n = Number.parseInt(teks, 10);
  return Number.isNaN(n) ? 0 : n;
}

export default function JendelaMasukanUangTunai(props: { fungsi: (jumlah: number) => void; "atur-ulang": () => void }) {
  let kolom!: HTMLInputElement;
  const [jumlah, setJumlah] = createSignal(0);

  onMount(async () => {
    if ((await jenisPlatform()) === "desktop") kolom.focus();
  });

  return (
    <Jendela atur-ulang={() => props["atur-ulang"]()} class="place-items-center overflow-auto bg-white p-6 dark:bg-slate-900">
      <form
        class="flex w-full max-w-lg flex-col gap-5 text-center"
        onSubmit={(e) => {
          e.preventDefault();
          props.fungsi(jumlah());
        }}
      >
        <h2 class="text-2xl font-bold">Masukkan jumlah uang tunai</h2>
        <p class="text-slate-600 dark:text-slate-300">Silakan masukkan jumlah uang yang tunai tersedia di mesin kasir saat ini.</p>
        <input
          ref={kolom}
          aria-label="Jumlah uang tunai"
          class="kolom-isian-aktif text-center text-3xl font-bold"
          type="number"
          inputmode="numeric"
          pattern="[0-9]+"
          value={jumlah()}
          onInput={(e) => {
            const n = bacaJumlahUang(e.currentTarget.value);
            setJumlah(n);
            // Also when the number is unchanged (an emptied field must show 0 again).
            e.currentTarget.value = String(n);
          }}
        />
        <TombolLanjutkanKembali atur-ulang={() => props["atur-ulang"]()} />
      </form>
    </Jendela>
  );
}
