// Every backend route: its request check and, in PetaRute, its request and
// reply types. Replies that carry records are lists; a reply of `null`
// stands for status 204 (nothing to return); a string is a 422 message.

import { objek, type Pemeriksa, type TipeDari } from "./periksa";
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

interface DefinisiRute {
  /** null: the route takes no payload (anything sent is ignored). */
  muatan: Pemeriksa<unknown> | null;
  /** Whether the route needs a valid login (cookies `_koak`, `_kots`). */
  login: boolean;
}

const tanpa = (login: boolean): DefinisiRute => ({ muatan: null, login });
const dengan = (muatan: Pemeriksa<unknown>, login = true): DefinisiRute => ({ muatan, login });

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
const _unduhSatuTempat = objek({ ni: r.periksaNi, "ni-akun": r.periksaNi });

/** Route → [request payload, reply body]. `null` in a reply means 204. */
export interface PetaRute {
  "/modul/akun/masuk-akun": [r.PermintaanMasukAkun, [r.Akun] | null | Pesan];
  "/modul/akun/keluar-akun": [undefined, null];
  "/modul/akun/cek-admin-produk": [r.PermintaanCekAdminProduk, [{ "nama-pengguna": string }] | null | Pesan];
  "/modul/akun/unggah-admin-produk-terbaru": [r.PermintaanUnggahAdminProduk, [{ ni: string; "nama-pengguna": string }] | Pesan];

  "/tendara/manajemen/unduh-tempat-usaha": [string, r.TempatUsahaRingkas[] | null | Pesan];
  "/tendara/manajemen/unduh-satu-tempat-usaha": [TipeDari<typeof _unduhSatuTempat>, [r.TempatUsaha] | null | Pesan];
  "/tendara/manajemen/unggah-tempat-usaha": [r.TempatUsahaUnggah, Simpan];
  "/tendara/manajemen/unduh-wilayah": [string, r.Wilayah[] | null];
  "/modul/tendara/buat-templat-tempat-usaha": [string, [r.TempatUsahaRingkas] | Pesan];
  "/modul/tendara/unduh-status-umum": [undefined, string[]];

  "/modul/tendara/verifikasi-pin-pengguna": [r.PermintaanVerifikasiPin, [r.Pengguna] | Pesan];
  "/modul/tendara/unggah-sesi-mulai": [r.PermintaanSesiMulai, [string] | Pesan];
  "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha": [string, [r.NamaDanDeskripsi] | Pesan];

  "/modul/tendara/unggah-sesi-selesai": [r.PermintaanSesiSelesai, [{ ni: string }] | Pesan];
  "/tendara/utama/unduh-pengguna": [{ ni: string; tipe: string }, [r.Pengguna] | null | Pesan];

  "/tendara/utama/unduh-etalase": [string, [r.Etalase] | Pesan];
  "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase": [string, [r.StokEtalase] | Pesan];
  "/tendara/utama/unggah-transaksi-produk": [r.TransaksiProduk, [r.HasilTransaksiProduk] | Pesan];

  "/tendara/utama/unduh-ringkasan": [string, [r.Ringkasan] | Pesan];
  "/tendara/utama/unduh-riwayat-transaksi": [TipeDari<typeof r.periksaRiwayat>, r.EntriRiwayat[] | Pesan];
  /** The reply body is a zip archive (bytes), not JSON. */
  "/tendara/utama/unduh-laporan": [TipeDari<typeof r.periksaLaporan>, number[] | null | Pesan];
  /** A JSON string holding the dashboard's HTML. */
  "/modul/superset/unduh-dasbor": [TipeDari<typeof r.periksaDasbor>, string];

  "/modul/tendara/unduh-nomor-transaksi-harian": [string, [number] | Pesan];
  "/modul/tendara/unduh-satuan-harga": [undefined, string[]];

