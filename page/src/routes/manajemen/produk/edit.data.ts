// The product editor's data: its form, the checks, the downloads it offers from, and the upload.
import { pesanIsianProduk, type PilihanSatuan, type Produk } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { stokTerkini } from "../../../komponen/stok-terkini";
import { bacaPenyimpanan, permintaan, type HasilPermintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

/** The editable part of the upload record; the identifiers come from the route and the store. */
export type FormProduk = Omit<Produk, "ni" | "ni-tempat-usaha">;

export const FORM_KOSONG: FormProduk = {
  "relasi-kategori-produk": [],
  "relasi-penyedia": [],
  "relasi-varian": [],
  "relasi-bahan-baku": [],
  "relasi-varian-bahan-baku": [],
  sku: "",
  nama: "",
  deskripsi: "",
  "harga-modal": 0,
  "harga-jual": 0,
  satuan: {},
  "pembelian-minimum": 0,
  stok: 0,
  "stok-minimum": 0,
  lokasi: "",
  gambar: null,
  "kode-batang": "",
  "kode-cepat-tanggap": "",
  "target-penjualan-harian": 0,
  tipe: "",
};

/** A product as the backend sends it: the free texts may be null. */
export type ProdukUnduhan = { [K in keyof Produk]?: Produk[K] | null };

/** A stored product as the form shows it: null texts become empty texts. */
export function formDari(p: ProdukUnduhan): FormProduk {
  return {
    // Taken as they come; a missing one gets its new-record default so the form stays usable.
    "relasi-kategori-produk": p["relasi-kategori-produk"] ?? [],
    "relasi-penyedia": p["relasi-penyedia"] ?? [],
    "relasi-varian": p["relasi-varian"] ?? [],
    "relasi-bahan-baku": p["relasi-bahan-baku"] ?? [],
    "relasi-varian-bahan-baku": p["relasi-varian-bahan-baku"] ?? [],
    nama: p.nama ?? "",
    "harga-modal": p["harga-modal"] ?? 0,
    "harga-jual": p["harga-jual"] ?? 0,
    satuan: p.satuan ?? {},
    "pembelian-minimum": p["pembelian-minimum"] ?? 0,
    stok: p.stok ?? 0,
    "stok-minimum": p["stok-minimum"] ?? 0,
    gambar: p.gambar ?? null,
    "target-penjualan-harian": p["target-penjualan-harian"] ?? 0,
    tipe: p.tipe ?? "",
    sku: p.sku ?? "",
    deskripsi: p.deskripsi ?? "",
    lokasi: p.lokasi ?? "",
    "kode-batang": p["kode-batang"] ?? "",
    "kode-cepat-tanggap": p["kode-cepat-tanggap"] ?? "",
  };
}

export type IsianDiperiksa = Pick<FormProduk, "nama" | "harga-modal" | "harga-jual" | "satuan" | "pembelian-minimum" | "stok">;

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaForm(niAkun: string, f: IsianDiperiksa): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  // The record's own checks are the backend's, word for word.
  return pesanIsianProduk({ ...f, satuan: f.satuan as PilihanSatuan });
}

/** A plain deep copy of form data (the form is a live store that goes on changing). */
export function salinan<T>(data: T): T {
  return JSON.parse(JSON.stringify(data)) as T;
}

/** The upload record: every field as the form holds it; no status chosen is sent as "None". */
export function muatanUnggah(ni: string, niTempatUsaha: string, f: FormProduk): Produk {
  return { ni, "ni-tempat-usaha": niTempatUsaha, ...salinan(f), tipe: f.tipe === "" ? "None" : f.tipe };
}

export function unduhProduk(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-produk", muatan }), ni);
}

/** A relation list's download; undefined when no location is stored (nothing asked). */
type Unduhan<R extends Parameters<typeof permintaan>[0]["alamat"]> = Promise<HasilPermintaan<R> | undefined>;

export interface UnduhanRelasi {
  kategori: Unduhan<"/tendara/manajemen/unduh-kategori-produk">;
  varian: Unduhan<"/tendara/manajemen/unduh-varian">;
  penyedia: Unduhan<"/tendara/manajemen/unduh-penyedia">;
  bahan: Unduhan<"/tendara/manajemen/unduh-bahan-baku">;
}

/** The four lists the relation buttons offer from, all started at once; none settles as a thrown error. */
export function unduhDaftarRelasi(): UnduhanRelasi {
  const niTempatUsaha = bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const diTempatUsaha = <T>(unduh: (muatan: string) => Promise<T>): Promise<T | undefined | "G"> =>
    niTempatUsaha.then((muatan) => (muatan === "" ? undefined : unduh(muatan))).catch((e: unknown) => (console.error(e), "G" as const));
  return {
    kategori: diTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-kategori-produk", muatan })),
    varian: diTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-varian", muatan })),
    penyedia: diTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-penyedia", muatan })),
    bahan: diTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-bahan-baku", muatan })),
  };
}

/**
 * Checks and uploads; the failure text, or null once the backend has it. An untouched stock field
 * sends the stored stock as it is now.
 */
export async function simpanProduk(ni: string, f: FormProduk, stokDiubah: boolean): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaForm(niAkun, f);
  if (salah !== null) return salah;
  const stok = stokDiubah ? null : await stokTerkini(ni, unduhProduk);
  if (typeof stok === "string") return stok;
  f = stok === null ? f : { ...f, stok };
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-produk", muatan: muatanUnggah(ni, niTempatUsaha, f) }));
}
