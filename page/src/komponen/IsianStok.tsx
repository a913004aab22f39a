// The two stock figures of a stocked item's form (products and raw materials). Only typing in
// "Stok" makes the figure the user's own; left alone, saving sends the stock as it stands then.
import KolomIsianAngka from "./KolomIsianAngka";

export interface Stok {
  stok: number;
  "stok-minimum": number;
}

export default function IsianStok(props: {
  nilai: Stok;
  "atur-nilai": <K extends keyof Stok>(kunci: K, nilai: number) => void;
  "stok-diubah": () => void;
}) {
  return (
    <>
      <KolomIsianAngka
        teks="Stok"
        nilai={props.nilai.stok}
        atur-nilai={(v) => {
          props["stok-diubah"]();
          props["atur-nilai"]("stok", v);
        }}
      />
      <KolomIsianAngka teks="Stok minimum" nilai={props.nilai["stok-minimum"]} atur-nilai={(v) => props["atur-nilai"]("stok-minimum", v)} />
    </>
  );
}
