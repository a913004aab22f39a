// The raw material editor's data: its form, the checks, and the downloads and upload.
import { pesanIsianBahanBaku, type BahanBaku, type PilihanSatuan } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { stokTerkini } from "../../../komponen/stok-terkini";
import { bacaPenyimpanan, permintaan, type HasilPermintaan, unduhSatuDiTempatUsaha } from "../../../penyimpanan";

/** The editable part of the upload record; the identifiers come from the route and the store. */
export type FormBahanBaku = Omit<BahanBaku, "ni" | "ni-tempat-usaha">;

export const FORM_KOSONG: FormBahanBaku = {
  "relasi-penyedia": [],
  sku: "",
  nama: "",
  deskripsi: "",
  harga: 0,
  satuan: {},
  stok: 0,
  "stok-minimum": 0,
  lokasi: "",
  "kode-batang": "",
  "kode-cepat-tanggap": "",
  tipe: "",
};

/** A raw material as the backend sends it: the free texts may be null. */
export type BahanBakuUnduhan = { [K in keyof BahanBaku]?: BahanBaku[K] | null };

/** A stored raw material as the form shows it: null texts become empty texts. */
export function formDari(b: BahanBakuUnduhan): FormBahanBaku {
  return {
    // Taken as they come; a missing one gets its new-record default so the form stays usable.
    "relasi-penyedia": b["relasi-penyedia"] ?? [],
    nama: b.nama ?? "",
    harga: b.harga ?? 0,
    satuan: b.satuan ?? {},
    stok: b.stok ?? 0,
    "stok-minimum": b["stok-minimum"] ?? 0,
    tipe: b.tipe ?? "",
    sku: b.sku ?? "",
    deskripsi: b.deskripsi ?? "",
    lokasi: b.lokasi ?? "",
    "kode-batang": b["kode-batang"] ?? "",
    "kode-cepat-tanggap": b["kode-cepat-tanggap"] ?? "",
  };
}

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaForm(niAkun: string, f: Pick<FormBahanBaku, "nama" | "harga" | "satuan" | "stok">): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  // The record's own checks are the backend's, word for word.
  return pesanIsianBahanBaku({ ...f, satuan: f.satuan as PilihanSatuan });
}

/** The upload record; no status chosen is sent as "None". */
export function muatanUnggah(ni: string, niTempatUsaha: string, f: FormBahanBaku): BahanBaku {
  return {
    ni,
    "ni-tempat-usaha": niTempatUsaha,
    "relasi-penyedia": [...f["relasi-penyedia"]],
    sku: f.sku,
    nama: f.nama,
    deskripsi: f.deskripsi,
    harga: f.harga,
    satuan: { ...f.satuan },
    stok: f.stok,
    "stok-minimum": f["stok-minimum"],
    lokasi: f.lokasi,
    "kode-batang": f["kode-batang"],
    "kode-cepat-tanggap": f["kode-cepat-tanggap"],
    tipe: f.tipe === "" ? "None" : f.tipe,
  };
}

export function unduhBahanBaku(ni: string) {
  return unduhSatuDiTempatUsaha((muatan) => permintaan({ alamat: "/tendara/manajemen/unduh-satu-bahan-baku", muatan }), ni);
}

export type HasilPenyedia = HasilPermintaan<"/tendara/manajemen/unduh-penyedia">;

/** The location's suppliers to choose from; undefined when no location is stored (nothing asked). */
export async function unduhDaftarPenyedia(): Promise<HasilPenyedia | undefined> {
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  if (niTempatUsaha === "") return undefined;
  return permintaan({ alamat: "/tendara/manajemen/unduh-penyedia", muatan: niTempatUsaha });
}

/**
 * Checks and uploads; the failure text, or null once the backend has it. An untouched stock field
 * sends the stored stock as it is now.
 */
export async function simpanBahanBaku(ni: string, f: FormBahanBaku, stokDiubah: boolean): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaForm(niAkun, f);
  if (salah !== null) return salah;
  const stok = stokDiubah ? null : await stokTerkini(ni, unduhBahanBaku);
  if (typeof stok === "string") return stok;
  f = stok === null ? f : { ...f, stok };
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-bahan-baku", muatan: muatanUnggah(ni, niTempatUsaha, f) }));
}
