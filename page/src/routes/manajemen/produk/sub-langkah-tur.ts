// Where the product editor stands in the tour while a category or variant is being attached:
// "simpan" once the step's choice was made in this editor and is not empty, "pilih" otherwise.
import { createEffect, onCleanup } from "solid-js";
import { createStore } from "solid-js/store";
import { aturSubLangkahEditProduk, langkahTur, type LangkahTur, type SubLangkahEditProduk } from "../../../layanan/tur";

export interface KeadaanTurProduk {
  langkah: LangkahTur | "selesai" | null;
  kategoriDiubah: boolean;
  varianDiubah: boolean;
  jumlahKategori: number;
  jumlahVarian: number;
}

export function subLangkahProduk(k: KeadaanTurProduk): SubLangkahEditProduk {
  if (k.langkah === "atur-kategori-di-produk" && k.kategoriDiubah && k.jumlahKategori > 0) return "simpan";
  if (k.langkah === "atur-varian-di-produk" && k.varianDiubah && k.jumlahVarian > 0) return "simpan";
  return "pilih";
}

/** The relations the tour waits on in the product editor. */
export type RelasiTur = "kategori" | "varian";

/**
 * Keeps the tour's sub-step up to date while the editor is open, and back at "pilih" once it closes.
 * Returns how a window's "Lanjutkan" marks its relation changed in this editor.
 */
export function ikutiSubLangkahTur(form: {
  readonly "relasi-kategori-produk": readonly unknown[];
  readonly "relasi-varian": readonly unknown[];
}): (diubah: RelasiTur) => void {
  // The flags start false each time the editor opens: a stored choice is no change made here.
  const [diubah, setDiubah] = createStore<Record<RelasiTur, boolean>>({ kategori: false, varian: false });
  createEffect(() =>
    aturSubLangkahEditProduk(
      subLangkahProduk({
        langkah: langkahTur(),
        kategoriDiubah: diubah.kategori,
        varianDiubah: diubah.varian,
        jumlahKategori: form["relasi-kategori-produk"].length,
        jumlahVarian: form["relasi-varian"].length,
      }),
    ),
  );
  onCleanup(() => aturSubLangkahEditProduk("pilih"));
  return (r) => setDiubah(r, true);
}
