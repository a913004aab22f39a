// The main screen's header: logo, title, theme, connection, and the avatar that opens the menu.
import { ArrowLeftRight, Monitor, MonitorOff, Moon, Sun, X } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Show, createResource } from "solid-js";
import { tombolIkon } from "../../dasar/gerak";
import { alihLayarMenyala, layarSelaluMenyala } from "../../layanan/layar-menyala";
import { jenisPlatform } from "../../layanan/platform";
import { alihTema, tema } from "../../layanan/tema";
import { barisAvatar, judulPosisi, POSISI_AWAL } from "./navigasi";

export interface PropsHeader {
  "status-koneksi": boolean;
  /** Sales kept offline and not yet sent. */
  "belum-terkirim"?: number;
  /** Sales the backend refused with a text, kept for the shop to look at. */
  ditolak?: number;
  "buka-ditolak"?: () => void;
  pengguna: { tipe: string; "nama-pengguna": string };
  "posisi-navigasi": string;
  "atur-posisi-navigasi": (posisi: string) => void;
  "atur-batang-navigasi": () => void;
}

export default function Header(props: PropsHeader) {
  const [platform] = createResource(jenisPlatform);
  const teksLayar = () =>
    layarSelaluMenyala()
      ? "Layar Selalu Menyala: Aktif (Klik untuk mengizinkan layar tidur)"
      : "Layar Selalu Menyala: Nonaktif (Klik agar layar tetap menyala)";
  const teksTema = () =>
    tema() === "gelap" ? "Tema Gelap (Klik untuk beralih ke mode terang)" : "Tema Terang (Klik untuk beralih ke mode gelap)";
  return (
    <header class="flex h-16 shrink-0 items-center gap-3 border-b border-slate-200 bg-white px-4 dark:border-slate-800 dark:bg-slate-900">
      <Motion.button
        {...tombolIkon()}
        type="button"
        class="shrink-0"
        data-tur="header-kasir"
        aria-label="Kasir"
        onClick={() => props["atur-posisi-navigasi"](POSISI_AWAL)}
      >
        {/* The word mark is white: it sits on the brand colour, as on the guide. */}
        <span class="block rounded-lg bg-terang-biru px-2.5 py-1.5 dark:bg-sky-900">
          <img src="/teks-logo-tendara.png" alt="Tendara" class="h-5 w-auto" />
        </span>
      </Motion.button>
      <h1 class="min-w-0 flex-1 truncate text-xl font-bold" data-judul="">
        {judulPosisi(props["posisi-navigasi"])}
      </h1>
      <Motion.button
        {...tombolIkon()}
        type="button"
        class="grid h-10 w-10 shrink-0 place-items-center rounded-full hover:bg-slate-100 dark:hover:bg-slate-800"
        title={teksTema()}
        aria-label={teksTema()}
        onClick={() => void alihTema().catch((e: unknown) => console.error(e))}
      >
        <Show when={tema() === "gelap"} fallback={<Sun size={20} />}>
          <Moon size={20} />
        </Show>
      </Motion.button>
      <span
        class="grid h-10 w-10 shrink-0 place-items-center"
        role="status"
        aria-label={props["status-koneksi"] ? "Terhubung ke server" : "Tidak terhubung ke server"}
        data-koneksi={props["status-koneksi"] ? "ya" : "tidak"}
      >
        <Show when={props["status-koneksi"]} fallback={<X size={20} class="text-red-500" />}>
          <ArrowLeftRight size={20} class="text-green-600 dark:text-green-400" />
        </Show>
      </span>
      <Show when={(props["belum-terkirim"] ?? 0) > 0}>
        <span class="shrink-0 rounded-full bg-amber-100 px-2 py-0.5 text-xs font-semibold text-amber-800 dark:bg-amber-950 dark:text-amber-200" data-belum-terkirim="">
          {props["belum-terkirim"]} belum terkirim
        </span>
      </Show>
      <Show when={(props.ditolak ?? 0) > 0}>
        <button
          type="button"
          class="shrink-0 rounded-full bg-red-100 px-2 py-0.5 text-xs font-semibold text-red-800 hover:bg-red-200 focus:outline-none focus-visible:ring-2 focus-visible:ring-red-500 dark:bg-red-950 dark:text-red-200 dark:hover:bg-red-900"
          data-ditolak=""
          onClick={() => props["buka-ditolak"]?.()}
        >
          {props.ditolak} ditolak
        </button>
      </Show>
      <Show when={platform() === "mobile"}>
        <Motion.button
          {...tombolIkon()}
          type="button"
          class="grid h-10 w-10 shrink-0 place-items-center rounded-full hover:bg-slate-100 dark:hover:bg-slate-800"
          title={teksLayar()}
          aria-label={teksLayar()}
          onClick={() => void alihLayarMenyala().catch((e: unknown) => console.error(e))}
        >
          <Show when={layarSelaluMenyala()} fallback={<MonitorOff size={20} />}>
            <Monitor size={20} />
          </Show>
        </Motion.button>
      </Show>
      <Motion.button
        {...tombolIkon()}
        type="button"
        class="flex shrink-0 items-center gap-2 rounded-full py-1 pl-1 pr-3 hover:bg-slate-100 dark:hover:bg-slate-800"
        data-tur="header-menu"
        aria-label="Buka menu"
        onClick={() => props["atur-batang-navigasi"]()}
      >
        <img src="/tidak-ada-gambar.png" alt="" class="h-9 w-9 rounded-full bg-slate-200 object-cover" />
        <span class="flex flex-col text-left leading-tight">
          <For each={barisAvatar(props.pengguna)}>
            {(baris, i) => <span classList={{ "text-sm font-semibold": i() === 0, "text-xs text-slate-500 dark:text-slate-400": i() > 0 }}>{baris}</span>}
          </For>
        </span>
      </Motion.button>
    </header>
  );
}
