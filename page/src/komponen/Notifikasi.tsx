import { Motion } from "solid-motionone";
import { onCleanup, onMount, type Accessor } from "solid-js";
import { pegasTombol, turunMasuk } from "../dasar/gerak";
import type { CatatanNotifikasi } from "./jenis";

export const LAMA_NOTIFIKASI_MS = 2000;

/**
 * Transient message. The timer starts once when the notification appears: a record that
 * replaces it while shown changes text and colour but not when it goes.
 */
export default function Notifikasi(props: { N: Accessor<CatatanNotifikasi> }) {
  onMount(() => {
    const pewaktu = setTimeout(() => props.N()["atur-ulang"](), LAMA_NOTIFIKASI_MS);
    onCleanup(() => clearTimeout(pewaktu));
  });

  return (
    <Motion.div {...turunMasuk()} transition={pegasTombol()} class="pointer-events-none fixed inset-x-0 top-8 flex justify-center px-4">
      <div
        role="alert"
        class="pointer-events-auto max-w-full rounded-xl px-5 py-3 text-center font-medium text-white shadow-lg"
        classList={{ "bg-red-400": props.N().status === "G", "bg-green-500": props.N().status !== "G" }}
      >
        {props.N().teks}
      </div>
    </Motion.div>
  );
}