  "/tendara/manajemen/unduh-produk": [string, r.ProdukRingkas[] | null | Pesan];
  "/tendara/manajemen/unduh-kategori-produk": [string, r.GrupSub[] | null | Pesan];
  "/tendara/manajemen/unduh-varian": [string, r.GrupSub[] | null | Pesan];
  "/tendara/manajemen/unduh-bahan-baku": [string, r.BahanBakuRingkas[] | null | Pesan];
  "/tendara/manajemen/unduh-penyedia": [string, r.PenyediaRingkas[] | null | Pesan];
  "/tendara/manajemen/unduh-transaksi-stok": [string, [r.IkhtisarStok] | null | Pesan];

  "/tendara/manajemen/unduh-satu-produk": [r.PermintaanUnduhSatu, [r.Produk] | null | Pesan];
  "/tendara/manajemen/unggah-produk": [r.Produk, Simpan];
  "/tendara/manajemen/unduh-satu-kategori-produk": [r.PermintaanUnduhSatu, [r.GrupSub] | null | Pesan];
  "/tendara/manajemen/unggah-kategori-produk": [r.KategoriProduk, Simpan];
  "/tendara/manajemen/unduh-satu-varian": [r.PermintaanUnduhSatu, [r.GrupSub] | null | Pesan];
  "/tendara/manajemen/unggah-varian": [r.Varian, Simpan];
  "/tendara/manajemen/unduh-satu-bahan-baku": [r.PermintaanUnduhSatu, [r.BahanBaku] | null | Pesan];
  "/tendara/manajemen/unggah-bahan-baku": [r.BahanBaku, Simpan];
  "/tendara/manajemen/unduh-satu-penyedia": [r.PermintaanUnduhSatu, [r.Penyedia] | null | Pesan];
  "/tendara/manajemen/unggah-penyedia": [r.Penyedia, Simpan];

  "/tendara/manajemen/unduh-satu-transaksi-stok": [TipeDari<typeof r.periksaUnduhBarangStok>, [r.BarangStokPenyedia] | Pesan];
  "/tendara/manajemen/unggah-transaksi-stok": [r.TransaksiStok, Simpan];
  "/modul/tendara/unduh-tipe-transaksi": [undefined, string[]];

  "/tendara/manajemen/unduh-pegawai": [string, r.PegawaiRingkas[] | null | Pesan];
  "/tendara/manajemen/unduh-jadwal": [string, r.Jadwal[] | null | Pesan];
  "/tendara/manajemen/unduh-satu-pegawai": [r.PermintaanUnduhSatu, [r.PegawaiSatu] | null | Pesan];
  "/tendara/manajemen/unggah-pegawai": [r.Pegawai, Simpan];
  "/tendara/manajemen/unduh-satu-jadwal": [r.PermintaanUnduhSatu, [r.Jadwal] | null | Pesan];
  "/tendara/manajemen/unggah-jadwal": [r.Jadwal, Simpan];
  "/modul/tendara/unduh-tipe-pengguna": [undefined, string[]];

  "/modul/tendara/unduh-satuan": [undefined, Partial<Record<r.JenisSatuan, string>>[]];
  "/modul/tendara/unduh-satuan-berat": [undefined, string[]];
  "/modul/tendara/unduh-satuan-jumlah": [undefined, string[]];
  "/modul/tendara/unduh-satuan-panjang": [undefined, string[]];
  "/modul/tendara/unduh-satuan-volume": [undefined, string[]];
}

/** Compile-time check: PetaRute and RUTE name the same routes. */
type _SamaRute = [Exclude<Rute, keyof PetaRute>, Exclude<keyof PetaRute, Rute>] extends [never, never] ? true : never;
export const _ruteLengkap: _SamaRute = true;

/** The update channel's manifest path on the update host. */
export const ALAMAT_MANIFES_PEMBARUAN = "/vormel/tendara/releases/download/latest/tendara-linux-amd64-AppImage.json";
