import { Show } from "solid-js";
import { LapisanJendela } from "../dasar/lapisan";
import JendelaMasukanUangTunai from "./JendelaMasukanUangTunai";
import JendelaPin from "./JendelaPin";

export type TahapSesi = "pin" | "uang" | null;

/** The two windows that open a session: the PIN first, then the opening cash. */
export default function JendelaMulaiSesi(props: {
  tahap: () => TahapSesi;
  "deskripsi-pin": string;
  "setelah-pin": (pin: string) => void;
  "setelah-uang": (jumlah: number) => void;
  "atur-ulang": () => void;
}) {
  return (
    <LapisanJendela>
      <Show when={props.tahap() === "pin"}>
        <JendelaPin
          judul="Masukkan PIN keamanan"
          deskripsi={props["deskripsi-pin"]}
          fungsi={(pin) => props["setelah-pin"](pin)}
          atur-ulang={() => props["atur-ulang"]()}
        />
      </Show>
      <Show when={props.tahap() === "uang"}>
        <JendelaMasukanUangTunai fungsi={(n) => props["setelah-uang"](n)} atur-ulang={() => props["atur-ulang"]()} />
      </Show>
    </LapisanJendela>
  );
}
