import { Motion } from "solid-motionone";
import { onCleanup, onMount, type JSX } from "solid-js";
import { naikMasuk, pegasJendela } from "../dasar/gerak";

const ELEMEN_ISIAN = new Set(["INPUT", "TEXTAREA", "SELECT"]);

/** Full-screen window. Escape first leaves a field being typed in, and closes the window otherwise. */
export default function Jendela(props: { "atur-ulang": () => void; children?: JSX.Element; class?: string }) {
  onMount(() => {
    const padaLepasTombol = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      const aktif = document.activeElement;
      if (aktif instanceof HTMLElement && ELEMEN_ISIAN.has(aktif.tagName)) {
        aktif.blur();
        return;
      }
      props["atur-ulang"]();
    };
    document.addEventListener("keyup", padaLepasTombol);
    onCleanup(() => document.removeEventListener("keyup", padaLepasTombol));
  });

  return (
    <Motion.div
      {...naikMasuk()}
      transition={pegasJendela()}
      role="dialog"
      aria-modal="true"
      class={`fixed left-0 top-0 grid h-full w-full ${props.class ?? ""}`}
    >
      {props.children}
    </Motion.div>
  );
}
