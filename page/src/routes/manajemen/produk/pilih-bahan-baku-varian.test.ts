import type { BahanBakuRingkas, EntriVarian, GrupSub } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { bahanOpsi, bahanProduk, gantiBahanOpsi, hapusOpsi, kelompokOpsi, opsiBerbahan, tambahOpsi, varianProduk } from "./pilih-bahan-baku-varian";

const UKURAN: GrupSub = { ni: "v1", nama: "Ukuran", sub: [{ ni: "S", nama: "S" }, { ni: "M", nama: "M" }] };
const RASA: GrupSub = { ni: "v2", nama: "Rasa", sub: [{ ni: "pedas", nama: "Pedas" }] };
const GULA: BahanBakuRingkas = { ni: "b1", nama: "Gula", satuan: { Berat: "Gram" } };
const bahan = (ni: string, jumlah: number) => ({ ni, konten: { satuan: { Berat: "Gram" as const }, jumlah } });

describe("per-option window", () => {
  it("offers the variants the product holds by their own entry, with every downloaded option", () => {
    // The product holds only S of Ukuran (and its own entry); M is offered too.
    const relasi: EntriVarian[] = [{ ni: "v1", "ni-varian": null, konten: { harga: 0 } }, { ni: "S", "ni-varian": "v1", konten: { harga: 0 } }];
    const varian = varianProduk([RASA, UKURAN], relasi);
    expect(varian).toEqual([UKURAN]);
    expect(kelompokOpsi(varian, [], false)).toEqual([{ varian: UKURAN, opsi: UKURAN.sub }]);
    expect(bahanProduk([GULA, { ...GULA, ni: "b2" }], [bahan("b2", 1)]).map((b) => b.ni)).toEqual(["b2"]);
  });

  it("an added option starts without materials, groups by variant, and is dropped on Lanjutkan while empty", () => {
    const kerja = tambahOpsi(tambahOpsi([], "M"), "pedas");
    expect(kelompokOpsi([UKURAN, RASA], kerja, true).map((k) => [k.varian.ni, k.opsi.map((o) => o.ni)])).toEqual([
      ["v1", ["M"]],
      ["v2", ["pedas"]],
    ]);
    expect(kelompokOpsi([UKURAN, RASA], kerja, false).map((k) => [k.varian.ni, k.opsi.map((o) => o.ni)])).toEqual([["v1", ["S"]]]);
    const berbahan = gantiBahanOpsi(kerja, "M", [bahan("b1", 5)]);
    expect(opsiBerbahan(berbahan)).toEqual([{ ni: "M", "relasi-bahan-baku": [bahan("b1", 5)] }]);
    expect(hapusOpsi(berbahan, "M").map((e) => e.ni)).toEqual(["pedas"]);
  });

  it("the stacked window's Lanjutkan replaces the option's list with the materials that have an amount", () => {
    const kerja = gantiBahanOpsi(tambahOpsi([], "S"), "S", [bahan("b1", 2)]);
    const lagi = gantiBahanOpsi(kerja, "S", [bahan("b1", 0), bahan("b2", 4)]);
    expect(bahanOpsi(lagi, "S")).toEqual([bahan("b2", 4)]);
  });
});
