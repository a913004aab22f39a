// One product of the showcase: picture, name, price, what is left, and a badge for its variant options.
import type { ProdukEtalase } from "@tendara/contract";
import { Banknote, Package } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show } from "solid-js";
import { formatRupiahPolos } from "../../../dasar/format-rupiah";
import { kartu } from "../../../dasar/gerak";
import GambarMedia from "../../../komponen/GambarMedia";
import type { Tersedia } from "./etalase";

/** What a card says is left; a product nothing limits shows "∞". */
export function teksTersedia(t: Tersedia | undefined): string {
  return t === null ? "∞" : String(t ?? 0);
}

export default function KartuProduk(props: {
  produk: ProdukEtalase;
  tersedia: Tersedia | undefined;
  "jumlah-varian": number;
  fungsi: () => void;
  /** The grid's one Tab stop; the arrow keys move it between cards. */
  "tab-stop"?: boolean;
}) {
  const habis = () => props.tersedia !== null && (props.tersedia ?? 0) <= 0;
  return (
    <Motion.button
      {...kartu()}
      type="button"
      class="kartu-aktif relative flex h-full w-full flex-col gap-2 p-3 text-left"
      data-tur={props["jumlah-varian"] > 0 ? "kasir-produk-varian" : undefined}
      data-habis={habis() ? "" : undefined}
      data-ni={props.produk.ni}
      tabIndex={props["tab-stop"] === false ? -1 : 0}
      onClick={() => props.fungsi()}
    >
      <div class="aspect-square w-full overflow-hidden rounded-xl">
        <GambarMedia
          ni={props.produk.ni}
          media={props.produk.gambar}
          class={habis() ? "h-full w-full bg-slate-300 opacity-50 grayscale dark:bg-slate-700" : "h-full w-full bg-white"}
        />
      </div>
      <Show when={props["jumlah-varian"] > 0}>
        <span class="absolute left-2 top-2 rounded-full bg-amber-400 px-2 py-0.5 text-xs font-bold text-terang-biru shadow">
          {props["jumlah-varian"]} Varian
        </span>
      </Show>
      <div class="flex min-w-0 flex-col gap-1" classList={{ "text-slate-400 dark:text-slate-500": habis() }}>
        <span class="line-clamp-2 font-semibold leading-tight">{props.produk.nama}</span>
        <span class="flex items-center gap-1.5 text-sm">
          <Banknote size={16} class="shrink-0" />
          {formatRupiahPolos(props.produk.harga)}
        </span>
        <span class="flex items-center gap-1.5 text-sm" data-tersedia="">
          <Package size={16} class="shrink-0" />
          {teksTersedia(props.tersedia)}
        </span>
      </div>
    </Motion.button>
  );
}
