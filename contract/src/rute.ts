// Every backend route: its request check, from which the request type is
// derived, and in PetaBalasan its reply type. Replies that carry records are
// lists; a reply of `null` stands for status 204 (nothing to return); a
// string is a 422 message.

import type { Pemeriksa } from "./periksa";
import * as r from "./rekaman";

export const KELUARGA_RUTE = {
  akun: "/modul/akun/",
  tendara: "/modul/tendara/",
  utama: "/tendara/utama/",
  manajemen: "/tendara/manajemen/",
  superset: "/modul/superset/",
} as const;

/** The root of the national region hierarchy. */
export const NI_WILAYAH_AKAR = "0198c77e-d7eb-77fe-9da9-b437dc3dfd72";

interface DefinisiRute<T = unknown> {
  /** null: the route takes no payload (anything sent is ignored). */
  muatan: Pemeriksa<T> | null;
  /** Whether the route needs a valid login (cookies `_koak`, `_kots`). */
  login: boolean;
}

// Generic, so each entry keeps its own check's type.
const tanpa = (login: boolean) => ({ muatan: null, login });
const dengan = <T>(muatan: Pemeriksa<T>, login = true) => ({ muatan, login });

export const RUTE = {
  "/modul/akun/masuk-akun": dengan(r.periksaMasukAkun, false),
  "/modul/akun/keluar-akun": tanpa(false),
  "/modul/akun/cek-admin-produk": dengan(r.periksaCekAdminProduk),
  "/modul/akun/unggah-admin-produk-terbaru": dengan(r.periksaUnggahAdminProduk),

  "/tendara/manajemen/unduh-tempat-usaha": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-satu-tempat-usaha": dengan(r.periksaUnduhSatuTempatUsaha),
  "/tendara/manajemen/unggah-tempat-usaha": dengan(r.periksaTempatUsaha),
  "/tendara/manajemen/unduh-wilayah": dengan(r.periksaNiTeks, false),
  "/modul/tendara/buat-templat-tempat-usaha": dengan(r.periksaNiTeks),
  "/modul/tendara/unduh-status-umum": tanpa(false),

  "/modul/tendara/verifikasi-pin-pengguna": dengan(r.periksaVerifikasiPin),
  "/modul/tendara/unggah-sesi-mulai": dengan(r.periksaSesiMulai),
  "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha": dengan(r.periksaNiTeks),

  "/modul/tendara/unggah-sesi-selesai": dengan(r.periksaSesiSelesai),
  "/tendara/utama/unduh-pengguna": dengan(r.periksaUnduhPengguna),

  "/tendara/utama/unduh-etalase": dengan(r.periksaNiTeks),
  "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase": dengan(r.periksaNiTeks),
  "/tendara/utama/unggah-transaksi-produk": dengan(r.periksaTransaksiProduk),

  "/tendara/utama/unduh-ringkasan": dengan(r.periksaNiTeks),
  "/tendara/utama/unduh-riwayat-transaksi": dengan(r.periksaRiwayat),
  "/tendara/utama/unduh-laporan": dengan(r.periksaLaporan),
  "/modul/superset/unduh-dasbor": dengan(r.periksaDasbor),

  "/modul/tendara/unduh-nomor-transaksi-harian": dengan(r.periksaNiTeks),
  "/modul/tendara/unduh-satuan-harga": tanpa(false),

  "/tendara/manajemen/unduh-produk": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-kategori-produk": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-varian": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-bahan-baku": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-penyedia": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-transaksi-stok": dengan(r.periksaNiTeks),

  "/tendara/manajemen/unduh-satu-produk": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-produk": dengan(r.periksaProduk),
  "/tendara/manajemen/unduh-satu-kategori-produk": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-kategori-produk": dengan(r.periksaGrupSub),
  "/tendara/manajemen/unduh-satu-varian": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-varian": dengan(r.periksaGrupSub),
  "/tendara/manajemen/unduh-satu-bahan-baku": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-bahan-baku": dengan(r.periksaBahanBaku),
  "/tendara/manajemen/unduh-satu-penyedia": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-penyedia": dengan(r.periksaPenyedia),

  "/tendara/manajemen/unduh-satu-transaksi-stok": dengan(r.periksaUnduhBarangStok),
  "/tendara/manajemen/unggah-transaksi-stok": dengan(r.periksaTransaksiStok),
  "/modul/tendara/unduh-tipe-transaksi": tanpa(false),

  "/tendara/manajemen/unduh-pegawai": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-jadwal": dengan(r.periksaNiTeks),
  "/tendara/manajemen/unduh-satu-pegawai": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-pegawai": dengan(r.periksaPegawai),
  "/tendara/manajemen/unduh-satu-jadwal": dengan(r.periksaUnduhSatu),
  "/tendara/manajemen/unggah-jadwal": dengan(r.periksaJadwal),
  "/modul/tendara/unduh-tipe-pengguna": tanpa(false),

  "/modul/tendara/unduh-satuan": tanpa(false),
  "/modul/tendara/unduh-satuan-berat": tanpa(false),
  "/modul/tendara/unduh-satuan-jumlah": tanpa(false),
  "/modul/tendara/unduh-satuan-panjang": tanpa(false),
  "/modul/tendara/unduh-satuan-volume": tanpa(false),
} as const satisfies Record<string, DefinisiRute>;

