// Stands in for the dotLottie player (WebAssembly on a canvas, which jsdom lacks).
type KonfigurasiPalsu = { src?: string; loop?: boolean; autoplay?: boolean; useFrameInterpolation?: boolean; renderConfig?: { freezeOnOffscreen?: boolean } };

export const pemutarLottie = {
  dibuat: [] as KonfigurasiPalsu[],
  dihancurkan: 0,
  /** "play" and "pause" in the order they were asked for. */
  perintah: [] as string[],
  /** The load listeners of the players made so far. */
  saatDimuat: [] as (() => void)[],
};

export class DotLottiePalsu {
  static setWasmUrl(): void {}
  constructor(c: KonfigurasiPalsu) {
    pemutarLottie.dibuat.push(c);
  }
  addEventListener(jenis: string, f: () => void): void {
    if (jenis === "load") pemutarLottie.saatDimuat.push(f);
  }
  play(): void {
    pemutarLottie.perintah.push("play");
  }
  pause(): void {
    pemutarLottie.perintah.push("pause");
  }
  destroy(): void {
    pemutarLottie.dihancurkan++;
  }
}
