import type { EntriVarian, GrupSub } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { aturHargaOpsi, hapusVarian, hargaOpsi, tambahVarian, varianTerpilih, varianTersedia } from "./pilih-varian";

const UKURAN: GrupSub = { ni: "v1", nama: "Ukuran", sub: [{ ni: "S", nama: "S" }, { ni: "M", nama: "M" }, { ni: "L", nama: "L" }] };
const RASA: GrupSub = { ni: "v2", nama: "Rasa", sub: [{ ni: "pedas", nama: "Pedas" }] };
const entri = (ni: string, niVarian: string | null, harga = 0): EntriVarian => ({ ni, "ni-varian": niVarian, konten: { harga } });

// Saved before M and L existed.
const HANYA_S = [entri("v1", null), entri("S", "v1", 2000)];

describe("variant window", () => {
  it("a partly chosen variant stands in both columns; an unchosen one only under Pilihan", () => {
    expect(varianTerpilih([UKURAN, RASA], HANYA_S).map((v) => v.ni)).toEqual(["v1"]);
    expect(varianTersedia([UKURAN, RASA], HANYA_S).map((v) => v.ni)).toEqual(["v1", "v2"]);
  });

  it("adding a partly chosen variant adds only M and L, at 0, and keeps S's price", () => {
    expect(tambahVarian(HANYA_S, UKURAN)).toEqual([...HANYA_S, entri("M", "v1"), entri("L", "v1")]);
  });

  it("adding a new variant: its own entry first, then its options in order", () => {
    expect(tambahVarian([], UKURAN)).toEqual([entri("v1", null), entri("S", "v1"), entri("M", "v1"), entri("L", "v1")]);
  });

  it("removing a variant removes its own and every option entry whatever their prices, and no other", () => {
    const kerja = [entri("v1", null), entri("S", "v1", 500), entri("v2", null), entri("pedas", "v2"), entri("M", "v1", 1000), entri("hilang", "v1", 9)];
    expect(hapusVarian(kerja, UKURAN)).toEqual([entri("v2", null), entri("pedas", "v2")]);
  });

  it("a typed price sets only that option's entry", () => {
    const kerja = aturHargaOpsi(tambahVarian([], UKURAN), "M", 3000);
    expect([hargaOpsi(kerja, "S"), hargaOpsi(kerja, "M"), hargaOpsi(kerja, "v1")]).toEqual([0, 3000, 0]);
    expect(aturHargaOpsi(HANYA_S, "L", 5)).toEqual(HANYA_S);
  });
});
