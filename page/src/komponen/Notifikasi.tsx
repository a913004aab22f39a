import { Motion } from "solid-motionone";
import { createEffect, on, onCleanup, type Accessor } from "solid-js";
import { pegasTombol, turunMasuk } from "../dasar/gerak";
import type { CatatanNotifikasi } from "./jenis";

export const LAMA_NOTIFIKASI_MS = 2000;

/**
 * Transient message. The timer starts when the notification appears: a record that replaces it
 * while shown changes text and colour but not when it goes, unless `putaran` moves with it,
 * which starts the full time again.
 */
export default function Notifikasi(props: { N: Accessor<CatatanNotifikasi>; putaran?: Accessor<number> }) {
  createEffect(
    on(
      () => props.putaran?.(),
      () => {
        const pewaktu = setTimeout(() => props.N()["atur-ulang"](), LAMA_NOTIFIKASI_MS);
        onCleanup(() => clearTimeout(pewaktu));
      },
    ),
  );

  return (
    <Motion.div {...turunMasuk()} transition={pegasTombol()} class="pointer-events-none fixed inset-x-0 top-8 flex justify-center px-4">
      {/* An edge and a shadow without blur: a blurred shadow repainted through the entry and exit
          left about a quarter of a MiB in the web process for every notification, one per sale. */}
      <div
        role="alert"
        class="pointer-events-auto max-w-full rounded-xl px-5 py-3 text-center font-medium text-white shadow-[0_2px_0_rgb(0_0_0/0.12)] ring-1 ring-black/10"
        classList={{ "bg-red-400": props.N().status === "G", "bg-green-500": props.N().status !== "G" }}
      >
        {props.N().teks}
      </div>
    </Motion.div>
  );
}
