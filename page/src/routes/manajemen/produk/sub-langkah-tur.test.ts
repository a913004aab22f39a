import { createRoot } from "solid-js";
import { createStore } from "solid-js/store";
import { describe, expect, it, vi } from "vitest";
import type { KeadaanTur } from "../../../layanan/tur";
import { ikutiSubLangkahTur, subLangkahProduk, type KeadaanTurProduk, type RelasiTur } from "./sub-langkah-tur";

const tur = vi.hoisted(() => ({ dicatat: [] as string[], aturLangkah: (_l: KeadaanTur) => {} }));
vi.mock("../../../layanan/tur", async () => {
  const { createSignal } = await import("solid-js");
  const [langkah, setLangkah] = createSignal<KeadaanTur>(null);
  tur.aturLangkah = setLangkah;
  return { langkahTur: langkah, aturSubLangkahEditProduk: (s: string) => tur.dicatat.push(s) };
});

const DASAR: KeadaanTurProduk = { langkah: null, kategoriDiubah: false, varianDiubah: false, jumlahKategori: 0, jumlahVarian: 0 };

describe("product editor's tour sub-step", () => {
  it.each<[string, Partial<KeadaanTurProduk>, "pilih" | "simpan"]>([
    ["categories changed and chosen in their step", { langkah: "atur-kategori-di-produk", kategoriDiubah: true, jumlahKategori: 1 }, "simpan"],
    ["categories chosen but not changed here", { langkah: "atur-kategori-di-produk", jumlahKategori: 2 }, "pilih"],
    ["categories changed to none", { langkah: "atur-kategori-di-produk", kategoriDiubah: true }, "pilih"],
    ["variants changed in the categories step", { langkah: "atur-kategori-di-produk", varianDiubah: true, jumlahVarian: 3 }, "pilih"],
    ["variants changed and chosen in their step", { langkah: "atur-varian-di-produk", varianDiubah: true, jumlahVarian: 4 }, "simpan"],
    ["variants changed to none", { langkah: "atur-varian-di-produk", varianDiubah: true }, "pilih"],
    ["categories changed in the variants step", { langkah: "atur-varian-di-produk", kategoriDiubah: true, jumlahKategori: 1 }, "pilih"],
    ["another step", { langkah: "buat-produk", kategoriDiubah: true, jumlahKategori: 1, varianDiubah: true, jumlahVarian: 1 }, "pilih"],
    ["a finished tour", { langkah: "selesai", varianDiubah: true, jumlahVarian: 1 }, "pilih"],
    ["no tour", { kategoriDiubah: true, jumlahKategori: 1 }, "pilih"],
  ])("%s", (_n, k, harap) => {
    expect(subLangkahProduk({ ...DASAR, ...k })).toBe(harap);
  });
});

/** One thing that happens while the editor is open. */
type Kejadian = { langkah: KeadaanTur } | { kategori: number } | { varian: number } | { tandai: RelasiTur };

describe("the product editor following the tour's sub-step while open", () => {
  it.each<[string, KeadaanTur, [Kejadian, "pilih" | "simpan"][]]>([
    [
      "a stored category is no change made here; one chosen in its step is, until none is left",
      "atur-kategori-di-produk",
      [[{ kategori: 1 }, "pilih"], [{ tandai: "kategori" }, "simpan"], [{ kategori: 0 }, "pilih"], [{ kategori: 2 }, "simpan"]],
    ],
    ["variants chosen in their step", "atur-varian-di-produk", [[{ varian: 3 }, "pilih"], [{ tandai: "varian" }, "simpan"]]],
    ["the other relation's change counts for nothing", "atur-varian-di-produk", [[{ kategori: 1 }, "pilih"], [{ tandai: "kategori" }, "pilih"]]],
    [
      "the tour moving on turns it back, and coming to the step turns it on",
      "buat-varian",
      [[{ tandai: "varian" }, "pilih"], [{ varian: 2 }, "pilih"], [{ langkah: "atur-varian-di-produk" }, "simpan"], [{ langkah: "lihat-varian-di-kasir" }, "pilih"]],
    ],
  ])("%s; pilih once the editor closes", (_n, awal, kejadian) => {
    tur.dicatat = [];
    tur.aturLangkah(awal);
    // Effects start once the root is made, as when the editor has mounted.
    const [form, setForm] = createStore({ "relasi-kategori-produk": [] as string[], "relasi-varian": [] as string[] });
    const { tandai, tutup } = createRoot((tutup) => ({ tandai: ikutiSubLangkahTur(form), tutup }));
    expect(tur.dicatat).toEqual(["pilih"]);
    for (const [k, harap] of kejadian) {
      if ("langkah" in k) tur.aturLangkah(k.langkah);
      else if ("tandai" in k) tandai(k.tandai);
      else if ("kategori" in k) setForm("relasi-kategori-produk", Array.from({ length: k.kategori }, (_, i) => `k${i}`));
      else setForm("relasi-varian", Array.from({ length: k.varian }, (_, i) => `v${i}`));
      expect(tur.dicatat.at(-1), JSON.stringify(k)).toBe(harap);
    }
    tutup();
    expect(tur.dicatat.at(-1)).toBe("pilih");
  });
});
