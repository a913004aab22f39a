// The code field. On the desktop it is a text field: the barcode-scanner service exists only on
// mobile platforms, so a desktop build never shows the camera button.
import KolomIsian from "./KolomIsian";

export default function KolomIsianPemindai(props: { teks: string; nilai: string; "atur-nilai": (nilai: string) => void }) {
  return <KolomIsian teks={props.teks} tipe="text" nilai={props.nilai} atur-nilai={(v) => props["atur-nilai"](v)} />;
}
