// A whole-number field of the editors (see isian-angka.ts for how it reads and shows numbers),
// optionally joined to a unit list.
import type { Pilihan } from "./jenis";
import { angkaDariTeks, teksAngka } from "./isian-angka";
import KolomIsian from "./KolomIsian";

export interface PropsKolomIsianAngka {
  teks: string;
  nilai: number;
  "atur-nilai": (nilai: number) => void;
  satuan?: string;
  "latar-belakang-label"?: string;
  pilihan?: Pilihan[];
  "nilai-pilihan"?: string;
  "atur-nilai-pilihan"?: (nilai: string) => void;
}

export default function KolomIsianAngka(props: PropsKolomIsianAngka) {
  return (
    <KolomIsian
      teks={props.teks}
      tipe="number"
      mode="numeric"
      pola="[0-9]+"
      satuan={props.satuan}
      latar-belakang-label={props["latar-belakang-label"]}
      nilai={teksAngka(props.nilai)}
      atur-nilai={(v) => props["atur-nilai"](angkaDariTeks(v))}
      pilihan={props.pilihan}
      nilai-pilihan={props["nilai-pilihan"]}
      atur-nilai-pilihan={props["atur-nilai-pilihan"]}
    />
  );
}
