// A whole-number field on the white boxes of the choice windows (the label's raised background
// matches the box), optionally joined to a unit list. Numbers read and show as in every editor.
import KolomIsian from "./KolomIsian";
import { angkaDariTeks, teksAngka } from "./isian-angka";
import type { Pilihan } from "./jenis";

export default function KolomAngkaDiKotak(props: {
  teks: string;
  nilai: number;
  "atur-nilai": (nilai: number) => void;
  satuan?: string;
  pilihan?: Pilihan[];
  "nilai-pilihan"?: string;
  "atur-nilai-pilihan"?: (nilai: string) => void;
}) {
  return (
    <KolomIsian
      teks={props.teks}
      tipe="number"
      mode="numeric"
      pola="[0-9]+"
      satuan={props.satuan}
      latar-belakang-label="bg-white dark:bg-slate-900"
      nilai={teksAngka(props.nilai)}
      atur-nilai={(v) => props["atur-nilai"](angkaDariTeks(v))}
      pilihan={props.pilihan}
      nilai-pilihan={props["nilai-pilihan"]}
      atur-nilai-pilihan={props["atur-nilai-pilihan"]}
    />
  );
}
