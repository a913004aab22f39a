// Loads each animation of public/panduan/ in the player the page bundles and renders two frames,
// so a generator change that the player would refuse shows up before it reaches the program.
// Run: node page/scripts/periksa-lottie.mjs
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { DotLottie } from "@lottiefiles/dotlottie-web";

const require = createRequire(import.meta.url);
const wasm = readFileSync(require.resolve("@lottiefiles/dotlottie-web/dotlottie-player.wasm"));
const folder = join(dirname(fileURLToPath(import.meta.url)), "..", "public", "panduan");

// Node has no page to fetch from: hand the player its WebAssembly directly.
globalThis.fetch = async () => new Response(wasm, { headers: { "content-type": "application/wasm" } });
DotLottie.setWasmUrl("http://lokal/dotlottie-player.wasm");
const pemutar = new DotLottie({});
await new Promise((siap) => pemutar.addEventListener("ready", siap));
// The core is not public API; this check only needs load, frame and pixels.
const inti = pemutar._dotLottieCore;

let gagal = 0;
for (const nama of readdirSync(folder).filter((n) => n.endsWith(".lottie")).sort()) {
  inti.setup_sw_target(120, 120);
  const dimuat = inti.load_dotlottie_data(new Uint8Array(readFileSync(join(folder, nama))));
  const gambar = [0, Math.floor(inti.total_frames() / 2)].map((f) => {
    inti.set_frame(f);
    inti.render();
    return Buffer.from(inti.get_pixel_buffer()).toString("base64");
  });
  const baik = dimuat && inti.total_frames() > 0 && gambar[0] !== gambar[1];
  if (!baik) gagal++;
  console.log(`${baik ? "ok " : "GAGAL"} ${nama}: ${inti.total_frames()} frames, ${(inti.duration() / 1000).toFixed(2)} s`);
}
process.exit(gagal === 0 ? 0 : 1);
