// Loads the one record an editor was opened on before its form is shown. A failed download shows
// the error view instead of the form: an empty form under the record's id would let "Simpan"
// write blanks over a record the editor never read. Only "not there" (no content) opens the
// empty form.
import { createSignal, onMount, type JSX } from "solid-js";
import type { BalasanSatu } from "../penyimpanan";
import ProsesRespon from "./ProsesRespon";

export type { BalasanSatu };

/** What the loader shows: loading (undefined), the error view (a text) or the form (true). */
export type KeadaanRekaman = undefined | string | true;

/** The state a reply leads to; a record is handed to `isi` before the form is shown. */
export function keadaanDari<T>(balasan: BalasanSatu<T>, isi: (rekaman: T) => void): KeadaanRekaman {
  if (typeof balasan === "string") return balasan;
  const rekaman = Array.isArray(balasan) ? balasan[0] : undefined;
  if (rekaman !== undefined && rekaman !== null) isi(rekaman);
  return true;
}

export default function MuatRekaman<T>(props: {
  /** The record's id from the query; empty for a new record (the form shows at once). */
  ni: string;
  unduh: (ni: string) => Promise<BalasanSatu<T> | undefined>;
  isi: (rekaman: T) => void;
  children: JSX.Element;
}) {
  const [keadaan, setKeadaan] = createSignal<KeadaanRekaman>(props.ni === "" ? true : undefined);
  onMount(() => {
    if (props.ni === "") return;
    props
      .unduh(props.ni)
      .then((b) => {
        if (b !== undefined) setKeadaan(keadaanDari(b, props.isi));
      })
      .catch((e: unknown) => {
        console.error(e);
        setKeadaan("G");
      });
  });
  return <ProsesRespon res={keadaan}>{props.children}</ProsesRespon>;
}
