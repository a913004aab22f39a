// "Pilih Bahan Baku": the raw materials used up, each with an amount in a unit of its own kind.
import type { BahanBakuRingkas, EntriBahanBaku } from "@tendara/contract";
import { For, createSignal } from "solid-js";
import { jenisDari, unitDari, type DaftarSatuan } from "../../../dasar/satuan";
import JendelaDuaKolom from "../../../komponen/JendelaDuaKolom";
import { Keping, tombolAkhir } from "./bagian-jendela";
import KolomAngkaDiKotak from "../../../komponen/KolomAngkaDiKotak";
import {
  aturJumlahBahan,
  aturSatuanBahan,
  bahanTerpilih,
  bahanTersedia,
  buatPenyimpanSatuan,
  hapusBahan,
  tambahBahan,
} from "./pilih-bahan-baku";

export default function JendelaPilihBahanBaku(props: {
  bahan: readonly BahanBakuRingkas[];
  /** The current material entries; the window works on a copy. */
  dipilih: readonly EntriBahanBaku[];
  satuan: DaftarSatuan;
  /** Receives the working list as it is; the receiver drops entries without an amount. */
  "atur-form": (entri: EntriBahanBaku[]) => void;
  "atur-ulang": () => void;
}) {
  const [kerja, setKerja] = createSignal<EntriBahanBaku[]>([...props.dipilih]);
  const satuanJenis = buatPenyimpanSatuan(props.satuan);
  const entri = (ni: string) => kerja().find((e) => e.ni === ni);

  const dipilih = (
    <For each={bahanTerpilih(props.bahan, kerja())}>
      {(b) => (
        <div class="kartu-nonaktif flex w-full flex-col gap-3 p-3" data-kotak={b.ni}>
          <Keping daftar={[b]} dipilih class="self-start" klik={() => setKerja((k) => hapusBahan(k, b.ni))} />
          <KolomAngkaDiKotak
            teks="Jumlah"
            nilai={entri(b.ni)?.konten.jumlah ?? 0}
            atur-nilai={(jumlah) => setKerja((k) => aturJumlahBahan(k, b.ni, jumlah))}
            pilihan={satuanJenis(b.satuan)}
            nilai-pilihan={unitDari(entri(b.ni)?.konten.satuan)}
            atur-nilai-pilihan={(unit) => setKerja((k) => aturSatuanBahan(k, b.ni, jenisDari(b.satuan), unit))}
          />
        </div>
      )}
    </For>
  );

  const pilihan = <Keping daftar={bahanTersedia(props.bahan, kerja())} dipilih={false} klik={(b) => setKerja((k) => tambahBahan(k, b))} />;

  return (
    <JendelaDuaKolom
      judul="Pilih Bahan Baku"
      dipilih={dipilih}
      pilihan={pilihan}
      {...tombolAkhir(props, kerja)}
    />
  );
}
