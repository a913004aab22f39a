import { For, createSignal, onMount } from "solid-js";
import { jenisPlatform } from "../layanan/platform";
import Jendela from "./Jendela";
import TombolLanjutkanKembali from "./TombolLanjutkanKembali";

export const PANJANG_PIN = 6;
// Fixed boxes: keyed by position, so a box keeps its element (and focus) while its digit changes.
const URUTAN_KOTAK = Array.from({ length: PANJANG_PIN }, (_, i) => i);

/** What each box holds after pasting `teks`: one character per box, the rest empty. */
export function bagiTempelan(teks: string): string[] {
  const huruf = [...teks.trim()].slice(0, PANJANG_PIN);
  return Array.from({ length: PANJANG_PIN }, (_, i) => huruf[i] ?? "");
}

/** The box to focus after a paste: the first empty one, or the last when all are filled. */
export function kotakSetelahTempel(isi: string[]): number {
  const kosong = isi.findIndex((x) => x === "");
  return kosong < 0 ? PANJANG_PIN - 1 : kosong;
}

export interface PropsJendelaPin {
  judul: string;
  deskripsi: string;
  fungsi: (pin: string) => void;
  "atur-ulang": () => void;
}

/** Six one-digit boxes; the PIN is handed on as typed, checks are the caller's. */
export default function JendelaPin(props: PropsJendelaPin) {
  const kotak: HTMLInputElement[] = [];
  const [isi, setIsi] = createSignal<string[]>(Array(PANJANG_PIN).fill(""));

  const aturKotak = (i: number, v: string) => {
    setIsi((lama) => lama.map((x, k) => (k === i ? v : x)));
    // The box shows the signal's value, but a filtered keystroke leaves the same value: set it by hand.
    if (kotak[i] && kotak[i].value !== v) kotak[i].value = v;
  };

  const lanjutkan = () => props.fungsi(isi().join(""));

  onMount(async () => {
    if ((await jenisPlatform()) === "desktop") kotak[0]?.focus();
  });

  const padaInput = (i: number, el: HTMLInputElement) => {
    const v = el.value.replace(/[^0-9]/g, "");
    aturKotak(i, v);
    if (i === PANJANG_PIN - 1) {
      // Only a digit in the last box completes the PIN; clearing it to correct a typo does not send it.
      if (v.length === 1) {
        el.blur();
        lanjutkan();
      }
      return;
    }
    if (v.length === 1) {
      aturKotak(i + 1, "");
      kotak[i + 1]?.focus();
    }
  };

  const padaTombol = (i: number, e: KeyboardEvent) => {
    if (e.key === "Backspace" && i > 0 && isi()[i] === "") {
      e.preventDefault();
      kotak[i - 1]?.focus();
    }
  };

  const padaTempel = (e: ClipboardEvent) => {
    e.preventDefault();
    const baru = bagiTempelan(e.clipboardData?.getData("text") ?? "");
    baru.forEach((v, i) => aturKotak(i, v));
    kotak[kotakSetelahTempel(baru)]?.focus();
  };

  return (
    <Jendela atur-ulang={() => props["atur-ulang"]()} class="place-items-center overflow-auto bg-white p-6 dark:bg-slate-900">
      <form
        class="flex w-full max-w-lg flex-col gap-5 text-center"
        onSubmit={(e) => {
          e.preventDefault();
          lanjutkan();
        }}
      >
        <h2 class="text-2xl font-bold">{props.judul}</h2>
        <p class="text-slate-600 dark:text-slate-300">{props.deskripsi}</p>
        <div class="flex justify-center gap-2 sm:gap-3">
          <For each={URUTAN_KOTAK}>
            {(i) => (
              <input
                ref={(el) => (kotak[i] = el)}
                aria-label={`Digit PIN ${i + 1}`}
                class="kolom-isian-aktif aspect-square w-12 p-0 text-center text-2xl font-bold sm:w-14"
                type="text"
                inputmode="numeric"
                pattern="[0-9]+"
                maxLength={1}
                autocomplete="off"
                value={isi()[i]}
                onInput={(e) => padaInput(i, e.currentTarget)}
                onKeyDown={(e) => padaTombol(i, e)}
                onPaste={padaTempel}
              />
            )}
          </For>
        </div>
        <TombolLanjutkanKembali atur-ulang={() => props["atur-ulang"]()} />
      </form>
    </Jendela>
  );
}
