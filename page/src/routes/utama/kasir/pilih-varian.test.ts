import { describe, expect, it } from "vitest";
import { geserPilihanVarian } from "./pilih-varian";

describe("arrow keys in a variant group of three options", () => {
  it.each<[string, number, string, number | null]>([
    ["right", 0, "ArrowRight", 1],
    ["down is right", 1, "ArrowDown", 2],
    ["right on the last stays", 2, "ArrowRight", 2],
    ["left on the first stays", 0, "ArrowLeft", 0],
    ["up is left", 2, "ArrowUp", 1],
    ["home", 2, "Home", 0],
    ["end", 0, "End", 2],
    ["no choice yet counts as the first", -1, "ArrowRight", 1],
    ["another key is not a move", 1, "a", null],
  ])("%s", (_n, kini, tombol, ke) => {
    expect(geserPilihanVarian(kini, 3, tombol)).toBe(ke);
  });

  it("an empty group has nothing to move", () => {
    expect(geserPilihanVarian(0, 0, "ArrowRight")).toBeNull();
  });
});
