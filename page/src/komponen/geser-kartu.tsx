// Cards that glide to their new places when a filter changes: each kept card slides from its old
// box to its new one, a leaving card fades where it stood, an arriving one fades and grows in.
import { Motion } from "solid-motionone";
import { onCleanup, type JSX } from "solid-js";
import { KURVA_GAYA, gerakDikurangi, keluarCepat, munculMasuk, pegasJendela } from "../dasar/gerak";

export const LAMA_GESER_MS = 350;

interface Kotak {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The card motion: in from below and small, out the same way. */
export function gerakKartu() {
  const g = munculMasuk();
  return { ...g, transition: pegasJendela(), exit: { ...(g.exit as object), transition: keluarCepat() } };
}

function kotakRelatif(el: HTMLElement, asal: DOMRect): Kotak {
  const r = el.getBoundingClientRect();
  return { left: r.left - asal.left, top: r.top - asal.top, width: r.width, height: r.height };
}

/** One area of cards: `area` goes on their container, `Bungkus` around each card, `ubah` around each filter change. */
export function buatGeserKartu() {
  let area: HTMLElement | undefined;
  // Cards on show, by their tracking key.
  const elemen = new Map<string, HTMLElement>();

  /** Records every card's box, applies the change, pins the leaving cards and glides the rest. */
  const ubah = (terapkan: () => void) => {
    if (!area) return terapkan();
    const asal = area.getBoundingClientRect();
    const sebelum = new Map<string, { el: HTMLElement; kotak: Kotak }>();
    for (const [k, el] of elemen) if (el.isConnected) sebelum.set(k, { el, kotak: kotakRelatif(el, asal) });

    terapkan();

    for (const [k, { el, kotak }] of sebelum) {
      if (elemen.get(k) === el) continue;
      // Leaving: stays where it was, out of the flow, while it fades.
      Object.assign(el.style, {
        position: "absolute",
        left: `${kotak.left}px`,
        top: `${kotak.top}px`,
        width: `${kotak.width}px`,
        height: `${kotak.height}px`,
        pointerEvents: "none",
        margin: "0",
      });
    }
    if (gerakDikurangi()) return;
    const asalBaru = area.getBoundingClientRect();
    for (const [k, { el, kotak }] of sebelum) {
      if (elemen.get(k) !== el) continue;
      const baru = kotakRelatif(el, asalBaru);
      const dx = kotak.left - baru.left;
      const dy = kotak.top - baru.top;
      if (Math.abs(dx) <= 0.5 && Math.abs(dy) <= 0.5) continue;
      const dalam = el.firstElementChild as HTMLElement | null;
      if (typeof dalam?.animate !== "function") continue;
      dalam.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0px, 0px)" }], {
        duration: LAMA_GESER_MS,
        easing: KURVA_GAYA,
      });
    }
  };

  /** One card on show; it is tracked while it is shown, and forgotten the moment it starts to leave. */
  const Bungkus = (p: { kunci: string; class?: string; children: JSX.Element }) => {
    let el: HTMLDivElement | undefined;
    onCleanup(() => {
      if (el && elemen.get(p.kunci) === el) elemen.delete(p.kunci);
    });
    return (
      <Motion.div
        {...gerakKartu()}
        class={p.class}
        ref={(e: HTMLDivElement) => {
          el = e;
          elemen.set(p.kunci, e);
        }}
        data-kunci={p.kunci}
      >
        <div class="h-full">{p.children}</div>
      </Motion.div>
    );
  };

  return { area: (el: HTMLElement) => void (area = el), ubah, Bungkus };
}
