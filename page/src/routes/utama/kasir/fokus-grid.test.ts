import { describe, expect, it } from "vitest";
import { geserFokus } from "./fokus-grid";

// 10 cards in 4 columns:   0 1 2 3 / 4 5 6 7 / 8 9
describe("moving focus across the grid", () => {
  it.each<[string, number, string, number]>([
    ["right", 1, "ArrowRight", 2],
    ["right at a row's end goes on to the next row", 3, "ArrowRight", 4],
    ["right on the last card stays", 9, "ArrowRight", 9],
    ["left on the first card stays", 0, "ArrowLeft", 0],
    ["left at a row's start goes back a row", 4, "ArrowLeft", 3],
    ["down", 1, "ArrowDown", 5],
    ["down into the shorter last row", 5, "ArrowDown", 9],
    ["down where the last row has that column", 4, "ArrowDown", 8],
    ["down on the last row stays", 8, "ArrowDown", 8],
    ["up", 9, "ArrowUp", 5],
    ["up from the first row leaves for the search field", 2, "ArrowUp", -1],
    ["home", 7, "Home", 0],
    ["end", 2, "End", 9],
    ["an unrelated key keeps the place", 6, "x", 6],
  ])("%s", (_n, dari, tombol, ke) => {
    expect(geserFokus(dari, 10, 4, tombol)).toBe(ke);
  });

  it.each<[string, number, number, number, string, number]>([
    ["one column: down is the next card", 0, 3, 1, "ArrowDown", 1],
    ["one column: down on the last stays", 2, 3, 1, "ArrowDown", 2],
    ["an index past the end is clamped first", 12, 10, 4, "ArrowLeft", 8],
    ["an empty grid has nothing to focus", 0, 0, 4, "ArrowRight", -1],
    ["a column count of 0 counts as one", 0, 3, 0, "ArrowDown", 1],
  ])("%s", (_n, dari, jumlah, kolom, tombol, ke) => {
    expect(geserFokus(dari, jumlah, kolom, tombol)).toBe(ke);
  });
});
