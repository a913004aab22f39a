// The stock transaction editor's data: the kinds of movement, the items offered for a supplier,
// the checks of saving and the upload.
import type { BarangStok, TransaksiStok } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";

/** What the form edits; the location and the session come from the store at save. */
export type FormTransaksiStok = Pick<TransaksiStok, "ni-penyedia" | "tipe-transaksi" | "produk" | "bahan-baku">;

export const FORM_KOSONG: FormTransaksiStok = { "ni-penyedia": "", "tipe-transaksi": "", produk: [], "bahan-baku": [] };

/** This editor offers no discount. */
export const DISKON_TANPA: TransaksiStok["diskon"] = { harga: 0, satuan: "Persen", jumlah: 0 };

/** The one kind that adds stock. */
export const TIPE_BELI = "Beli";

/** The kinds as the drop-down groups them: `Beli` under "(+)", every other under "(-)", in list order. */
export function kelompokTipe(daftar: readonly string[]): { tambah: string[]; kurang: string[] } {
  return { tambah: daftar.filter((t) => t === TIPE_BELI), kurang: daftar.filter((t) => t !== TIPE_BELI) };
}

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaForm(niAkun: string, niSesi: string, f: FormTransaksiStok): string | null {
  if (niAkun === "" || niSesi === "") return "Sesi tidak valid";
  if (f["tipe-transaksi"] === "") return "Tipe transaksi tidak valid";
  if (f.produk.length === 0 && f["bahan-baku"].length === 0) return "Belum ada transaksi";
  return null;
}

export function muatanUnggah(niTempatUsaha: string, niSesi: string, f: FormTransaksiStok): TransaksiStok {
  return {
    "ni-tempat-usaha": niTempatUsaha,
    "ni-sesi": niSesi,
    "ni-penyedia": f["ni-penyedia"],
    "tipe-transaksi": f["tipe-transaksi"],
    diskon: { ...DISKON_TANPA },
    "ni-pajak": [],
    produk: f.produk.map((e) => ({ ...e, satuan: { ...e.satuan } })),
    "bahan-baku": f["bahan-baku"].map((e) => ({ ...e, satuan: { ...e.satuan } })),
  };
}

export type HasilTipe = HasilPermintaan<"/modul/tendara/unduh-tipe-transaksi">;

export function unduhTipeTransaksi(): Promise<HasilTipe> {
  return permintaan({ alamat: "/modul/tendara/unduh-tipe-transaksi" }).catch((e: unknown) => (console.error(e), "G" as const));
}

export type HasilBarangStok = HasilPermintaan<"/tendara/manajemen/unduh-satu-transaksi-stok">;

/** The items offered for one supplier ("" for none); undefined when no location is stored (nothing asked). */
export async function unduhBarangStok(niPenyedia: string): Promise<HasilBarangStok | undefined> {
  try {
    const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
    if (niTempatUsaha === "") return undefined;
    return await permintaan({ alamat: "/tendara/manajemen/unduh-satu-transaksi-stok", muatan: { "ni-tempat-usaha": niTempatUsaha, "ni-penyedia": niPenyedia } });
  } catch (e) {
    console.error(e);
    return "G";
  }
}

/** One list of the offers reply, or null when the reply is not a list or its first element lacks it. */
export function tawaranDari(balasan: unknown, kunci: "produk" | "bahan-baku"): BarangStok[] | null {
  if (!Array.isArray(balasan)) return null;
  const pertama: unknown = balasan[0];
  if (typeof pertama !== "object" || pertama === null) return null;
  const daftar = (pertama as Record<string, unknown>)[kunci];
  return Array.isArray(daftar) ? (daftar as BarangStok[]) : null;
}

/** Checks and uploads; the failure text, or null once the backend has it. */
export async function simpanTransaksiStok(f: FormTransaksiStok): Promise<string | null> {
  const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
  const niSesi = await bacaPenyimpanan({ kunci: "NiSesi" });
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  const salah = periksaForm(niAkun, niSesi, f);
  if (salah !== null) return salah;
  return pesanGagalUnggah(await permintaan({ alamat: "/tendara/manajemen/unggah-transaksi-stok", muatan: muatanUnggah(niTempatUsaha, niSesi, f) }));
}
