// The display tab: the light and dark theme cards, and on mobile platforms the keep-awake row.
import { Check, Lamp, Moon, Sun } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Show, type JSX } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import { alihLayarMenyala, layarSelaluMenyala } from "../../../layanan/layar-menyala";
import type { JenisPlatform } from "../../../layanan/platform";
import { aturTema, tema, type Tema } from "../../../layanan/tema";

interface KartuTema {
  tema: Tema;
  judul: string;
  teks: string;
  ikon: () => JSX.Element;
  /** The card keeps its own colours whatever the page's theme is. */
  warna: string;
  teksRedup: string;
}

const KARTU: readonly KartuTema[] = [
  {
    tema: "terang",
    judul: "Mode Terang",
    teks: "Tampilan cerah dan kontras tajam, ideal untuk ruangan terang atau operasional kasir siang hari.",
    ikon: () => <Sun size={28} class="text-amber-500" />,
    warna: "bg-white text-slate-900",
    teksRedup: "text-slate-600",
  },
  {
    tema: "gelap",
    judul: "Mode Gelap",
    teks: "Tampilan gelap elegan yang teduh di mata, hemat energi, dan nyaman untuk penggunaan minim cahaya.",
    ikon: () => <Moon size={28} class="text-sky-300" />,
    warna: "bg-slate-900 text-slate-100",
    teksRedup: "text-slate-400",
  },
];

const pilihTema = (t: Tema) => void aturTema(t).catch((e: unknown) => console.error(e));

export default function TabTampilan(props: { platform: JenisPlatform | undefined }) {
  return (
    <div class="flex flex-col gap-4">
      <div class="grid grid-cols-1 gap-4 md:grid-cols-2">
        <For each={KARTU}>
          {(k) => {
            const dipilih = () => tema() === k.tema;
            return (
              <button
                type="button"
                class={`relative flex flex-col gap-3 rounded-2xl p-5 text-left transition ${k.warna}`}
                classList={{
                  "border-2 border-terang-biru shadow-lg scale-[1.01]": dipilih(),
                  "border border-slate-300 opacity-80 hover:opacity-100": !dipilih(),
                }}
                aria-pressed={dipilih()}
                data-tema={k.tema}
                onClick={() => pilihTema(k.tema)}
              >
                <span
                  class="absolute right-4 top-4 grid h-6 w-6 place-items-center rounded-full"
                  classList={{ "bg-terang-biru text-white": dipilih(), "border-2 border-slate-400": !dipilih() }}
                  data-tanda-pilih=""
                >
                  <Show when={dipilih()}>
                    <Check size={14} stroke-width={3} />
                  </Show>
                </span>
                {k.ikon()}
                <span class="text-lg font-bold">{k.judul}</span>
                <span class={`text-sm ${k.teksRedup}`}>{k.teks}</span>
              </button>
            );
          }}
        </For>
      </div>
      <Show when={props.platform === "mobile"}>
        <div class="flex items-center gap-4 rounded-2xl bg-white p-5 shadow-sm dark:bg-slate-900" data-layar-menyala="">
          <div class="grid h-11 w-11 shrink-0 place-items-center rounded-xl bg-amber-100 text-amber-600 dark:bg-amber-950 dark:text-amber-300">
            <Lamp size={22} />
          </div>
          <div class="min-w-0 flex-1">
            <p class="font-bold">Layar Selalu Menyala</p>
            <p class="text-sm text-slate-500 dark:text-slate-400">Cegah layar perangkat tidur otomatis saat kasir aktif.</p>
          </div>
          <Motion.button
            {...tombolUtama()}
            type="button"
            class={layarSelaluMenyala() ? "tombol-dasar bg-green-600 text-white" : "tombol-dasar bg-slate-200 text-slate-600 dark:bg-slate-800 dark:text-slate-300"}
            aria-pressed={layarSelaluMenyala()}
            onClick={() => void alihLayarMenyala().catch((e: unknown) => console.error(e))}
          >
            {layarSelaluMenyala() ? "Aktif" : "Nonaktif"}
          </Motion.button>
        </div>
      </Show>
    </div>
  );
}
