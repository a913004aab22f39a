import { Motion } from "solid-motionone";
import { For, Show } from "solid-js";
import { kartu } from "../dasar/gerak";

export interface ItemBernomor {
  ni: string;
  nama: string;
  sub?: { ni: string | null; nama: string }[] | null;
}

/** A numbered card: number and name, then one row per sub item numbered "n.k". */
export default function KartuBernomor(props: { item: ItemBernomor; nomor: number; fungsi?: (item: ItemBernomor) => void }) {
  return (
    <Motion.button
      {...kartu()}
      type="button"
      class="kartu-aktif flex w-80 flex-col text-left"
      data-nomor={props.nomor}
      onClick={() => props.fungsi?.(props.item)}
    >
      <div class="flex w-full items-center justify-between gap-3 font-bold">
        <span>{props.nomor}</span>
        <span class="truncate text-right">{props.item.nama}</span>
      </div>
      <Show when={props.item.sub}>
        {(sub) => (
          <For each={sub()}>
            {(s, k) => (
              <div class="mt-2 flex w-full items-center justify-between gap-3 border-t border-slate-200 pt-2 dark:border-slate-700" data-sub="">
                <span>
                  {props.nomor}.{k() + 1}
                </span>
                <span class="truncate text-right text-sm">{s.nama}</span>
              </div>
            )}
          </For>
        )}
      </Show>
    </Motion.button>
  );
}
