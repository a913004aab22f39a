// WebKit keeps an animation alive for as long as it has a timeline, however long ago it ended,
// and the animation keeps its target: every window and notification that ever played one would
// stay in memory, its whole removed subtree with it, and a till grew by the windows of each sale.
// An animation that is over for good is taken off its timeline so that it can be collected.

type Animasi = Pick<Animation, "addEventListener" | "effect"> & { timeline: AnimationTimeline | null };
type PunyaAnimate = { animate?: (...argumen: never[]) => Animasi };

const TERPASANG = Symbol("pelepas-animasi");

/** Whether an ended animation still shows its last frame (a fill forwards), which needs its timeline. */
function masihMengisi(a: Animasi): boolean {
  const isi = a.effect?.getTiming().fill;
  return isi === "forwards" || isi === "both";
}

/**
 * Wraps `animate` so that a cancelled animation, and a finished one that leaves nothing on
 * screen, lets go of its timeline. Motion's animations fill both ways and are cancelled once
 * their end state is written to the style, so each of them is let go at its cancel.
 */
export function pasangPelepasAnimasi(proto: PunyaAnimate = typeof Element === "function" ? (Element.prototype as PunyaAnimate) : {}): void {
  const asli = proto.animate;
  if (typeof asli !== "function" || TERPASANG in asli) return;
  const animate = function (this: unknown, ...argumen: never[]): Animasi {
    const a = asli.apply(this, argumen);
    const lepas = () => {
      a.timeline = null;
    };
    a.addEventListener("cancel", lepas);
    a.addEventListener("finish", () => {
      if (!masihMengisi(a)) lepas();
    });
    return a;
  };
  Object.defineProperty(animate, TERPASANG, { value: true });
  proto.animate = animate;
}
