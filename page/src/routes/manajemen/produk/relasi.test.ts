import type { BahanBakuRingkas, EntriVarian, GrupSub } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { isiDaftar, jumlahVarian, setelahPilihBahanBaku, setelahPilihBahanBakuVarian, setelahPilihVarian, tawaranBahanBakuVarian } from "./relasi";

const UKURAN: GrupSub = { ni: "v1", nama: "Ukuran", sub: [{ ni: "S", nama: "S" }, { ni: "M", nama: "M" }, { ni: "L", nama: "L" }] };
const GULA: BahanBakuRingkas = { ni: "b1", nama: "Gula", satuan: { Berat: "Gram" } };
const entri = (ni: string, niVarian: string | null): EntriVarian => ({ ni, "ni-varian": niVarian, konten: { harga: 0 } });
const SEMUA_UKURAN = [entri("v1", null), entri("S", "v1"), entri("M", "v1"), entri("L", "v1")];
const bahan = (ni: string, jumlah: number) => ({ ni, konten: { satuan: { Berat: "Gram" as const }, jumlah } });

describe("the relation buttons", () => {
  it("the Varian count counts variants: one variant with three options shows 1, and 0 while downloading", () => {
    expect(jumlahVarian([UKURAN], SEMUA_UKURAN)).toBe(1);
    expect(jumlahVarian(undefined, SEMUA_UKURAN)).toBe(0);
    expect(jumlahVarian(null, SEMUA_UKURAN)).toBe(0);
    // A variant whose own entry is there but none of its options is not counted.
    expect(jumlahVarian([UKURAN], [entri("v1", null)])).toBe(0);
  });

  it.each<[string, boolean, EntriVarian[], EntriVarian[]]>([
    ["an option added", true, SEMUA_UKURAN.slice(0, 2), SEMUA_UKURAN],
    ["an option removed", true, SEMUA_UKURAN, SEMUA_UKURAN.slice(0, 3)],
    ["nothing changed", false, SEMUA_UKURAN, SEMUA_UKURAN],
    ["only a price and the order changed", false, SEMUA_UKURAN, [SEMUA_UKURAN[0], { ...entri("L", "v1"), konten: { harga: 500 } }, entri("S", "v1"), entri("M", "v1")]],
  ])("choosing variants, %s: the per-option list emptied %s", (_n, dikosongkan, lama, baru) => {
    expect(setelahPilihVarian(baru, lama)).toEqual(
      dikosongkan ? { "relasi-varian": baru, "relasi-varian-bahan-baku": [] } : { "relasi-varian": baru },
    );
  });

  it.each<[string, boolean, ReturnType<typeof bahan>[], ReturnType<typeof bahan>[]]>([
    ["a material added", true, [bahan("b1", 1)], [bahan("b1", 1), bahan("b2", 2)]],
    ["a material removed", true, [bahan("b1", 1), bahan("b2", 2)], [bahan("b2", 2)]],
    ["a material added without an amount (dropped)", false, [bahan("b1", 1)], [bahan("b1", 1), bahan("b2", 0)]],
    ["only an amount changed", false, [bahan("b1", 1)], [bahan("b1", 5)]],
  ])("choosing raw materials, %s: the per-option list emptied %s", (_n, dikosongkan, lama, baru) => {
    expect("relasi-varian-bahan-baku" in setelahPilihBahanBaku(baru, lama)).toBe(dikosongkan);
  });

  it("a raw material without an amount is dropped; a per-option entry without materials too", () => {
    expect(setelahPilihBahanBaku([bahan("b1", 0), bahan("b2", 2)], [])["relasi-bahan-baku"]).toEqual([bahan("b2", 2)]);
    expect(
      setelahPilihBahanBakuVarian([
        { ni: "S", "relasi-bahan-baku": [] },
        { ni: "M", "relasi-bahan-baku": [bahan("b1", 1)] },
      ]),
    ).toEqual({ "relasi-varian-bahan-baku": [{ ni: "M", "relasi-bahan-baku": [bahan("b1", 1)] }] });
  });

  it.each<[string, readonly GrupSub[] | null, readonly BahanBakuRingkas[] | null, EntriVarian[], ReturnType<typeof bahan>[], string]>([
    ["no variant list", null, [GULA], SEMUA_UKURAN, [bahan("b1", 1)], "Tidak ada varian atau bahan baku yang tersedia"],
    ["no raw material list", [UKURAN], null, SEMUA_UKURAN, [bahan("b1", 1)], "Tidak ada varian atau bahan baku yang tersedia"],
    ["neither chosen: variants are named first", [UKURAN], [GULA], [], [], "Tidak ada varian yang dipilih"],
    ["a variant's option entries without its own entry", [UKURAN], [GULA], [entri("S", "v1")], [bahan("b1", 1)], "Tidak ada varian yang dipilih"],
    ["variants but no raw materials", [UKURAN], [GULA], SEMUA_UKURAN, [], "Tidak ada bahan baku yang dipilih"],
    ["a chosen material no longer downloaded", [UKURAN], [GULA], SEMUA_UKURAN, [bahan("b9", 1)], "Tidak ada bahan baku yang dipilih"],
  ])("Bahan baku per varian with %s", (_n, varian, daftarBahan, relasiVarian, relasiBahan, pesan) => {
    expect(tawaranBahanBakuVarian(varian, daftarBahan, { "relasi-varian": relasiVarian, "relasi-bahan-baku": relasiBahan })).toBe(pesan);
  });

  it("Bahan baku per varian offers the chosen variants and materials", () => {
    expect(tawaranBahanBakuVarian([UKURAN], [GULA], { "relasi-varian": SEMUA_UKURAN, "relasi-bahan-baku": [bahan("b1", 1)] })).toEqual({
      varian: [UKURAN],
      bahan: [GULA],
    });
  });

  it.each<[string, unknown, boolean]>([
    ["a list", [], true],
    ["no content", null, false],
    ["a text", "Data tidak ditemukan", false],
    ["the failure marker", "G", false],
    ["nothing asked", undefined, false],
  ])("a download with %s gives content only when it is a list", (_n, balasan, ada) => {
    expect(isiDaftar(balasan as never) !== null).toBe(ada);
  });
});
