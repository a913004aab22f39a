// One figure of the day: today's value, and against yesterday when both days sold something.
import { TrendingDown, TrendingUp } from "lucide-solid";
import { Show, type JSX } from "solid-js";
import type { HariIniKemarin } from "@tendara/contract";
import { bandingkan, rupiahSen } from "./ringkasan";

export function BingkaiKartu(props: { judul: string; subjudul: JSX.Element; lencana?: JSX.Element; class?: string; children: JSX.Element }) {
  return (
    <section class={`kartu-aktif flex flex-col gap-2 rounded-2xl p-4 ${props.class ?? ""}`}>
      <div class="flex items-start justify-between gap-2">
        <h3 class="font-semibold">{props.judul}</h3>
        {props.lencana}
      </div>
      {props.children}
      <div class="text-sm text-slate-500 dark:text-slate-400">{props.subjudul}</div>
    </section>
  );
}

export default function KartuPenjualan(props: { judul: string; subjudul: string; nilai: HariIniKemarin }) {
  const banding = () => bandingkan(props.nilai);
  const warna = () => (banding()?.naik ? "text-green-600 dark:text-green-400" : "text-red-600 dark:text-red-400");
  return (
    <BingkaiKartu
      judul={props.judul}
      lencana={
        <Show when={banding()}>
          {(b) => (
            <span
              class="flex shrink-0 items-center gap-1 rounded-full px-2 py-0.5 text-xs font-semibold"
              classList={{
                "bg-green-100 text-green-700 dark:bg-green-900 dark:text-green-300": b().naik,
                "bg-red-100 text-red-700 dark:bg-red-900 dark:text-red-300": !b().naik,
              }}
              data-persen=""
            >
              {b().naik ? <TrendingUp size={14} /> : <TrendingDown size={14} />}
              {b().persen}
            </span>
          )}
        </Show>
      }
      subjudul={
        <div class="flex flex-wrap items-center justify-between gap-1">
          <span>{props.subjudul}</span>
          <Show when={banding()}>
            {(b) => (
              <span class={`font-semibold ${warna()}`} data-selisih="">
                {b().selisih}
              </span>
            )}
          </Show>
        </div>
      }
    >
      <p class="break-words text-xl font-bold" data-nilai="">
        {rupiahSen(props.nilai["hari-ini"])}
      </p>
    </BingkaiKartu>
  );
}
