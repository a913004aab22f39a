// The product editor's five relation buttons and their choice windows, one row each: adding a
// relation is one more row here, and the editor draws every row the same way.
import type { BahanBakuRingkas, EntriBahanBaku, EntriVarian, GrupSubManajemen } from "@tendara/contract";
import type { JSX } from "solid-js";
import type { DaftarSatuan } from "../../../dasar/satuan";
import JendelaPilihPilihan from "../../../komponen/JendelaPilihPilihan";
import JendelaPilihBahanBaku from "./JendelaPilihBahanBaku";
import JendelaPilihBahanBakuVarian from "./JendelaPilihBahanBakuVarian";
import JendelaPilihKategori from "./JendelaPilihKategori";
import JendelaPilihVarian from "./JendelaPilihVarian";
import { salinan, type UnduhanRelasi } from "./edit.data";
import type { EntriVarianBahanBaku } from "./pilih-bahan-baku-varian";
import {
  isiDaftar,
  jumlahVarian,
  setelahPilihBahanBaku,
  setelahPilihBahanBakuVarian,
  setelahPilihVarian,
  tawaranBahanBakuVarian,
  type RelasiProduk,
} from "./relasi";
import type { RelasiTur } from "./sub-langkah-tur";

/** What the rows read from the open editor. */
export interface KonteksRelasi {
  /** The editor's live form. */
  form: RelasiProduk;
  unduhan: UnduhanRelasi;
  satuan: Promise<DaftarSatuan>;
  /** The downloaded variants for the "Varian" count: undefined while downloading. */
  varian: () => readonly GrupSubManajemen[] | null | undefined;
}

/** One relation: its button, what its window needs, the window, and what its "Lanjutkan" sets. */
export interface Relasi<Tawaran extends object, Hasil> {
  /** The count's marker (`data-jumlah`). */
  kunci: string;
  teks: string;
  /** The tour's `data-tur` marker on the button, null when the tour does not point at it. */
  tur: string | null;
  jumlah: (k: KonteksRelasi) => number;
  /** Waits for its own downloads: what the window offers, or the error text shown instead. */
  unduh: (k: KonteksRelasi) => Promise<Tawaran | string>;
  /** Drawn when opened, so its working list starts as a copy of the form at that moment. */
  jendela: (p: { tawaran: Tawaran; form: RelasiProduk; "atur-form": (hasil: Hasil) => void; "atur-ulang": () => void }) => JSX.Element;
  /** The form fields "Lanjutkan" sets from the window's list. */
  lanjutkan: (hasil: Hasil, form: RelasiProduk) => Partial<RelasiProduk>;
  /** The tour's changed flag "Lanjutkan" raises, or null. */
  tandaTur: RelasiTur | null;
}

/** A window ready to draw: "Lanjutkan" hands over the form fields to set, then the window closes. */
export type JendelaSiap = (p: { "atur-form": (ubah: Partial<RelasiProduk>) => void; "atur-ulang": () => void }) => JSX.Element;

/** A row as the editor draws it: the window's own types stay inside. */
export interface BarisRelasi extends Pick<Relasi<object, unknown>, "kunci" | "teks" | "tur" | "jumlah" | "tandaTur"> {
  buka: (k: KonteksRelasi) => Promise<JendelaSiap | string>;
}

export function baris<Tawaran extends object, Hasil>(r: Relasi<Tawaran, Hasil>): BarisRelasi {
  return {
    kunci: r.kunci,
    teks: r.teks,
    tur: r.tur,
    jumlah: r.jumlah,
    tandaTur: r.tandaTur,
    buka: async (k) => {
      const tawaran = await r.unduh(k);
      if (typeof tawaran === "string") return tawaran;
      return (p) =>
        r.jendela({ tawaran, form: k.form, "atur-form": (hasil) => p["atur-form"](r.lanjutkan(hasil, k.form)), "atur-ulang": p["atur-ulang"] });
    },
  };
}

/** A download's list, or the text when it gave none. */
async function daftarAtau<T>(unduhan: Promise<readonly T[] | null | string | undefined>, pesan: string): Promise<readonly T[] | string> {
  return isiDaftar(await unduhan) ?? pesan;
}

