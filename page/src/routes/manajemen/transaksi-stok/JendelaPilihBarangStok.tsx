// The window that picks the products or raw materials of a stock transaction, with the amount,
// unit and price of each. Nothing reaches the editor before "Lanjutkan".
import type { BarangStok } from "@tendara/contract";
import { For, createMemo, createSignal, type Accessor } from "solid-js";
import { jenisDari, unitDari, type DaftarSatuan } from "../../../dasar/satuan";
import JendelaDuaKolom from "../../../komponen/JendelaDuaKolom";
import KolomAngkaDiKotak from "../../../komponen/KolomAngkaDiKotak";
import {
  buatDaftarSatuanJendela,
  entriLengkap,
  hapusEntri,
  labelBarang,
  pisahkanTawaran,
  satuanTerpilih,
  tambahEntri,
  ubahEntri,
  type EntriBarangStok,
} from "./pilih-barang-stok";

export interface CatatanPilihBarangStok {
  judul: string;
  /** The items offered for the current supplier, as downloaded when it was chosen. */
  tawaran: readonly BarangStok[];
  /** The editor's list when the window opened. */
  entri: readonly EntriBarangStok[];
  "atur-form": (entri: EntriBarangStok[]) => void;
  "atur-ulang": () => void;
}

export default function JendelaPilihBarangStok(props: CatatanPilihBarangStok & { "daftar-satuan": Accessor<DaftarSatuan | undefined> }) {
  const [entri, setEntri] = createSignal<EntriBarangStok[]>([...props.entri]);
  const kolom = createMemo(() => pisahkanTawaran(props.tawaran, entri()));
  const opsiSatuan = buatDaftarSatuanJendela();
  // Boxes follow the offers (stable objects), so typing into one never rebuilds it.
  const entriDari = (ni: string) => entri().find((e) => e.ni === ni);

  const lanjutkan = () => {
    props["atur-form"](entriLengkap(entri()));
    props["atur-ulang"]();
  };

  return (
    <JendelaDuaKolom
      judul={props.judul}
      lanjutkan={lanjutkan}
      kembali={() => props["atur-ulang"]()}
      dipilih={
        <For each={kolom().dipilih}>
          {(b) => {
            const jenis = jenisDari(b.satuan);
            return (
              <div class="kartu-nonaktif flex w-full flex-col gap-3 p-3" data-kotak={b.ni}>
                <button type="button" class="tombol-aktif self-start rounded-full" onClick={() => setEntri((l) => hapusEntri(l, b.ni))}>
                  {labelBarang(b)}
                </button>
                <KolomAngkaDiKotak
                  teks="Jumlah"
                  nilai={entriDari(b.ni)?.jumlah ?? 0}
                  atur-nilai={(jumlah) => setEntri((l) => ubahEntri(l, b.ni, { jumlah }))}
                  pilihan={opsiSatuan(jenis, props["daftar-satuan"]())}
                  nilai-pilihan={unitDari(entriDari(b.ni)?.satuan)}
                  atur-nilai-pilihan={(unit) => setEntri((l) => ubahEntri(l, b.ni, { satuan: satuanTerpilih(jenis, unit) }))}
                />
                <KolomAngkaDiKotak
                  teks="Harga"
                  satuan="Rp"
                  nilai={entriDari(b.ni)?.harga ?? 0}
                  atur-nilai={(harga) => setEntri((l) => ubahEntri(l, b.ni, { harga }))}
                />
              </div>
            );
          }}
        </For>
      }
      pilihan={
        <For each={kolom().pilihan}>
          {(b) => (
            <button type="button" class="tombol-nonaktif rounded-full" onClick={() => setEntri((l) => tambahEntri(l, b))}>
              {labelBarang(b)}
            </button>
          )}
        </For>
      }
    />
  );
}
