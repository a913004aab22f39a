import { Motion } from "solid-motionone";
import { onCleanup, onMount, type JSX } from "solid-js";
import { naikMasuk, pegasJendela } from "../dasar/gerak";

const ELEMEN_ISIAN = new Set(["INPUT", "TEXTAREA", "SELECT"]);

/**
 * Full-screen window. Escape first leaves a field being typed in, and closes the window otherwise.
 * With `tutup-di-latar` the window is a dialog over its own backdrop: a click on the backdrop closes it.
 */
export default function Jendela(props: { "atur-ulang": () => void; children?: JSX.Element; class?: string; "tutup-di-latar"?: boolean }) {
  let akar: HTMLDivElement | undefined;
  // A closed window stays on screen for its exit animation: it must take no more clicks or keys then,
  // or a quick second click lands on the window that is leaving instead of the one that replaced it.
  onCleanup(() => {
    akar?.setAttribute("inert", "");
  });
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
      ref={akar}
      {...naikMasuk()}
      transition={pegasJendela()}
      role="dialog"
      aria-modal="true"
      class={`fixed left-0 top-0 grid h-full w-full ${props.class ?? ""}`}
      onClick={(e) => {
        if (props["tutup-di-latar"] && e.target === e.currentTarget) props["atur-ulang"]();
      }}
    >
      {props.children}
    </Motion.div>
  );
}
