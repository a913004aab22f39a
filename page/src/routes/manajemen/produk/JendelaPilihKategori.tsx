// "Pilih Kategori Produk": a category and its sub-categories are chosen independently of each other.
import type { GrupSubManajemen } from "@tendara/contract";
import { For, Show, createSignal } from "solid-js";
import JendelaDuaKolom from "../../../komponen/JendelaDuaKolom";
import { hapusDariPilihan, tambahKePilihan } from "../../../komponen/JendelaPilihPilihan";
import { Keping, tombolAkhir } from "./bagian-jendela";
import { isiKotakKategori } from "./pilih-kategori";

export default function JendelaPilihKategori(props: {
  kategori: readonly GrupSubManajemen[];
  /** The product's chosen ids; the window works on a copy. */
  dipilih: readonly string[];
  "atur-form": (ni: string[]) => void;
  "atur-ulang": () => void;
}) {
  const [kerja, setKerja] = createSignal<string[]>([...props.dipilih]);

  const Kolom = (p: { dipilih: boolean }) => {
    const klik = (ni: string) => setKerja((k) => (p.dipilih ? hapusDariPilihan(k, ni) : tambahKePilihan(k, ni)));
    return (
      <For each={props.kategori}>
        {(k) => {
          const kotak = () => isiKotakKategori(k, kerja(), p.dipilih);
          return (
            <div class="kartu-nonaktif flex w-full flex-col gap-2 p-3" data-kotak={k.ni}>
              <Show when={kotak().bisaDiklik} fallback={<span class="font-semibold text-slate-500 dark:text-slate-400">{k.nama}</span>}>
                <Keping daftar={[k]} dipilih={p.dipilih} class="self-start" klik={(x) => klik(x.ni)} />
              </Show>
              <div class="flex flex-wrap gap-2">
                <Keping daftar={kotak().sub} dipilih={p.dipilih} class="text-sm" klik={(x) => klik(x.ni)} />
              </div>
            </div>
          );
        }}
      </For>
    );
  };

  return (
    <JendelaDuaKolom
      judul="Pilih Kategori Produk"
      dipilih={<Kolom dipilih />}
      pilihan={<Kolom dipilih={false} />}
      {...tombolAkhir(props, kerja)}
    />
  );
}
