import { DotLottie } from "@lottiefiles/dotlottie-web";
import urlWasm from "@lottiefiles/dotlottie-web/dotlottie-player.wasm?url";
import { onCleanup, onMount } from "solid-js";

// The player would fetch its WebAssembly from a CDN; the program may be offline, so use the bundled copy.
DotLottie.setWasmUrl(urlWasm);

/** Whether anyone can be watching: the window is shown and has the focus. */
function dilihat(): boolean {
  return !document.hidden && document.hasFocus();
}

/**
 * Looping animation from a dotLottie file among the page's assets. Under software rendering a
 * loop costs most of a core, so it draws only the file's own frames (no interpolation up to the
 * screen's rate), stops drawing while its canvas is off screen, and pauses while the window is
 * hidden or in the background.
 */
export default function Lottie(props: { sumber: string; class?: string }) {
  let kanvas!: HTMLCanvasElement;
  onMount(() => {
    const pemutar = new DotLottie({
      canvas: kanvas,
      src: props.sumber,
      autoplay: true,
      loop: true,
      useFrameInterpolation: false,
      renderConfig: { freezeOnOffscreen: true, autoResize: true },
    });
    const ikuti = () => {
      if (dilihat()) pemutar.play();
      else pemutar.pause();
    };
    pemutar.addEventListener("load", ikuti);
    window.addEventListener("focus", ikuti);
    window.addEventListener("blur", ikuti);
    document.addEventListener("visibilitychange", ikuti);
    onCleanup(() => {
      window.removeEventListener("focus", ikuti);
      window.removeEventListener("blur", ikuti);
      document.removeEventListener("visibilitychange", ikuti);
      pemutar.destroy();
    });
  });
  return <canvas ref={kanvas} class={props.class} />;
}
