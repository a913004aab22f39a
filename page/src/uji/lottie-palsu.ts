// Stands in for the dotLottie player (WebAssembly on a canvas, which jsdom lacks).
export const pemutarLottie = { dibuat: [] as { src?: string; loop?: boolean; autoplay?: boolean }[], dihancurkan: 0 };

export class DotLottiePalsu {
  static setWasmUrl(): void {}
  constructor(c: { src?: string; loop?: boolean; autoplay?: boolean }) {
    pemutarLottie.dibuat.push({ src: c.src, loop: c.loop, autoplay: c.autoplay });
  }
  destroy(): void {
    pemutarLottie.dihancurkan++;
  }
}