export const TABEL_RELASI: readonly BarisRelasi[] = [
  baris<readonly GrupSubManajemen[], string[]>({
    kunci: "kategori",
    teks: "Kategori produk",
    tur: "edit-produk-kategori",
    jumlah: (k) => k.form["relasi-kategori-produk"].length,
    unduh: (k) => daftarAtau(k.unduhan.kategori, "Tidak ada kategori produk yang tersedia"),
    jendela: (p) => (
      <JendelaPilihKategori kategori={p.tawaran} dipilih={salinan(p.form["relasi-kategori-produk"])} atur-form={p["atur-form"]} atur-ulang={p["atur-ulang"]} />
    ),
    lanjutkan: (dipilih) => ({ "relasi-kategori-produk": dipilih }),
    tandaTur: "kategori",
  }),
  baris<readonly GrupSubManajemen[], EntriVarian[]>({
    kunci: "varian",
    teks: "Varian",
    tur: "edit-produk-varian",
    jumlah: (k) => jumlahVarian(k.varian(), k.form["relasi-varian"]),
    unduh: (k) => daftarAtau(k.unduhan.varian, "Tidak ada varian yang tersedia"),
    jendela: (p) => <JendelaPilihVarian varian={p.tawaran} dipilih={salinan(p.form["relasi-varian"])} atur-form={p["atur-form"]} atur-ulang={p["atur-ulang"]} />,
    lanjutkan: (entri, form) => setelahPilihVarian(entri, form["relasi-varian"]),
    tandaTur: "varian",
  }),
  baris<readonly { ni: string; nama: string }[], string[]>({
    kunci: "penyedia",
    teks: "Penyedia",
    tur: null,
    jumlah: (k) => k.form["relasi-penyedia"].length,
    unduh: (k) => daftarAtau(k.unduhan.penyedia, "Tidak ada penyedia yang tersedia"),
    jendela: (p) => {
      const catatan = {
        judul: "Pilih Penyedia",
        pilihan: p.tawaran.map((x) => ({ ni: x.ni, nama: x.nama })),
        dipilih: [...p.form["relasi-penyedia"]],
        "atur-form": p["atur-form"],
        "atur-ulang": p["atur-ulang"],
      };
      return <JendelaPilihPilihan jendela-pilih-pilihan={() => catatan} />;
    },
    lanjutkan: (dipilih) => ({ "relasi-penyedia": dipilih }),
    tandaTur: null,
  }),
  baris<{ bahan: readonly BahanBakuRingkas[]; satuan: DaftarSatuan }, EntriBahanBaku[]>({
    kunci: "bahan-baku",
    teks: "Bahan baku",
    tur: null,
    jumlah: (k) => k.form["relasi-bahan-baku"].length,
    unduh: async (k) => {
      const [bahan, satuan] = await Promise.all([k.unduhan.bahan.then(isiDaftar), k.satuan]);
      return bahan ? { bahan, satuan } : "Tidak ada bahan baku yang tersedia";
    },
    jendela: (p) => (
      <JendelaPilihBahanBaku
        bahan={p.tawaran.bahan}
        dipilih={salinan(p.form["relasi-bahan-baku"])}
        satuan={p.tawaran.satuan}
        atur-form={p["atur-form"]}
        atur-ulang={p["atur-ulang"]}
      />
    ),
    lanjutkan: (entri, form) => setelahPilihBahanBaku(entri, form["relasi-bahan-baku"]),
    tandaTur: null,
  }),
  baris<{ varian: GrupSubManajemen[]; bahan: BahanBakuRingkas[]; satuan: DaftarSatuan }, EntriVarianBahanBaku[]>({
    kunci: "bahan-baku-varian",
    teks: "Bahan baku per varian",
    tur: null,
    jumlah: (k) => k.form["relasi-varian-bahan-baku"].length,
    unduh: async (k) => {
      const [v, b, satuan] = await Promise.all([k.unduhan.varian.then(isiDaftar), k.unduhan.bahan.then(isiDaftar), k.satuan]);
      const tawaran = tawaranBahanBakuVarian(v, b, k.form);
      return typeof tawaran === "string" ? tawaran : { ...tawaran, satuan };
    },
    jendela: (p) => (
      <JendelaPilihBahanBakuVarian
        varian={p.tawaran.varian}
        bahan={p.tawaran.bahan}
        dipilih={salinan(p.form["relasi-varian-bahan-baku"])}
        satuan={p.tawaran.satuan}
        atur-form={p["atur-form"]}
        atur-ulang={p["atur-ulang"]}
      />
    ),
    lanjutkan: (entri) => setelahPilihBahanBakuVarian(entri),
    tandaTur: null,
  }),
];
