import { Motion } from "solid-motionone";
import GambarMedia from "./GambarMedia";
import { kartu } from "../dasar/gerak";
import type { ItemDaftar } from "./daftar-pilihan";

/** The default card of DaftarPilihan: the record's picture on top, its name below. */
export default function KartuPilihan(props: { item: ItemDaftar; "fungsi-pilih"?: (item: ItemDaftar) => void }) {
  return (
    <Motion.button
      {...kartu()}
      type="button"
      class="kartu-aktif flex h-48 w-64 flex-col items-center justify-center gap-2 overflow-hidden p-3"
      onClick={() => props["fungsi-pilih"]?.(props.item)}
    >
      <div class="w-full flex-1 overflow-hidden rounded-xl">
        <GambarMedia ni={props.item.ni} media={props.item.gambar ?? null} class="h-full w-full bg-white" />
      </div>
      <span class="w-full truncate text-center font-semibold">{props.item.nama}</span>
    </Motion.button>
  );
}
