import type { JSX } from "solid-js";
import Jendela from "./Jendela";

/** A window drawn as a card over a dim backdrop; the backdrop and Escape close it. */
export default function JendelaDialog(props: { "atur-ulang": () => void; children?: JSX.Element; class?: string }) {
  return (
    <Jendela atur-ulang={() => props["atur-ulang"]()} tutup-di-latar class="place-items-center overflow-auto bg-slate-950/50 p-4">
      <div role="document" class={`w-full rounded-2xl bg-white p-6 shadow-2xl dark:bg-slate-900 ${props.class ?? "max-w-lg"}`}>
        {props.children}
      </div>
    </Jendela>
  );
}
