// The grouped unit drop-down of the product and raw material editors, bound to a PilihanSatuan.
import type { PilihanSatuan } from "@tendara/contract";
import { For } from "solid-js";
import { satuanJenis, unitDari, type DaftarSatuan } from "../dasar/satuan";
import SvgAnakPanah from "./SvgAnakPanah";

/** The kind names of "/modul/tendara/unduh-satuan": each entry's first key. */
export function namaJenis(jenis: readonly object[] | null | undefined): string[] {
  if (!Array.isArray(jenis)) return [];
  return jenis.map((j) => Object.keys(j)[0]).filter((k): k is string => k !== undefined);
}

export default function PilihanSatuanKeBawah(
  props: { jenis: readonly object[]; "atur-nilai": (nilai: PilihanSatuan) => void; nilai: PilihanSatuan | null | undefined } & DaftarSatuan,
) {
  const pilih = (e: Event & { currentTarget: HTMLSelectElement }) => {
    const opsi = e.currentTarget.selectedOptions[0];
    const grup = opsi?.parentElement instanceof HTMLOptGroupElement ? opsi.parentElement.label : "";
    if (!opsi || opsi.value === "" || grup === "") props["atur-nilai"]({});
    else props["atur-nilai"]({ [grup]: opsi.value } as PilihanSatuan);
  };
  return (
    <div class="relative w-full">
      <select class="tombol-terang-biru w-full appearance-none pr-9" value={unitDari(props.nilai)} onChange={pilih}>
        <option value="">Pilih satuan *</option>
        <For each={namaJenis(props.jenis)}>
          {(jenis) => (
            <optgroup label={jenis}>
              <For each={satuanJenis(jenis, props) as string[]}>
                {(unit) => (
                  <option value={unit} selected={unit === unitDari(props.nilai)}>
                    {unit}
                  </option>
                )}
              </For>
            </optgroup>
          )}
        </For>
      </select>
      <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2 text-white" />
    </div>
  );
}
