// Motion presets shared by every screen; all of them fall still when the system asks for reduced motion.
import { spring, type AnimationOptionsWithOverrides, type MotionKeyframesDefinition, type VariantDefinition } from "@motionone/dom";
import { createRoot, createSignal } from "solid-js";
import { pasangPelepasAnimasi } from "./pelepas-animasi";

// Every moving part of the page takes its motion from here, so the animations it starts are
// released from here too.
pasangPelepasAnimasi();

const kueri = typeof matchMedia === "function" ? matchMedia("(prefers-reduced-motion: reduce)") : undefined;
const [kurangi, setKurangi] = createRoot(() => createSignal(kueri?.matches ?? false));
kueri?.addEventListener?.("change", (e) => setKurangi(e.matches));

/** Whether the system asks for reduced motion (followed live). */
export const gerakDikurangi = kurangi;

type Transisi = AnimationOptionsWithOverrides;

const INSTAN: Transisi = { duration: 0 };

function pegas(stiffness: number, damping: number, mass: number): Transisi {
  return kurangi() ? INSTAN : { easing: spring({ stiffness, damping, mass }) };
}

/** Windows and the default page transition. */
export const pegasJendela = () => pegas(360, 30, 0.9);
/** Notifications and buttons. */
export const pegasTombol = () => pegas(440, 32, 0.8);
/** List items. */
export const pegasDaftar = () => pegas(320, 32, 0.95);
export const keluarCepat = (): Transisi => (kurangi() ? INSTAN : { duration: 0.16, easing: [0.4, 0, 0.2, 1] });
/** For CSS transitions of styles. */
export const KURVA_GAYA = "cubic-bezier(0.22, 1.12, 0.36, 1)";

interface Interaksi {
  hover?: VariantDefinition;
  press?: VariantDefinition;
  transition: Transisi;
}

function interaksi(hover: MotionKeyframesDefinition, press: MotionKeyframesDefinition): Interaksi {
  if (kurangi()) return { transition: INSTAN };
  return { hover, press, transition: pegasTombol() };
}

export const tombolUtama = () => interaksi({ scale: 1.015, y: -1 }, { scale: 0.97 });
export const kartu = () => interaksi({ scale: 1.012, y: -2 }, { scale: 0.985 });
export const barisDaftar = () => interaksi({ x: 3 }, { scale: 0.985 });
/** Same values as the list row; kept apart so the two can diverge. */
export const barisPilihan = () => interaksi({ x: 3 }, { scale: 0.985 });
export const tombolIkon = () => interaksi({ scale: 1.05 }, { scale: 0.94 });

interface MasukKeluar {
  initial: MotionKeyframesDefinition;
  animate: MotionKeyframesDefinition;
  exit: VariantDefinition;
}

function masukKeluar(dari: MotionKeyframesDefinition, ke: MotionKeyframesDefinition): MasukKeluar {
  const diam = { opacity: 1, x: 0, y: 0, scale: 1 };
  if (kurangi()) return { initial: diam, animate: diam, exit: { opacity: 0, transition: INSTAN } };
  return { initial: dari, animate: diam, exit: { ...ke, transition: keluarCepat() } };
}

export const naikMasuk = () => masukKeluar({ y: 12, scale: 0.98, opacity: 0 }, { y: 10, scale: 0.98, opacity: 0 });
export const turunMasuk = () => masukKeluar({ y: -20, scale: 0.97, opacity: 0 }, { y: -16, scale: 0.97, opacity: 0 });
export const munculMasuk = () => masukKeluar({ opacity: 0, scale: 0.96, y: 6 }, { opacity: 0, scale: 0.96, y: 6 });
