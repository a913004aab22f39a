// The Kasir view's backend calls: catalogue, stock, the day's number, discount units, and the sale.
import type { HasilTransaksiProduk, TransaksiProduk } from "@tendara/contract";
import { PESAN_KESALAHAN_SERVER, pesanGagal } from "../../../dasar/pesan";
import { bacaAkun, bacaPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";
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

/** A recorded sale: its change and receipt, either of which a reply outside the contract may lack. */
export type HasilUnggah = { berhasil: Partial<HasilTransaksiProduk> } | { pesan: string };

/** Checks, then sends the sale; the backend's record of it, or the text to show. */
export async function unggahTransaksi(niTempatUsaha: string, form: FormPesanan, baris: readonly BarisPesanan[]): Promise<HasilUnggah> {
  const adaAkun = (await bacaAkun()).ni !== undefined;
  const niSesi = await bacaPenyimpanan({ kunci: "NiSesi" });
  const salah = periksaPembayaran(adaAkun, niSesi, niTempatUsaha, form);
  if (salah !== null) return { pesan: salah };
  const r = await permintaan({ alamat: "/tendara/utama/unggah-transaksi-produk", muatan: badanTransaksi(niTempatUsaha, niSesi, form, baris) });
  if (r === null) return { pesan: PESAN_KESALAHAN_SERVER };
  const pesan = pesanGagal(r);
  if (pesan !== null) return { pesan };
  // A list means the backend recorded the sale: even without a usable record it is a success,
  // never a failure that would invite the cashier to send the same sale again.
  const catatan: unknown = Array.isArray(r) ? r[0] : undefined;
  return { berhasil: catatan && typeof catatan === "object" ? (catatan as Partial<HasilTransaksiProduk>) : {} };
}
