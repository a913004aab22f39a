// A whole-number field of the editors (see isian-angka.ts for how it reads and shows numbers).
import { angkaDariTeks, teksAngka } from "./isian-angka";
import KolomIsian from "./KolomIsian";

export default function KolomIsianAngka(props: { teks: string; nilai: number; "atur-nilai": (nilai: number) => void; satuan?: string }) {
  return (
    <KolomIsian
      teks={props.teks}
      tipe="number"
      mode="numeric"
      pola="[0-9]+"
      satuan={props.satuan}
      nilai={teksAngka(props.nilai)}
      atur-nilai={(v) => props["atur-nilai"](angkaDariTeks(v))}
    />
  );
}
