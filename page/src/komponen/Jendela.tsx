import { Motion } from "solid-motionone";
import { onCleanup, onMount, type JSX } from "solid-js";
import { naikMasuk, pegasJendela } from "../dasar/gerak";

const ELEMEN_ISIAN = new Set(["INPUT", "TEXTAREA", "SELECT"]);

// The open windows, newest last. Escape belongs to the topmost one only: a window stacked over
// another (a choice opened from inside a choice) must not take the one beneath down with it.
const tumpukan: (() => void)[] = [];

function padaLepasTombol(e: KeyboardEvent) {
  if (e.key !== "Escape") return;
  const atas = tumpukan[tumpukan.length - 1];
  if (!atas) return;
  const aktif = document.activeElement;
  if (aktif instanceof HTMLElement && ELEMEN_ISIAN.has(aktif.tagName)) {
    aktif.blur();
    return;
  }
  atas();
}

/**
 * Full-screen window. Escape first leaves a field being typed in, and closes the topmost window otherwise.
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
    const tutup = () => props["atur-ulang"]();
    if (tumpukan.length === 0) document.addEventListener("keyup", padaLepasTombol);
    tumpukan.push(tutup);
    onCleanup(() => {
      tumpukan.splice(tumpukan.indexOf(tutup), 1);
      if (tumpukan.length === 0) document.removeEventListener("keyup", padaLepasTombol);
    });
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
