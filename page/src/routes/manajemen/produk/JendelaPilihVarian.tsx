// "Pilih Varian dan Tambahan Harga": variants are chosen whole; each chosen option carries its
// extra price.
import { subDari, type EntriVarian, type GrupSubManajemen } from "@tendara/contract";
import { For, createSignal } from "solid-js";
import JendelaDuaKolom from "../../../komponen/JendelaDuaKolom";
import { Keping, tombolAkhir } from "./bagian-jendela";
import KolomAngkaDiKotak from "../../../komponen/KolomAngkaDiKotak";
import { aturHargaOpsi, hapusVarian, hargaOpsi, tambahVarian, varianTerpilih, varianTersedia } from "./pilih-varian";

export default function JendelaPilihVarian(props: {
  varian: readonly GrupSubManajemen[];
  /** The product's variant entries; the window works on a copy. */
  dipilih: readonly EntriVarian[];
  "atur-form": (entri: EntriVarian[]) => void;
  "atur-ulang": () => void;
}) {
  const [kerja, setKerja] = createSignal<EntriVarian[]>([...props.dipilih]);
  const adaOpsi = (ni: string) => kerja().some((e) => e.ni === ni);

  // The boxes are keyed by the downloaded variants, so typing a price keeps its field.
  const dipilih = (
    <For each={varianTerpilih(props.varian, kerja())}>
      {(v) => (
        <div class="kartu-nonaktif flex w-full flex-col gap-3 p-3" data-kotak={v.ni}>
          <Keping daftar={[v]} dipilih class="self-start" klik={() => setKerja((k) => hapusVarian(k, v))} />
          <div class="grid grid-cols-1 gap-3 sm:grid-cols-2">
            <For each={subDari(v).filter((o) => adaOpsi(o.ni))}>
              {(o) => (
                <KolomAngkaDiKotak
                  teks={o.nama}
                  satuan="Rp"
                  nilai={hargaOpsi(kerja(), o.ni)}
                  atur-nilai={(harga) => setKerja((k) => aturHargaOpsi(k, o.ni, harga))}
                />
              )}
            </For>
          </div>
        </div>
      )}
    </For>
  );

  const pilihan = <Keping daftar={varianTersedia(props.varian, kerja())} dipilih={false} klik={(v) => setKerja((k) => tambahVarian(k, v))} />;

  return (
    <JendelaDuaKolom
      judul="Pilih Varian dan Tambahan Harga"
      dipilih={dipilih}
      pilihan={pilihan}
      {...tombolAkhir(props, kerja)}
    />
  );
}
