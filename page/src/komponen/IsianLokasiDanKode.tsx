// Where a stocked item sits in the shop and its two scanner codes: the same three fields close the
// product and raw-material forms.
import KolomIsian from "./KolomIsian";
import KolomIsianPemindai from "./KolomIsianPemindai";

export interface LokasiDanKode {
  lokasi: string;
  "kode-batang": string;
  "kode-cepat-tanggap": string;
}

export default function IsianLokasiDanKode(props: { nilai: LokasiDanKode; "atur-nilai": <K extends keyof LokasiDanKode>(kunci: K, nilai: string) => void }) {
  return (
    <>
      <KolomIsian teks="Lokasi (Rak A lantai 2, Kotak kayu di pojok, dll)" tipe="text" nilai={props.nilai.lokasi} atur-nilai={(v) => props["atur-nilai"]("lokasi", v)} />
      <div class="grid grid-cols-1 gap-4 md:grid-cols-2">
        <KolomIsianPemindai teks="Kode batang (Bar Code)" nilai={props.nilai["kode-batang"]} atur-nilai={(v) => props["atur-nilai"]("kode-batang", v)} />
        <KolomIsianPemindai
          teks="Kode cepat tanggap (QR Code)"
          nilai={props.nilai["kode-cepat-tanggap"]}
          atur-nilai={(v) => props["atur-nilai"]("kode-cepat-tanggap", v)}
        />
      </div>
    </>
  );
}
