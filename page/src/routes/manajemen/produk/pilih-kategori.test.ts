import type { GrupSub } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { isiKotakKategori } from "./pilih-kategori";

const MAKANAN: GrupSub = { ni: "k1", nama: "Makanan", sub: [{ ni: "s1", nama: "Ringan" }, { ni: "s2", nama: "Berat" }] };

describe("category boxes", () => {
  it.each<[string, string[], boolean, { bisaDiklik: boolean; sub: string[] }]>([
    ["only a sub-category chosen: its name is plain text under Dipilih", ["s2"], true, { bisaDiklik: false, sub: ["s2"] }],
    ["…and a button with the other sub under Pilihan", ["s2"], false, { bisaDiklik: true, sub: ["s1"] }],
    ["the category alone chosen: its subs stay on offer", ["k1"], false, { bisaDiklik: false, sub: ["s1", "s2"] }],
    ["nothing chosen: an empty box under Dipilih", [], true, { bisaDiklik: false, sub: [] }],
  ])("%s", (_n, kerja, dipilih, harap) => {
    const kotak = isiKotakKategori(MAKANAN, kerja, dipilih);
    expect({ bisaDiklik: kotak.bisaDiklik, sub: kotak.sub.map((s) => s.ni) }).toEqual(harap);
  });
});
