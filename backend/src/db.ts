// One SQLite file. Catalogue records keep their relation lists as JSON in
// `data`; the columns hold what queries filter or sort on.

import Database from "better-sqlite3";
import fs from "node:fs";
import path from "node:path";

export type Db = Database.Database;

const SKEMA = `
CREATE TABLE IF NOT EXISTS akun (
  ni TEXT PRIMARY KEY,
  nama_akun TEXT NOT NULL UNIQUE COLLATE NOCASE,
  alamat_surel TEXT NOT NULL UNIQUE COLLATE NOCASE,
  sandi_hash TEXT NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS admin_produk (
  ni_akun TEXT NOT NULL REFERENCES akun(ni),
  produk TEXT NOT NULL,
  nama_pengguna TEXT NOT NULL,
  pin_hash TEXT NOT NULL,
  PRIMARY KEY (ni_akun, produk)
);
CREATE TABLE IF NOT EXISTS login (
  hash_koak TEXT PRIMARY KEY,
  hash_kots TEXT NOT NULL,
  ni_akun TEXT NOT NULL REFERENCES akun(ni),
  kadaluwarsa INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS kunci_masuk (
  hash TEXT PRIMARY KEY,
  ni_akun TEXT NOT NULL REFERENCES akun(ni),
  kadaluwarsa INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS wilayah (
  ni TEXT PRIMARY KEY,
  ni_induk TEXT,
  nama TEXT NOT NULL,
  tingkat INTEGER NOT NULL,
  zona_menit INTEGER,
  kode_pos TEXT,
  urutan INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS wilayah_induk ON wilayah(ni_induk, urutan);
CREATE TABLE IF NOT EXISTS tempat_usaha (
  ni TEXT PRIMARY KEY,
  ni_akun TEXT NOT NULL REFERENCES akun(ni),
  ni_wilayah TEXT NOT NULL REFERENCES wilayah(ni),
  nama TEXT NOT NULL,
  deskripsi TEXT,
  alamat_surel TEXT NOT NULL,
  nomor_telepon TEXT,
  detail_alamat TEXT,
  gambar TEXT,
  tipe TEXT NOT NULL,
  zona_menit INTEGER NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tempat_usaha_akun ON tempat_usaha(ni_akun, dibuat);
CREATE TABLE IF NOT EXISTS media (
  nama TEXT PRIMARY KEY,
  ni_akun TEXT NOT NULL,
  png BLOB NOT NULL,
  lebar INTEGER NOT NULL,
  tinggi INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS pegawai (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  nama_pengguna TEXT NOT NULL,
  alamat_surel TEXT NOT NULL,
  nomor_telepon TEXT,
  pin_hash TEXT NOT NULL,
  tipe TEXT NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS pegawai_tempat ON pegawai(ni_tempat_usaha, dibuat);
CREATE TABLE IF NOT EXISTS percobaan_pin (
  kunci TEXT PRIMARY KEY,
  gagal INTEGER NOT NULL,
  terkunci_sampai INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS jadwal (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  data TEXT NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sesi (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  ni_pengguna TEXT NOT NULL,
  tipe TEXT NOT NULL,
  perangkat TEXT NOT NULL,
  ni_jadwal TEXT,
  mulai INTEGER NOT NULL,
  uang_tunai_mulai INTEGER NOT NULL,
  selesai INTEGER,
  uang_tunai_selesai INTEGER,
  catatan TEXT
);
CREATE TABLE IF NOT EXISTS grup (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  jenis TEXT NOT NULL,
  nama TEXT NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS grup_tempat ON grup(ni_tempat_usaha, jenis, dibuat);
CREATE TABLE IF NOT EXISTS sub_grup (
  ni TEXT PRIMARY KEY,
  ni_grup TEXT NOT NULL REFERENCES grup(ni),
  nama TEXT NOT NULL,
  urutan INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sub_grup_induk ON sub_grup(ni_grup, urutan);
CREATE TABLE IF NOT EXISTS penyedia (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  data TEXT NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS bahan_baku (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  data TEXT NOT NULL,
  stok REAL NOT NULL,
  dibuat INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS produk (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  data TEXT NOT NULL,
  stok REAL NOT NULL,
  dibuat INTEGER NOT NULL
);
-- Records are listed per location in the order they were made: read in that order, not sorted.
CREATE INDEX IF NOT EXISTS produk_tempat ON produk(ni_tempat_usaha, dibuat);
CREATE INDEX IF NOT EXISTS bahan_baku_tempat ON bahan_baku(ni_tempat_usaha, dibuat);
CREATE INDEX IF NOT EXISTS penyedia_tempat ON penyedia(ni_tempat_usaha, dibuat);
CREATE TABLE IF NOT EXISTS transaksi_stok (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  ni_sesi TEXT NOT NULL,
  data TEXT NOT NULL,
  waktu INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS penjualan (
  ni TEXT PRIMARY KEY,
  ni_tempat_usaha TEXT NOT NULL REFERENCES tempat_usaha(ni),
  ni_sesi TEXT NOT NULL,
  nomor INTEGER NOT NULL,
  hari_lokal TEXT NOT NULL,
  waktu INTEGER NOT NULL,
  tipe_pesanan TEXT,
  nama_pemesan TEXT,
  metode_tipe TEXT NOT NULL,
  metode_bank TEXT NOT NULL,
  subtotal_sen INTEGER NOT NULL,
  diskon_sen INTEGER NOT NULL,
  total_sen INTEGER NOT NULL,
  modal_sen INTEGER NOT NULL,
  diterima_sen INTEGER NOT NULL,
  kembalian_sen INTEGER NOT NULL,
  UNIQUE (ni_tempat_usaha, hari_lokal, nomor)
);
CREATE INDEX IF NOT EXISTS penjualan_waktu ON penjualan(ni_tempat_usaha, waktu);
CREATE TABLE IF NOT EXISTS penjualan_baris (
  ni_penjualan TEXT NOT NULL REFERENCES penjualan(ni),
  urutan INTEGER NOT NULL,
  ni_produk TEXT NOT NULL,
  nama TEXT NOT NULL,
  varian TEXT NOT NULL,
  jenis_satuan TEXT NOT NULL,
  satuan TEXT NOT NULL,
  jumlah REAL NOT NULL,
  harga_satuan_sen INTEGER NOT NULL,
  harga_sen INTEGER NOT NULL,
  PRIMARY KEY (ni_penjualan, urutan)
);
CREATE TABLE IF NOT EXISTS setelan (
  kunci TEXT PRIMARY KEY,
  nilai TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS kunci_idempotensi (
  ni_akun TEXT NOT NULL,
  kunci TEXT NOT NULL,
  alamat TEXT NOT NULL,
  hash_badan TEXT NOT NULL,
  status INTEGER NOT NULL,
  body TEXT,
  dibuat INTEGER NOT NULL,
  PRIMARY KEY (ni_akun, kunci)
);
CREATE INDEX IF NOT EXISTS kunci_idempotensi_dibuat ON kunci_idempotensi(dibuat);
`;

export function bukaDb(berkas: string): Db {
  if (berkas !== ":memory:") fs.mkdirSync(path.dirname(path.resolve(berkas)), { recursive: true });
  const db = new Database(berkas);
  db.pragma("journal_mode = WAL");
  db.pragma("foreign_keys = ON");
  db.pragma("busy_timeout = 5000");
  db.exec(SKEMA);
  return db;
}

export function bacaJson<T>(teks: string | null | undefined, awal: T): T {
  if (teks === null || teks === undefined) return awal;
  try {
    return JSON.parse(teks) as T;
  } catch {
    return awal;
  }
}
