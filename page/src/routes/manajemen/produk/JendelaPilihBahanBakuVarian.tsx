// "Pilih Tambahan Bahan Baku per Varian": options of the product's chosen variants, each with the
// extra raw materials it uses, chosen in a raw-material window stacked above this one.
import type { BahanBakuRingkas, GrupSubManajemen } from "@tendara/contract";
import { For, Show, createSignal } from "solid-js";
import { LapisanJendela } from "../../../dasar/lapisan";
import type { DaftarSatuan } from "../../../dasar/satuan";
import JendelaDuaKolom from "../../../komponen/JendelaDuaKolom";
import { Keping, tombolAkhir } from "./bagian-jendela";
import JendelaPilihBahanBaku from "./JendelaPilihBahanBaku";
import {
  bahanOpsi,
  gantiBahanOpsi,
  hapusOpsi,
  kelompokOpsi,
  tambahOpsi,
  type EntriVarianBahanBaku,
  type KelompokOpsi,
} from "./pilih-bahan-baku-varian";

export default function JendelaPilihBahanBakuVarian(props: {
  /** The product's chosen variants, with all their options as downloaded. */
  varian: readonly GrupSubManajemen[];
  /** The product's chosen raw materials. */
  bahan: readonly BahanBakuRingkas[];
  dipilih: readonly EntriVarianBahanBaku[];
  satuan: DaftarSatuan;
  /** Receives the working list as it is; the receiver drops options without materials. */
  "atur-form": (entri: EntriVarianBahanBaku[]) => void;
  "atur-ulang": () => void;
}) {
  const [kerja, setKerja] = createSignal<EntriVarianBahanBaku[]>([...props.dipilih]);
  // The option whose materials are being chosen above this window.
  const [opsiTerbuka, setOpsiTerbuka] = createSignal<string | null>(null);

  const Judul = (p: { nama: string }) => (
    <h4 class="w-full border-b border-slate-300 pb-1 text-sm font-semibold text-slate-500 dark:border-slate-600 dark:text-slate-400">{p.nama}</h4>
  );

  const dipilih = (
    <For each={kelompokOpsi(props.varian, kerja(), true)}>
      {(k: KelompokOpsi) => (
        <div class="flex w-full flex-col gap-2" data-kelompok={k.varian.ni}>
          <Judul nama={k.varian.nama} />
          <For each={k.opsi}>
            {(o) => (
              <div class="kartu-nonaktif flex flex-wrap items-center gap-2 p-3" data-kotak={o.ni}>
                <Keping daftar={[o]} dipilih klik={() => setKerja((e) => hapusOpsi(e, o.ni))} />
                <button type="button" class="tombol-terang-biru flex-1 justify-between" onClick={() => setOpsiTerbuka(o.ni)}>
                  <span>Bahan baku</span>
                  <span data-jumlah="">{bahanOpsi(kerja(), o.ni).length}</span>
                </button>
              </div>
            )}
          </For>
        </div>
      )}
    </For>
  );

  const pilihan = (
    <For each={kelompokOpsi(props.varian, kerja(), false)}>
      {(k: KelompokOpsi) => (
        <div class="flex w-full flex-col gap-2" data-kelompok={k.varian.ni}>
          <Judul nama={k.varian.nama} />
          <div class="flex flex-wrap gap-2">
            <Keping daftar={k.opsi} dipilih={false} klik={(o) => setKerja((e) => tambahOpsi(e, o.ni))} />
          </div>
        </div>
      )}
    </For>
  );

  return (
    <JendelaDuaKolom
      judul="Pilih Tambahan Bahan Baku per Varian"
      dipilih={
        <>
          {dipilih}
          {/* Owned by this window, so it goes when this one goes; mounted later, so it sits above. */}
          <LapisanJendela>
            <Show when={opsiTerbuka()}>
              {(ni) => (
                <JendelaPilihBahanBaku
                  bahan={props.bahan}
                  dipilih={bahanOpsi(kerja(), ni())}
                  satuan={props.satuan}
                  atur-form={(bahan) => setKerja((e) => gantiBahanOpsi(e, ni(), bahan))}
                  atur-ulang={() => setOpsiTerbuka(null)}
                />
              )}
            </Show>
          </LapisanJendela>
        </>
      }
      pilihan={pilihan}
      {...tombolAkhir(props, kerja)}
    />
  );
}
