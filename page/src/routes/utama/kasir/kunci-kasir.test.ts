import { describe, expect, it } from "vitest";
import { aksiKunci, isianTeks, type AksiKunci, type KonteksKunci, type TekanKunci } from "./kunci-kasir";

const BEBAS: KonteksKunci = { jendela: false, isian: null };
const DI_CARI: KonteksKunci = { jendela: false, isian: "cari" };
const DI_LAIN: KonteksKunci = { jendela: false, isian: "lain" };
const JENDELA: KonteksKunci = { jendela: true, isian: null };

describe("the Kasir key map", () => {
  it.each<[string, TekanKunci, KonteksKunci, AksiKunci | null]>([
    ["/ focuses the search", { key: "/" }, BEBAS, "cari"],
    ["F2 focuses the search", { key: "F2" }, BEBAS, "cari"],
    ["/ inside the search field is text", { key: "/" }, DI_CARI, null],
    ["/ in another field is text", { key: "/" }, DI_LAIN, null],
    ["F2 in another field does nothing", { key: "F2" }, DI_LAIN, null],
    ["nothing while a window is open", { key: "F2" }, JENDELA, null],
    ["+ raises the last line", { key: "+" }, BEBAS, "tambah-terakhir"],
    ["- lowers the last line", { key: "-" }, BEBAS, "kurang-terakhir"],
    ["Delete removes the last line", { key: "Delete" }, BEBAS, "hapus-terakhir"],
    ["- in a field is text", { key: "-" }, DI_CARI, null],
    ["Delete in a field edits it", { key: "Delete" }, DI_LAIN, null],
    ["F9 pays", { key: "F9" }, BEBAS, "bayar"],
    ["F9 pays from a field", { key: "F9" }, DI_LAIN, "bayar"],
    ["Ctrl+Enter pays", { key: "Enter", ctrlKey: true }, DI_CARI, "bayar"],
    ["plain Enter is left to the focused control", { key: "Enter" }, BEBAS, null],
    ["F9 does nothing under a window", { key: "F9" }, JENDELA, null],
    ["Ctrl+- is the page's zoom, not a line", { key: "-", ctrlKey: true }, BEBAS, null],
    ["Alt+/ is left alone", { key: "/", altKey: true }, BEBAS, null],
    ["a digit does nothing", { key: "7" }, BEBAS, null],
  ])("%s", (_n, e, k, harapan) => {
    expect(aksiKunci(e, k)).toBe(harapan);
  });
});

describe("what counts as a text field", () => {
  it.each<[string, () => Element | null, boolean]>([
    ["text input", () => document.createElement("input"), true],
    ["search input", () => Object.assign(document.createElement("input"), { type: "search" }), true],
    ["number input", () => Object.assign(document.createElement("input"), { type: "number" }), true],
    ["checkbox", () => Object.assign(document.createElement("input"), { type: "checkbox" }), false],
    ["textarea", () => document.createElement("textarea"), true],
    ["select", () => document.createElement("select"), true],
    ["button", () => document.createElement("button"), false],
    ["nothing", () => null, false],
  ])("%s", (_n, buat, harapan) => {
    expect(isianTeks(buat())).toBe(harapan);
  });
});
