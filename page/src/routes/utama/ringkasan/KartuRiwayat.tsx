// One past sale as a small receipt: number, who and when, the lines and the totals.
import { For, Show } from "solid-js";
import type { EntriRiwayat } from "@tendara/contract";
import { adaTipePesanan, barisRiwayat, keteranganRiwayat, penutupRiwayat } from "./ringkasan";

export default function KartuRiwayat(props: { entri: EntriRiwayat }) {
  return (
    <article class="kartu-aktif flex flex-col gap-3 rounded-2xl p-4" data-riwayat="">
      <div class="flex items-start justify-between gap-2 border-b border-dashed border-slate-300 pb-2 dark:border-slate-600">
        <div class="min-w-0">
          <div class="flex flex-wrap items-center gap-2">
            <span class="font-mono font-bold" data-nomor="">
              #{props.entri.nomor}
            </span>
            <Show when={adaTipePesanan(props.entri)}>
              <span class="rounded-full bg-amber-100 px-2 py-0.5 text-xs font-semibold text-amber-800 dark:bg-amber-900 dark:text-amber-200">
                {props.entri["tipe-pesanan"]}
              </span>
            </Show>
          </div>
          <p class="truncate text-xs text-slate-500 dark:text-slate-400">{keteranganRiwayat(props.entri)}</p>
        </div>
        <span class="shrink-0 rounded-full bg-slate-200 px-2 py-0.5 text-xs font-semibold dark:bg-slate-700">
          {props.entri["metode-pembayaran"].tipe.toUpperCase()}
        </span>
      </div>
      <ul class="flex max-h-40 flex-col gap-2 overflow-y-auto">
        <For each={barisRiwayat(props.entri)}>
          {(b) => (
            <li class="flex items-start gap-2 text-sm">
              <span class="shrink-0 rounded-md bg-slate-100 px-1.5 py-0.5 font-mono text-xs dark:bg-slate-800">{b.jumlah}</span>
              <div class="min-w-0 flex-1">
                <p class="truncate">{b.nama}</p>
                <Show when={b.varian !== ""}>
                  <p class="truncate text-xs text-slate-500 dark:text-slate-400">{b.varian}</p>
                </Show>
              </div>
              <span class="shrink-0">{b.harga}</span>
            </li>
          )}
        </For>
      </ul>
      <div class="flex flex-col gap-1 border-t border-dashed border-slate-300 pt-2 text-sm dark:border-slate-600">
        <For each={penutupRiwayat(props.entri)}>
          {(b) => (
            <div
              class="flex justify-between"
              classList={{ "text-red-600 dark:text-red-400": b.merah, "text-base font-bold": b.tebal }}
            >
              <span>{b.label}</span>
              <span>{b.nilai}</span>
            </div>
          )}
        </For>
      </div>
    </article>
  );
}