export type Rute = keyof typeof RUTE;

export function adalahRute(alamat: string): alamat is Rute {
  return Object.prototype.hasOwnProperty.call(RUTE, alamat);
}

type Pesan = string;
type Simpan = [{ ni: string }] | Pesan;

/**
 * Route → reply body as the backend sends it. `null` means 204; a string is a
 * 422 message; `BadanNull` is a 200 whose JSON body is null.
 */
export interface PetaBalasan {
  "/modul/akun/masuk-akun": [r.Akun] | null | Pesan;
  /** 200, not 204: the expired cookies must reach the client. */
  "/modul/akun/keluar-akun": r.BadanNull;
  "/modul/akun/cek-admin-produk": [{ "nama-pengguna": string }] | null | Pesan;
  "/modul/akun/unggah-admin-produk-terbaru": [{ ni: string; "nama-pengguna": string }] | Pesan;

  "/tendara/manajemen/unduh-tempat-usaha": r.TempatUsahaRingkas[] | null | Pesan;
  "/tendara/manajemen/unduh-satu-tempat-usaha": [r.TempatUsaha] | null | Pesan;
  "/tendara/manajemen/unggah-tempat-usaha": Simpan;
  "/tendara/manajemen/unduh-wilayah": r.Wilayah[] | null | Pesan;
  "/modul/tendara/buat-templat-tempat-usaha": [r.TempatUsahaRingkas] | Pesan;
  "/modul/tendara/unduh-status-umum": string[];

  "/modul/tendara/verifikasi-pin-pengguna": [r.Pengguna] | Pesan;
  "/modul/tendara/unggah-sesi-mulai": [string] | Pesan;
  "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha": [r.NamaDanDeskripsi] | Pesan;

  "/modul/tendara/unggah-sesi-selesai": [{ ni: string }] | Pesan;
  "/tendara/utama/unduh-pengguna": [r.Pengguna] | null | Pesan;

  "/tendara/utama/unduh-etalase": [r.Etalase] | Pesan;
  "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase": [r.StokEtalase] | Pesan;
  "/tendara/utama/unggah-transaksi-produk": [r.HasilTransaksiProduk] | Pesan;

  "/tendara/utama/unduh-ringkasan": [r.Ringkasan] | Pesan;
  "/tendara/utama/unduh-riwayat-transaksi": r.EntriRiwayat[] | Pesan;
  /** The reply body is a zip archive (bytes), not JSON. */
  "/tendara/utama/unduh-laporan": r.Bita | null | Pesan;
  "/modul/superset/unduh-dasbor": r.HtmlDasbor | Pesan;

  "/modul/tendara/unduh-nomor-transaksi-harian": [number] | Pesan;
  "/modul/tendara/unduh-satuan-harga": string[];

