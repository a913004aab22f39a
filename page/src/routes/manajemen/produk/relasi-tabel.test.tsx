import type { GrupSubManajemen } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import type { UnduhanRelasi } from "./edit.data";
import type { RelasiProduk } from "./relasi";
import { TABEL_RELASI, baris, type KonteksRelasi } from "./relasi-tabel";

const UKURAN: GrupSubManajemen = { ni: "v1", nama: "Ukuran", sub: [{ ni: "S", nama: "S" }, { ni: "M", nama: "M" }] };
const FORM: RelasiProduk = {
  "relasi-kategori-produk": ["k1", "k1a"],
  "relasi-penyedia": ["p1"],
  "relasi-varian": [
    { ni: "v1", "ni-varian": null, konten: { harga: 0 } },
    { ni: "S", "ni-varian": "v1", konten: { harga: 0 } },
    { ni: "M", "ni-varian": "v1", konten: { harga: 500 } },
  ],
  "relasi-bahan-baku": [],
  "relasi-varian-bahan-baku": [{ ni: "S", "relasi-bahan-baku": [{ ni: "b1", konten: { satuan: { Berat: "Gram" }, jumlah: 2 } }] }],
};

/** Every download settled with the same reply. */
function konteks(balasan: unknown): KonteksRelasi {
  const p = Promise.resolve(balasan);
  const unduhan = { kategori: p, varian: p, penyedia: p, bahan: p } as unknown as UnduhanRelasi;
  const satuan = { "daftar-satuan-jumlah": [], "daftar-satuan-berat": [], "daftar-satuan-volume": [], "daftar-satuan-panjang": [] };
  return { form: FORM, unduhan, satuan: Promise.resolve(satuan), varian: () => [UKURAN] };
}

const baru = (kunci: string) => TABEL_RELASI.find((r) => r.kunci === kunci)!;

describe("the product editor's relation rows", () => {
  it.each<[kunci: string, teks: string, tur: string | null, jumlah: number, tandaTur: string | null, tanpaDaftar: string]>([
    ["kategori", "Kategori produk", "edit-produk-kategori", 2, "kategori", "Tidak ada kategori produk yang tersedia"],
    ["varian", "Varian", "edit-produk-varian", 1, "varian", "Tidak ada varian yang tersedia"],
    ["penyedia", "Penyedia", null, 1, null, "Tidak ada penyedia yang tersedia"],
    ["bahan-baku", "Bahan baku", null, 0, null, "Tidak ada bahan baku yang tersedia"],
    ["bahan-baku-varian", "Bahan baku per varian", null, 1, null, "Tidak ada varian atau bahan baku yang tersedia"],
  ])("%s: its button, its count, and its text when the download gave no list", async (kunci, teks, tur, jumlah, tandaTur, tanpaDaftar) => {
    const r = baru(kunci);
    expect({ teks: r.teks, tur: r.tur, tandaTur: r.tandaTur }).toEqual({ teks, tur, tandaTur });
    expect(r.jumlah(konteks(null))).toBe(jumlah);
    for (const balasan of [null, "G", "Sesi tidak valid", undefined]) expect(await r.buka(konteks(balasan))).toBe(tanpaDaftar);
  });

  it("the buttons in their order, each key once", () => {
    expect(TABEL_RELASI.map((r) => r.kunci)).toEqual(["kategori", "varian", "penyedia", "bahan-baku", "bahan-baku-varian"]);
  });

  it("an empty list opens the window; the per-option window first asks for chosen variants", async () => {
    for (const kunci of ["kategori", "varian", "penyedia", "bahan-baku"]) expect(typeof (await baru(kunci).buka(konteks([])))).toBe("function");
    expect(await baru("bahan-baku-varian").buka(konteks([]))).toBe("Tidak ada varian yang dipilih");
  });

  it("a window's Lanjutkan hands the row's form fields over", async () => {
    let diserahkan: Partial<RelasiProduk> | undefined;
    const r = baris<{ n: number }, string[]>({
      kunci: "x",
      teks: "X",
      tur: null,
      jumlah: () => 0,
      unduh: () => Promise.resolve({ n: 1 }),
      jendela: (p) => {
        p["atur-form"](["a", String(p.tawaran.n), p.form["relasi-penyedia"][0]!]);
        return undefined;
      },
      lanjutkan: (hasil) => ({ "relasi-penyedia": hasil }),
      tandaTur: null,
    });
    const siap = await r.buka(konteks([]));
    if (typeof siap === "string") throw new Error(siap);
    siap({ "atur-form": (u) => (diserahkan = u), "atur-ulang": () => {} });
    expect(diserahkan).toEqual({ "relasi-penyedia": ["a", "1", "p1"] });
  });

  it("a row missing a field does not compile", () => {
    // @ts-expect-error: every row names its tour marker, null when there is none.
    const r = baris<{ n: number }, string[]>({
      kunci: "x",
      teks: "X",
      jumlah: () => 0,
      unduh: () => Promise.resolve("Tidak ada"),
      jendela: () => undefined,
      lanjutkan: () => ({}),
      tandaTur: null,
    });
    expect(r.tur).toBeUndefined();
  });
});
