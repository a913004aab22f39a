import { beforeEach, describe, expect, it, vi } from "vitest";
import { jembatan } from "../../uji/siapkan";
import {
  LANGKAH_TUR,
  batangNavigasiTerbukaTur,
  daftarkanLayarUtama,
  kategoriDisimpan,
  langkahTur,
  lanjutkanTur,
  lepasLayarUtama,
  muatTur,
  mulaiTur,
  posisiNavigasiTur,
  produkDisimpan,
  selesaikanTur,
  siapTur,
  subLangkahEditProduk,
  aturSubLangkahEditProduk,
  varianDisimpan,
  type KeadaanTur,
} from "./tur";

const tersimpan = () => jembatan.nilaiToko("TurKasir");

/** The tour as a restart would find it at `langkah` (or with no key at all). */
async function mulaiDari(langkah: string | null) {
  if (langkah !== null) jembatan.isiToko({ TurKasir: langkah });
  await muatTur();
  jembatan.panggilan = [];
}

beforeEach(() => {
  lepasLayarUtama();
  aturSubLangkahEditProduk("pilih");
});

describe("loading the stored step", () => {
  it.each<[string | null, KeadaanTur]>([
    [null, null],
    ["", null],
    ["buat-produk", "buat-produk"],
    ["lihat-varian-di-kasir", "lihat-varian-di-kasir"],
    ["selesai", "selesai"],
    ["Buat-Produk", null],
    ["buat-produk ", null],
    ["langkah-lain", null],
    ["null", null],
  ])("%j reads as %j", async (nilai, harapan) => {
    await mulaiDari("buat-kategori");
    jembatan.reset();
    if (nilai !== null) jembatan.isiToko({ TurKasir: nilai });
    await muatTur();
    expect(langkahTur()).toBe(harapan);
    expect(siapTur()).toBe(true);
    // Reading never writes.
    expect(jembatan.panggilanDari("store.set")).toEqual([]);
  });
});

describe("saves reported by the editors", () => {
  const TANPA = { punyaKategori: false, punyaVarian: false };
  const KATEGORI = { punyaKategori: true, punyaVarian: false };
  const VARIAN = { punyaKategori: false, punyaVarian: true };
  const KEDUANYA = { punyaKategori: true, punyaVarian: true };

  it.each<[string | null, typeof TANPA, KeadaanTur]>([
    ["buat-produk", TANPA, "lihat-produk-di-kasir"],
    ["buat-produk", KEDUANYA, "lihat-produk-di-kasir"],
    ["atur-kategori-di-produk", TANPA, "atur-kategori-di-produk"],
    ["atur-kategori-di-produk", VARIAN, "atur-kategori-di-produk"],
    ["atur-kategori-di-produk", KATEGORI, "lihat-kategori-di-kasir"],
    ["atur-varian-di-produk", KATEGORI, "atur-varian-di-produk"],
    ["atur-varian-di-produk", VARIAN, "lihat-varian-di-kasir"],
    ["lihat-produk-di-kasir", KEDUANYA, "lihat-produk-di-kasir"],
    ["buat-kategori", KEDUANYA, "buat-kategori"],
    ["lihat-kategori-di-kasir", KEDUANYA, "lihat-kategori-di-kasir"],
    ["buat-varian", KEDUANYA, "buat-varian"],
    ["lihat-varian-di-kasir", KEDUANYA, "lihat-varian-di-kasir"],
    ["selesai", KEDUANYA, "selesai"],
    [null, KEDUANYA, null],
  ])("a product saved in %j with %j leaves the tour at %j", async (dari, punya, ke) => {
    await mulaiDari(dari);
    const maju = await produkDisimpan(punya);
    expect(langkahTur()).toBe(ke);
    expect(maju).toBe(ke !== dari);
    expect(tersimpan()).toEqual(maju ? { value: ke } : dari === null ? undefined : { value: dari });
    if (!maju) expect(jembatan.panggilanDari("store.set")).toEqual([]);
  });

  it.each(LANGKAH_TUR.map((l) => [l] as const))("category and variant saves in %s", async (l) => {
    await mulaiDari(l);
    const kategori = await kategoriDisimpan();
    expect(kategori).toBe(l === "buat-kategori");
    expect(langkahTur()).toBe(l === "buat-kategori" ? "atur-kategori-di-produk" : l);

    await mulaiDari(l);
    const varian = await varianDisimpan();
    expect(varian).toBe(l === "buat-varian");
    expect(langkahTur()).toBe(l === "buat-varian" ? "atur-varian-di-produk" : l);
    expect(tersimpan()).toEqual({ value: l === "buat-varian" ? "atur-varian-di-produk" : l });
  });

  it("the editor waits until the new step is on disk", async () => {
    await mulaiDari("buat-kategori");
    let lepas!: () => void;
    const tahan = new Promise<void>((r) => (lepas = r));
    jembatan.atur("store.save", async () => {
      await tahan;
      return null;
    });
    let selesai = false;
    const maju = kategoriDisimpan().then((v) => ((selesai = true), v));
    await new Promise((r) => setTimeout(r, 10));
    // The step has moved for the screens already, but the save is not reported yet.
    expect(langkahTur()).toBe("atur-kategori-di-produk");
    expect(selesai).toBe(false);
    lepas();
    expect(await maju).toBe(true);
  });
});

