import { Motion } from "solid-motionone";
import { For, createSignal, type Accessor } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import type { CatatanPilihPilihan } from "./jenis";
import Jendela from "./Jendela";

// The working selection keeps the entries of `dipilih` in their order and appends additions,
// so a removed entry that is chosen again moves to the end.
export function hapusDariPilihan(pilihan: string[], ni: string): string[] {
  return pilihan.filter((x) => x !== ni);
}

export function tambahKePilihan(pilihan: string[], ni: string): string[] {
  return pilihan.includes(ni) ? pilihan : [...pilihan, ni];
}

export default function JendelaPilihPilihan(props: { "jendela-pilih-pilihan": Accessor<CatatanPilihPilihan> }) {
  const catatan = () => props["jendela-pilih-pilihan"]();
  const [kerja, setKerja] = createSignal<string[]>([...catatan().dipilih]);
  const terpilih = () => catatan().pilihan.filter((p) => kerja().includes(p.ni));
  const tersedia = () => catatan().pilihan.filter((p) => !kerja().includes(p.ni));

  const lanjutkan = () => {
    const c = catatan();
    c["atur-form"](kerja());
    c["atur-ulang"]();
  };

  return (
    <Jendela atur-ulang={() => catatan()["atur-ulang"]()} class="bg-white p-6 dark:bg-slate-900">
      <div class="flex h-full flex-col gap-4">
        <h2 class="text-2xl font-bold">{catatan().judul}</h2>
        <div class="grid min-h-0 flex-1 grid-cols-2 gap-4">
          <section class="flex min-h-0 flex-col gap-2">
            <h3 class="font-semibold">Dipilih</h3>
            <div class="flex flex-wrap content-start gap-2 overflow-auto" data-kolom="dipilih">
              <For each={terpilih()}>
                {(p) => (
                  <button type="button" class="tombol-aktif rounded-full" onClick={() => setKerja((k) => hapusDariPilihan(k, p.ni))}>
                    {p.nama}
                  </button>
                )}
              </For>
            </div>
          </section>
          <section class="flex min-h-0 flex-col gap-2">
            <h3 class="font-semibold">Pilihan</h3>
            <div class="flex flex-wrap content-start gap-2 overflow-auto" data-kolom="pilihan">
              <For each={tersedia()}>
                {(p) => (
                  <button type="button" class="tombol-nonaktif rounded-full" onClick={() => setKerja((k) => tambahKePilihan(k, p.ni))}>
                    {p.nama}
                  </button>
                )}
              </For>
            </div>
          </section>
        </div>
        <div class="flex justify-end gap-3">
          <button type="button" class="px-4 py-2" onClick={() => catatan()["atur-ulang"]()}>
            Kembali
          </button>
          <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={lanjutkan}>
            Lanjutkan
          </Motion.button>
        </div>
      </div>
    </Jendela>
  );
}
