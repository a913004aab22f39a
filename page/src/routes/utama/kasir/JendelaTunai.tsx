// The cash window: the amount received on a keypad (or the keyboard), quick amounts, and the change.
import { Check, Delete } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Show, createSignal, onCleanup, onMount } from "solid-js";
import { formatRupiahPendek } from "../../../dasar/format-rupiah";
import { tombolUtama } from "../../../dasar/gerak";
import JendelaDialog from "../../../komponen/JendelaDialog";
import { PECAHAN_CEPAT, hapusDigit, kotakKembalian, tambahDigit, tambahPecahan, teksTombolBayar } from "./tunai";

export default function JendelaTunai(props: {
  total: number;
  bayar: (diterima: number) => void;
  "atur-ulang": () => void;
  /** The amount already received, when the window opens again for a payment that did not go through. */
  awal?: number;
  /** A sale the backend could not be reached for: its message, and keeping it offline instead. */
  offline?: { pesan: string; simpan: () => void };
}) {
  // Starts at 0 every time the window opens, unless it comes back for the same payment.
  const [diterima, setDiterima] = createSignal(props.awal ?? 0);
  const kotak = () => kotakKembalian(diterima(), props.total);
  const uangPas = () => props.total > 0 && diterima() === props.total;

  onMount(() => {
    const tombol = (e: KeyboardEvent) => {
      if (/^[0-9]$/.test(e.key)) setDiterima((j) => tambahDigit(j, Number(e.key)));
      else if (e.key === "Backspace") setDiterima(hapusDigit);
      else if (e.key === "c" || e.key === "C" || e.key === "Delete") setDiterima(0);
      else if (e.key === "Enter") {
        e.preventDefault();
        props.bayar(diterima());
      }
    };
    document.addEventListener("keydown", tombol);
    onCleanup(() => document.removeEventListener("keydown", tombol));
  });

  const tombolAngka = "tombol-nonaktif h-12 text-lg";
  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()} class="max-w-2xl">
      <div class="flex flex-col gap-4">
        <div>
          <h2 class="text-2xl font-bold">Pembayaran Tunai</h2>
          <p class="text-slate-600 dark:text-slate-300">Hitung uang diterima & kembalian</p>
        </div>
        <div class="grid grid-cols-3 gap-2">
          <div class="rounded-xl bg-slate-100 p-3 dark:bg-slate-800">
            <p class="text-xs text-slate-500 dark:text-slate-400">Total Tagihan</p>
            <p class="font-bold">{formatRupiahPendek(props.total)}</p>
          </div>
          <div class="rounded-xl bg-slate-100 p-3 dark:bg-slate-800">
            <p class="text-xs text-slate-500 dark:text-slate-400">Uang Diterima</p>
            <p class="font-bold" data-diterima="">
              {formatRupiahPendek(diterima())}
            </p>
          </div>
          <div
            class="rounded-xl p-3"
            classList={{
              "bg-green-100 text-green-800 ring-2 ring-green-500 dark:bg-green-950 dark:text-green-200": kotak().keadaan === "cukup",
              "bg-amber-100 text-amber-800 dark:bg-amber-950 dark:text-amber-200": kotak().keadaan === "kurang",
              "bg-slate-100 dark:bg-slate-800": kotak().keadaan === null,
            }}
            data-kembalian={kotak().keadaan ?? ""}
          >
            <p class="flex items-center gap-1 text-xs">
              {kotak().label}
              <Show when={kotak().keadaan === "cukup"}>
                <Check size={14} />
              </Show>
            </p>
            <p class="font-bold">{kotak().nilai}</p>
          </div>
        </div>
        <div class="grid gap-4 sm:grid-cols-2">
          <div class="grid grid-cols-3 gap-2">
            <For each={[1, 2, 3, 4, 5, 6, 7, 8, 9]}>
              {(d) => (
                <button type="button" class={tombolAngka} onClick={() => setDiterima((j) => tambahDigit(j, d))}>
                  {d}
                </button>
              )}
            </For>
            <button type="button" class={tombolAngka} onClick={() => setDiterima(0)}>
              C
            </button>
            <button type="button" class={tombolAngka} onClick={() => setDiterima((j) => tambahDigit(j, 0))}>
              0
            </button>
            <button type="button" class={tombolAngka} aria-label="Hapus" onClick={() => setDiterima(hapusDigit)}>
              <Delete size={20} />
            </button>
          </div>
          <div class="flex flex-col gap-2">
            <button
              type="button"
              class={`w-full ${uangPas() ? "tombol-emas" : "tombol-nonaktif"}`}
              aria-pressed={uangPas()}
              onClick={() => setDiterima(props.total)}
            >
              Uang Pas {formatRupiahPendek(props.total)}
            </button>
            <p class="text-sm font-semibold">Pecahan Cepat</p>
            <div class="grid grid-cols-2 gap-2">
              <For each={PECAHAN_CEPAT}>
                {(n) => (
                  <button type="button" class="tombol-nonaktif text-sm" onClick={() => setDiterima((j) => tambahPecahan(j, n, props.total))}>
                    {formatRupiahPendek(n)}
                  </button>
                )}
              </For>
            </div>
          </div>
        </div>
        <Show when={props.offline}>
          {(o) => (
            <div class="flex flex-col gap-2 rounded-xl bg-red-50 p-3 text-red-800 sm:flex-row sm:items-center dark:bg-red-950 dark:text-red-200" data-gagal-terjangkau="">
              <p class="flex-1 text-sm">{o().pesan}</p>
              <button type="button" class="tombol-emas shrink-0 text-sm" onClick={() => o().simpan()}>
                Simpan & Cetak Offline
              </button>
            </div>
          )}
        </Show>
        <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru w-full" onClick={() => props.bayar(diterima())}>
          {teksTombolBayar(diterima(), props.total)}
        </Motion.button>
      </div>
    </JendelaDialog>
  );
}
