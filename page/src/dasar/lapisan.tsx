// The three overlay layers of index.html; each mount keeps exit animations playing before removal.
import { Presence } from "solid-motionone";
import { createRoot, createSignal, type Accessor, type JSX } from "solid-js";
import { Portal } from "solid-js/web";

type IdLapisan = "jendela" | "memuat" | "notifikasi";

function lapisan(id: IdLapisan) {
  return (props: { children: JSX.Element }) => (
    <Portal mount={document.getElementById(id) ?? document.body}>
      <Presence>{props.children}</Presence>
    </Portal>
  );
}

/** Full-screen windows (level 20). */
export const LapisanJendela = lapisan("jendela");
/** Loading indicators (level 30). */
export const LapisanMemuat = lapisan("memuat");
/** Notifications (level 40). */
export const LapisanNotifikasi = lapisan("notifikasi");

let jendelaTerbuka: Accessor<boolean> | undefined;

/** Whether a window is open in the `jendela` layer, followed live. */
export function adaJendelaTerbuka(): boolean {
  jendelaTerbuka ??= createRoot(() => {
    const [ada, setAda] = createSignal(false);
    const akar = document.getElementById("jendela");
    if (akar) {
      const periksa = () => setAda(akar.querySelector('[role="dialog"]') !== null);
      new MutationObserver(periksa).observe(akar, { childList: true, subtree: true });
      periksa();
    }
    return ada;
  });
  return jendelaTerbuka();
}
