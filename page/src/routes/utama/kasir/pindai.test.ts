import { describe, expect, it } from "vitest";
import { JEDA_MAKS_MS, PANJANG_MIN, buatPemindai } from "./pindai";

/** Types `teks` with the given gaps (ms) before each key, then Enter after `jedaEnter`; returns what Enter gave and which keys were taken as part of a burst. */
function ketik(teks: string, jeda: number, jedaEnter = jeda) {
  let t = 1000;
  const p = buatPemindai(() => t);
  const lanjutan: boolean[] = [];
  for (const k of teks) {
    t += jeda;
    lanjutan.push(p.karakter(k));
  }
  t += jedaEnter;
  return { kode: p.enter(), lanjutan };
}

describe("the scan timing rule", () => {
  it.each<[string, string, number, number, string | null]>([
    ["a fast burst is a scan", "8990001000011", 8, 8, "8990001000011"],
    ["keys exactly at the limit", "ABCD", JEDA_MAKS_MS, JEDA_MAKS_MS, "ABCD"],
    ["the same characters typed slowly are not", "8990001000011", 120, 120, null],
    ["just over the limit is not", "ABCD", JEDA_MAKS_MS + 1, 5, null],
    ["a fast burst with a slow Enter is not", "8990001000011", 8, 200, null],
    ["too short a burst is not", "A".repeat(PANJANG_MIN - 1), 5, 5, null],
    ["the shortest scan", "A".repeat(PANJANG_MIN), 5, 5, "A".repeat(PANJANG_MIN)],
  ])("%s", (_n, teks, jeda, jedaEnter, harapan) => {
    expect(ketik(teks, jeda, jedaEnter).kode).toBe(harapan);
  });

  it("keys inside a burst are not shortcuts; the first one and slow ones are", () => {
    expect(ketik("PRD-1", 6).lanjutan).toEqual([false, true, true, true, true]);
    expect(ketik("+-+", 300).lanjutan).toEqual([false, false, false]);
  });

  it("a pause restarts the burst: only the fast tail counts", () => {
    let t = 0;
    const p = buatPemindai(() => t);
    for (const k of "12") {
      t += 10;
      p.karakter(k);
    }
    t += 500;
    for (const k of "3456") {
      t += 10;
      p.karakter(k);
    }
    t += 10;
    expect(p.enter()).toBe("3456");
    // Enter ends it: a second Enter right after is no scan.
    t += 5;
    expect(p.enter()).toBeNull();
  });

  it("another key in between breaks the burst", () => {
    let t = 0;
    const p = buatPemindai(() => t);
    for (const k of "1234") {
      t += 5;
      p.karakter(k);
      if (k === "2") p.putus();
    }
    t += 5;
    expect(p.enter()).toBeNull();
  });
});
