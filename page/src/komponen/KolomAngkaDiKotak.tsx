// A whole-number field on the white boxes of the choice windows: its raised label takes the box's colour.
import KolomIsianAngka, { type PropsKolomIsianAngka } from "./KolomIsianAngka";

export default function KolomAngkaDiKotak(props: Omit<PropsKolomIsianAngka, "latar-belakang-label">) {
  return <KolomIsianAngka {...props} latar-belakang-label="bg-white dark:bg-slate-900" />;
}
