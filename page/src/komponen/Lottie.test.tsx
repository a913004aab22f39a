import { render } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import { pemutarLottie } from "../../uji/lottie-palsu";
import Lottie from "./Lottie";

describe("Lottie", () => {
  it("loops the file's own frames, drawing only while its canvas is on screen", () => {
    render(() => <Lottie sumber="/panduan/Business.lottie" />);
    expect(pemutarLottie.dibuat).toMatchObject([
      { src: "/panduan/Business.lottie", autoplay: true, loop: true, useFrameInterpolation: false, renderConfig: { freezeOnOffscreen: true } },
    ]);
  });

  it("pauses while the window is hidden or in the background and plays again when it is back", () => {
    let fokus = true;
    let tersembunyi = false;
    vi.spyOn(document, "hasFocus").mockImplementation(() => fokus);
    vi.spyOn(document, "hidden", "get").mockImplementation(() => tersembunyi);
    const { unmount } = render(() => <Lottie sumber="/panduan/Discover.lottie" />);
    pemutarLottie.saatDimuat.forEach((f) => f());
    fokus = false;
    window.dispatchEvent(new Event("blur"));
    fokus = true;
    window.dispatchEvent(new Event("focus"));
    tersembunyi = true;
    document.dispatchEvent(new Event("visibilitychange"));
    tersembunyi = false;
    document.dispatchEvent(new Event("visibilitychange"));
    expect(pemutarLottie.perintah).toEqual(["play", "pause", "play", "pause", "play"]);
    unmount();
    // Gone with its view: no listener outlives it.
    window.dispatchEvent(new Event("blur"));
    expect(pemutarLottie.perintah).toHaveLength(5);
    expect(pemutarLottie.dihancurkan).toBe(1);
  });
});