  "/tendara/manajemen/unduh-produk": r.ProdukRingkas[] | null | Pesan;
  "/tendara/manajemen/unduh-kategori-produk": r.GrupSubManajemen[] | null | Pesan;
  "/tendara/manajemen/unduh-varian": r.GrupSubManajemen[] | null | Pesan;
  "/tendara/manajemen/unduh-bahan-baku": r.BahanBakuRingkas[] | null | Pesan;
  "/tendara/manajemen/unduh-penyedia": r.PenyediaRingkas[] | null | Pesan;
  "/tendara/manajemen/unduh-transaksi-stok": [r.IkhtisarStok] | null | Pesan;

  "/tendara/manajemen/unduh-satu-produk": [r.Produk] | null | Pesan;
  "/tendara/manajemen/unggah-produk": Simpan;
  "/tendara/manajemen/unduh-satu-kategori-produk": [r.GrupSubManajemen] | null | Pesan;
  "/tendara/manajemen/unggah-kategori-produk": Simpan;
  "/tendara/manajemen/unduh-satu-varian": [r.GrupSubManajemen] | null | Pesan;
  "/tendara/manajemen/unggah-varian": Simpan;
  "/tendara/manajemen/unduh-satu-bahan-baku": [r.BahanBaku] | null | Pesan;
  "/tendara/manajemen/unggah-bahan-baku": Simpan;
  "/tendara/manajemen/unduh-satu-penyedia": [r.Penyedia] | null | Pesan;
  "/tendara/manajemen/unggah-penyedia": Simpan;

  "/tendara/manajemen/unduh-satu-transaksi-stok": [r.BarangStokPenyedia] | Pesan;
  "/tendara/manajemen/unggah-transaksi-stok": Simpan;
  "/modul/tendara/unduh-tipe-transaksi": string[];

  "/tendara/manajemen/unduh-pegawai": r.PegawaiRingkas[] | null | Pesan;
  "/tendara/manajemen/unduh-jadwal": r.Jadwal[] | null | Pesan;
  "/tendara/manajemen/unduh-satu-pegawai": [r.PegawaiSatu] | null | Pesan;
  "/tendara/manajemen/unggah-pegawai": Simpan;
  "/tendara/manajemen/unduh-satu-jadwal": [r.Jadwal] | null | Pesan;
  "/tendara/manajemen/unggah-jadwal": Simpan;
  "/modul/tendara/unduh-tipe-pengguna": string[];

  "/modul/tendara/unduh-satuan": Partial<Record<r.JenisSatuan, string>>[];
  "/modul/tendara/unduh-satuan-berat": (typeof r.SATUAN.Berat)[number][];
  "/modul/tendara/unduh-satuan-jumlah": (typeof r.SATUAN.Jumlah)[number][];
  "/modul/tendara/unduh-satuan-panjang": (typeof r.SATUAN.Panjang)[number][];
  "/modul/tendara/unduh-satuan-volume": (typeof r.SATUAN.Volume)[number][];
}

/** Compile-time check: PetaBalasan and RUTE name the same routes. */
type _SamaRute = [Exclude<Rute, keyof PetaBalasan>, Exclude<keyof PetaBalasan, Rute>] extends [never, never] ? true : never;
export const _ruteLengkap: _SamaRute = true;

/** The payload a route takes: what its check lets through; `undefined` for a route without one. */
export type MuatanRute<R extends Rute> = (typeof RUTE)[R]["muatan"] extends Pemeriksa<infer T> ? T : undefined;

/**
 * The reply body of a route as the request wrapper hands it on: `null` for nothing (a 204, or a
 * 200 whose JSON body is null), a string for a 422 message.
 */
export type BalasanRute<R extends Rute> = PetaBalasan[R] extends infer B ? (B extends r.BadanNull ? null : B) : never;

/** Routes that take no payload, and those that do. */
export type RuteTanpaMuatan = { [R in Rute]: MuatanRute<R> extends undefined ? R : never }[Rute];
export type RuteDenganMuatan = Exclude<Rute, RuteTanpaMuatan>;

/** The update channel's manifest path on the update host. */
export const ALAMAT_MANIFES_PEMBARUAN = "/vormel/tendara/releases/download/latest/tendara-linux-amd64-AppImage.json";
