// Pieces the product's choice windows share: chip buttons, and the two bottom buttons wired to
// the window's working list.
import { For } from "solid-js";

/** One chip per entry: chosen ones in brand blue, those on offer in grey. */
export function Keping<T extends { ni: string; nama: string }>(props: { daftar: readonly T[]; dipilih: boolean; klik: (x: T) => void; class?: string }) {
  return (
    <For each={props.daftar}>
      {(x) => (
        <button
          type="button"
          class={`${props.dipilih ? "tombol-aktif" : "tombol-nonaktif"} rounded-full ${props.class ?? ""}`}
          onClick={() => props.klik(x)}
        >
          {x.nama}
        </button>
      )}
    </For>
  );
}

/** "Lanjutkan" hands the working list over and closes; "Kembali" only closes. */
export function tombolAkhir<T>(props: { "atur-form": (kerja: T) => void; "atur-ulang": () => void }, kerja: () => T) {
  return {
    lanjutkan: () => {
      props["atur-form"](kerja());
      props["atur-ulang"]();
    },
    kembali: () => props["atur-ulang"](),
  };
}
