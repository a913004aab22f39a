// Runs before every test file: the fake bridge replaces the native one, and the
// animation player (WebAssembly on a canvas) is replaced by a recorder.
import { cleanup } from "@solidjs/testing-library";
import { afterEach, beforeEach, vi } from "vitest";
import { pasangTransport } from "../src/jembatan";
import { JembatanPalsu } from "./jembatan-palsu";
import { pemutarLottie } from "./lottie-palsu";

export const jembatan = new JembatanPalsu();
pasangTransport(jembatan);

vi.mock("@lottiefiles/dotlottie-web", async () => ({ DotLottie: (await import("./lottie-palsu")).DotLottiePalsu }));

beforeEach(() => {
  jembatan.reset();
  pemutarLottie.dibuat = [];
  pemutarLottie.dihancurkan = 0;
  pemutarLottie.perintah = [];
  pemutarLottie.saatDimuat = [];
  for (const id of ["jendela", "memuat", "notifikasi"]) {
    if (!document.getElementById(id)) {
      const d = document.createElement("div");
      d.id = id;
      document.body.append(d);
    }
  }
});

afterEach(() => {
  cleanup();
  document.documentElement.classList.remove("dark");
});
