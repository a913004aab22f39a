// The Kasir view's backend calls: catalogue, stock, the day's number, discount units, and the sale.
import type { HasilTransaksiProduk, StokEtalase, TransaksiProduk } from "@tendara/contract";
import { PESAN_KESALAHAN_SERVER, pesanGagalUnggah } from "../../../dasar/pesan";
import { konfigurasiAplikasi } from "../../../layanan/konfigurasi";
import { bacaAkun, bacaPenyimpanan, permintaan, permintaanRinci, type HasilPermintaan, type JenisGagal } from "../../../penyimpanan";
import type { BarisPesanan } from "./etalase";
import type { FormPesanan } from "./pesanan";

export type HasilEtalase = HasilPermintaan<"/tendara/utama/unduh-etalase">;
export type HasilStok = HasilPermintaan<"/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase">;
export type HasilNomor = HasilPermintaan<"/modul/tendara/unduh-nomor-transaksi-harian">;
export type HasilSatuanHarga = HasilPermintaan<"/modul/tendara/unduh-satuan-harga">;

export const unduhEtalase = (niTempatUsaha: string): Promise<HasilEtalase> =>
  permintaan({ alamat: "/tendara/utama/unduh-etalase", muatan: niTempatUsaha });
export const unduhStok = (niTempatUsaha: string): Promise<HasilStok> =>
  permintaan({ alamat: "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase", muatan: niTempatUsaha });
export const unduhNomorHarian = (niTempatUsaha: string): Promise<HasilNomor> =>
  permintaan({ alamat: "/modul/tendara/unduh-nomor-transaksi-harian", muatan: niTempatUsaha });
export const unduhSatuanHarga = (): Promise<HasilSatuanHarga> => permintaan({ alamat: "/modul/tendara/unduh-satuan-harga" });

/** A stock reply that can stand on screen: a list whose first element is a record. */
export function stokTerbaca(r: unknown): r is [StokEtalase] {
  return Array.isArray(r) && typeof r[0] === "object" && r[0] !== null;
}

/** The sale as the backend takes it, fields in their order; no price, subtotal or total. */
export function badanTransaksi(niTempatUsaha: string, niSesi: string, form: FormPesanan, baris: readonly BarisPesanan[]): TransaksiProduk {
  return {
    "ni-tempat-usaha": niTempatUsaha,
    "ni-sesi": niSesi,
    "tipe-pesanan": form["tipe-pesanan"],
    "nama-pemesan": form["nama-pemesan"],
    "metode-pembayaran": { tipe: form["metode-pembayaran"].tipe, bank: form["metode-pembayaran"].bank },
    "pertukaran-tunai": { diterima: form["pertukaran-tunai"].diterima, kembalian: form["pertukaran-tunai"].kembalian },
    "ni-kupon": form["ni-kupon"],
    diskon: { harga: form.diskon.harga, satuan: form.diskon.satuan, jumlah: form.diskon.jumlah },
    layanan: { harga: form.layanan.harga, satuan: form.layanan.satuan, jumlah: form.layanan.jumlah },
    "ni-pajak": [...form["ni-pajak"]],
    "detail-transaksi": baris.map((b) => ({ ni: b.ni, varian: b.varian.map((v) => v.ni), satuan: b.satuan, jumlah: b.jumlah })),
  };
}

/** The checks before the upload, in their order: the first failure's text, or null. */
export function periksaPembayaran(adaAkun: boolean, niSesi: string, niTempatUsaha: string, form: FormPesanan): string | null {
  if (!adaAkun || niSesi === "") return "Sesi tidak valid";
  if (niTempatUsaha === "") return "Tempat usaha tidak valid";
  const m = form["metode-pembayaran"];
  if (m.tipe === "" || m.bank === "") return "Metode pembayaran tidak valid";
  if (m.tipe === "tunai" && form["pertukaran-tunai"].diterima <= 0) return "Metode pembayaran tunai tidak valid";
  return null;
}

/**
 * A recorded sale: its change and receipt. A failure carries its text and, when no reply came at
 * all (the sale may or may not be recorded), `takTerjangkau`: only then can it be kept offline.
 */
export type HasilUnggah =
  | { berhasil: Pick<HasilTransaksiProduk, "kembalian" | "struk"> & { nomor?: number } }
  | { pesan: string; takTerjangkau?: true };

/**
 * The upload reply as the sale uses it: a success only when its first element carries what a
 * recorded sale carries, the change and the receipt. Anything else (nothing, bytes from a page
 * that is not the backend's, a record without them) is the server failure, and the order stays.
 */
export function bacaHasilUnggah(r: unknown, gagal: JenisGagal | null = null): HasilUnggah {
  if (gagal === "tak-terjangkau") return { pesan: PESAN_KESALAHAN_SERVER, takTerjangkau: true };
  if (r === null) return { pesan: PESAN_KESALAHAN_SERVER };
  const pesan = pesanGagalUnggah(r);
  if (pesan !== null) return { pesan };
  const catatan: unknown = Array.isArray(r) ? r[0] : undefined;
  if (!catatan || typeof catatan !== "object") return { pesan: PESAN_KESALAHAN_SERVER };
  const { kembalian, struk, nomor } = catatan as Partial<Record<"kembalian" | "struk" | "nomor", unknown>>;
  if (typeof kembalian !== "number" || !Array.isArray(struk)) return { pesan: PESAN_KESALAHAN_SERVER };
  // The sale's daily number names its receipt in the list of kept ones.
  return { berhasil: { kembalian, struk: struk as number[], ...(typeof nomor === "number" ? { nomor } : {}) } };
}

/** The checks, then the body to send; or the text to show. */
export async function siapkanTransaksi(niTempatUsaha: string, form: FormPesanan, baris: readonly BarisPesanan[]): Promise<{ badan: TransaksiProduk } | { pesan: string }> {
  const adaAkun = (await bacaAkun()).ni !== undefined;
  const niSesi = await bacaPenyimpanan({ kunci: "NiSesi" });
  const salah = periksaPembayaran(adaAkun, niSesi, niTempatUsaha, form);
  if (salah !== null) return { pesan: salah };
  return { badan: badanTransaksi(niTempatUsaha, niSesi, form, baris) };
}

/**
 * Waits between tries of a sale that got no reply: about 30 s in all before the cashier is told.
 * The key makes a repeat harmless when the first one was recorded after all.
 */
export const JEDA_ULANG: readonly number[] = [2000, 4000, 8000, 16000];

/** The pause as the build has it: automation builds may shorten it for a journey. */
async function tidur(ms: number): Promise<void> {
  const pendek = (await konfigurasiAplikasi().catch(() => null))?.jedaUlangJualMs;
  await new Promise<void>((r) => setTimeout(r, pendek ?? ms));
}

/** Sends a sale with its key, trying the same request again while no reply comes. */
export async function kirimTransaksi(badan: TransaksiProduk, kunci: string, tunggu: (ms: number) => Promise<void> = tidur): Promise<HasilUnggah> {
  const kirim = () => permintaanRinci({ alamat: "/tendara/utama/unggah-transaksi-produk", muatan: badan }, kunci);
  let r = await kirim();
  for (const ms of JEDA_ULANG) {
    if (r.gagal !== "tak-terjangkau") break;
    await tunggu(ms);
    r = await kirim();
  }
  return bacaHasilUnggah(r.hasil, r.gagal);
}
