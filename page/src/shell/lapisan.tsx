// The three overlay layers of index.html; each mount keeps exit animations playing before removal.
import { Presence } from "solid-motionone";
import type { JSX } from "solid-js";
import { Portal } from "solid-js/web";

function lapisan(id: "jendela" | "memuat" | "notifikasi") {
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
