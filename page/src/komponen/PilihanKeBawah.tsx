import { For } from "solid-js";
import type { Pilihan } from "./jenis";
import SvgAnakPanah from "./SvgAnakPanah";

/** Dropdown styled as a primary button; the first option is empty and hands back "". */
export default function PilihanKeBawah(props: { teks: string; pilihan: Pilihan[]; nilai: string; "atur-nilai": (nilai: string) => void }) {
  return (
    <div class="relative w-full">
      <select
        class="tombol-terang-biru w-full appearance-none pr-9"
        value={props.nilai}
        onChange={(e) => props["atur-nilai"](e.currentTarget.value)}
      >
        <option value="">{props.teks}</option>
        <For each={props.pilihan}>
          {(p) => (
            <option value={p.nilai} selected={p.nilai === props.nilai}>
              {p.nama}
            </option>
          )}
        </For>
      </select>
      <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2 text-white" />
    </div>
  );
}