describe("start, skip and the card's buttons", () => {
  it("start resets the sub-step, stores the first step and moves the registered main screen to the cashier", async () => {
    await mulaiDari("selesai");
    const aturPosisi = vi.fn();
    daftarkanLayarUtama({ posisi: "Informasi", batangNavigasiTerbuka: false, aturPosisi });
    aturSubLangkahEditProduk("simpan");
    await mulaiTur();
    expect(langkahTur()).toBe("buat-produk");
    expect(subLangkahEditProduk()).toBe("pilih");
    expect(posisiNavigasiTur()).toBe("Kasir");
    expect(aturPosisi).toHaveBeenCalledWith("Kasir");
    expect(tersimpan()).toEqual({ value: "buat-produk" });
    expect(jembatan.nilaiToko("PosisiNavigasi")).toEqual({ value: "Kasir" });
  });

  it("start without a main screen still stores the position for the next one", async () => {
    await mulaiDari("lihat-varian-di-kasir");
    await mulaiTur();
    expect(langkahTur()).toBe("buat-produk");
    expect(jembatan.nilaiToko("PosisiNavigasi")).toEqual({ value: "Kasir" });
  });

  it.each(LANGKAH_TUR.map((l) => [l] as const))("skipping from %s finishes the tour", async (l) => {
    await mulaiDari(l);
    aturSubLangkahEditProduk("simpan");
    await selesaikanTur();
    expect(langkahTur()).toBe("selesai");
    expect(subLangkahEditProduk()).toBe("pilih");
    expect(tersimpan()).toEqual({ value: "selesai" });
  });

  it("Lanjut moves only forward from a running step", async () => {
    await mulaiDari("lihat-produk-di-kasir");
    await lanjutkanTur("buat-kategori");
    expect(langkahTur()).toBe("buat-kategori");
    expect(tersimpan()).toEqual({ value: "buat-kategori" });
    await lanjutkanTur("buat-produk");
    expect(langkahTur()).toBe("buat-kategori");
    await selesaikanTur();
    await lanjutkanTur("buat-varian");
    expect(langkahTur()).toBe("selesai");
  });

  it("quick changes reach the disk in the order they were made", async () => {
    await mulaiDari("lihat-produk-di-kasir");
    const urutan: unknown[] = [];
    let panggilan = 0;
    jembatan.atur("store.set", async (a) => {
      // The first write is the slow one.
      if (panggilan++ === 0) await new Promise((r) => setTimeout(r, 20));
      urutan.push((a.value as { value: string }).value);
      return null;
    });
    const a = lanjutkanTur("buat-kategori");
    const b = selesaikanTur();
    await Promise.all([a, b]);
    expect(urutan).toEqual(["buat-kategori", "selesai"]);
  });
});

describe("the main screen's registration", () => {
  it("copies the position and the menu flag, and unregistering closes the flag and forgets the setter", async () => {
    await mulaiDari("buat-produk");
    const aturPosisi = vi.fn();
    daftarkanLayarUtama({ posisi: "Produk|Kategori", batangNavigasiTerbuka: true, aturPosisi });
    expect(posisiNavigasiTur()).toBe("Produk|Kategori");
    expect(batangNavigasiTerbukaTur()).toBe(true);
    lepasLayarUtama();
    expect(batangNavigasiTerbukaTur()).toBe(false);
    // The last position stays: the tour's contexts in an editor still know where the user came from.
    expect(posisiNavigasiTur()).toBe("Produk|Kategori");
    await mulaiTur();
    expect(aturPosisi).not.toHaveBeenCalled();
  });
});
