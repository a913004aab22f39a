// First-start data. "demo": a whole shop with a week of sales; "kosong": only
// the account, as a fresh installation meets it. An existing database is never
// seeded again.

import { NAMA_PRODUK } from "@tendara/contract";
import type { Db } from "../db";
import { adaAkun, simpanAdminProduk, tambahAkun } from "../rekaman/akun";
import { tambahJadwal } from "../rekaman/jadwal";
import { tambahPegawai } from "../rekaman/pegawai";
import { tambahTempat, tempatDariNi } from "../rekaman/tempat-usaha";
import { hashSandi, niBaru } from "../sandi";
import { isiKatalogContoh, WILAYAH_TEMPLAT } from "./katalog";
import { isiRiwayatPenjualan } from "./penjualan";
import { isiProdukBench } from "./produk-bench";
import { isiWilayah } from "./wilayah";

export type ModeData = "demo" | "kosong";

/** The demo shop's credentials (documented in the README; data of the demo, not a built-in secret). */
export const DEMO = {
  namaAkun: "demo",
  alamatSurel: "demo@tendara.test",
  kataSandi: process.env.TENDARA_SANDI_DEMO || "TendaraDemo2025",
  admin: { namaPengguna: "Pemilik", pin: process.env.TENDARA_PIN_ADMIN_DEMO || "123456" },
  pegawai: [
    { namaPengguna: "Sari", pin: "111111", alamatSurel: "sari@tendara.test", nomorTelepon: "0812-0000-1111" },
    { namaPengguna: "Andi", pin: "222222", alamatSurel: "andi@tendara.test", nomorTelepon: "0812-0000-2222" },
  ],
  tempatUsaha: "Kopi Senja",
};

/** Unix seconds of a local wall-clock time in UTC+7. */
function detikWib(tahun: number, bulan: number, hari: number, jam: number, menit = 0): number {
  return Date.UTC(tahun, bulan - 1, hari, jam, menit) / 1000 - 7 * 3600;
}

/**
 * Seeds a database that has no account yet; false when it already had one.
 * `produkBench` extra products go into the demo location, in the same transaction.
 */
export async function siapkanData(db: Db, mode: ModeData, sekarang: number, produkBench = 0): Promise<boolean> {
  isiWilayah(db);
  if (adaAkun(db)) return false;
  const sandi = await hashSandi(DEMO.kataSandi);
  const pinAdmin = await hashSandi(DEMO.admin.pin);
  const pinPegawai = await Promise.all(DEMO.pegawai.map((p) => hashSandi(p.pin)));
  const niAkun = niBaru(sekarang);
  db.transaction(() => {
    tambahAkun(db, { ni: niAkun, nama: DEMO.namaAkun, alamatSurel: DEMO.alamatSurel, sandiHash: sandi, dibuat: sekarang });
    if (mode === "kosong") return;
    simpanAdminProduk(db, { niAkun, produk: NAMA_PRODUK, namaPengguna: DEMO.admin.namaPengguna, pinHash: pinAdmin });
    const niTempat = niBaru(sekarang);
    tambahTempat(db, {
      ni: niTempat, ni_akun: niAkun, ni_wilayah: WILAYAH_TEMPLAT, nama: DEMO.tempatUsaha, deskripsi: "Kedai kopi dan camilan di Senayan",
      alamat_surel: "halo@kopisenja.test", nomor_telepon: "021-555-0101", detail_alamat: "Jl. Asia Afrika No. 8, Senayan", gambar: null,
      tipe: "Aktif", zona_menit: 420, dibuat: sekarang,
    });
    const katalog = isiKatalogContoh(db, niTempat, sekarang);
    if (produkBench > 0) isiProdukBench(db, niTempat, katalog, produkBench, sekarang);
    const niPegawai = DEMO.pegawai.map((p, i) => {
      const ni = niBaru(sekarang);
      tambahPegawai(db, {
        ni, niTempat, namaPengguna: p.namaPengguna, alamatSurel: p.alamatSurel, nomorTelepon: p.nomorTelepon, pinHash: pinPegawai[i], tipe: "Kasir",
        dibuat: sekarang + i,
      });
      return ni;
    });
    const semuaHari = { senin: true, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: false, minggu: false };
    const jadwal = [
      { "relasi-pegawai": [niPegawai[0]], nama: "Pagi", mulai: detikWib(2025, 1, 6, 8), durasi: 8 * 3600, tipe: "Harian", mingguan: null, pola: null, kadaluwarsa: 0 },
      { "relasi-pegawai": [niPegawai[1]], nama: "Sore", mulai: detikWib(2025, 1, 6, 15), durasi: 7 * 3600, tipe: "Mingguan", mingguan: semuaHari, pola: null, kadaluwarsa: 0 },
      { "relasi-pegawai": niPegawai, nama: "Malam", mulai: detikWib(2025, 1, 6, 22), durasi: -16 * 3600, tipe: "Pola", mingguan: null, pola: { kerja: 2, libur: 1 }, kadaluwarsa: 0 },
    ];
    jadwal.forEach((j, i) => tambahJadwal(db, { ni: niBaru(sekarang), niTempat, data: j, dibuat: sekarang + i }));
    const tempat = tempatDariNi(db, niTempat)!;
    isiRiwayatPenjualan(db, tempat, katalog, niPegawai, sekarang);
  })();
  return true;
}
