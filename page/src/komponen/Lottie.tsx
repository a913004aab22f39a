import { DotLottie } from "@lottiefiles/dotlottie-web";
import urlWasm from "@lottiefiles/dotlottie-web/dotlottie-player.wasm?url";
import { onCleanup, onMount } from "solid-js";

// The player would fetch its WebAssembly from a CDN; the program may be offline, so use the bundled copy.
DotLottie.setWasmUrl(urlWasm);

/** Looping animation from a dotLottie file among the page's assets. */
export default function Lottie(props: { sumber: string; class?: string }) {
  let kanvas!: HTMLCanvasElement;
  onMount(() => {
    const pemutar = new DotLottie({ canvas: kanvas, src: props.sumber, autoplay: true, loop: true });
    onCleanup(() => pemutar.destroy());
  });
  return <canvas ref={kanvas} class={props.class} />;
}
