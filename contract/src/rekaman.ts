// Records exchanged with the backend, with the runtime checks the backend
// applies to what it receives. Field names are the wire names.

import {
  bawaan, boolean, bulat, daftar, gagal, nol, objek, salahSatu, teks,
  type Pemeriksa, type TipeDari,
} from "./periksa";

/** This product as the backend knows it: the sign-in service and the administrator's product. */
export const NAMA_PRODUK = "Tendara";

export const JENIS_SATUAN = ["Jumlah", "Berat", "Volume", "Panjang"] as const;
export type JenisSatuan = (typeof JENIS_SATUAN)[number];

/** The unit names of each measure kind, in list order. */
export const SATUAN = {
  Jumlah: ["Pcs", "Buah", "Porsi", "Lusin", "Kodi"],
  Berat: ["Miligram", "Gram", "Ons", "Kilogram"],
  Volume: ["Mililiter", "Liter"],
  Panjang: ["Milimeter", "Sentimeter", "Meter"],
} as const satisfies Record<JenisSatuan, readonly string[]>;
export type NamaSatuan = (typeof SATUAN)[JenisSatuan][number];

/** One key, the measure kind, whose value is the unit name; `{}` means no unit. */
export type PilihanSatuan = Partial<Record<JenisSatuan, string>>;

export const periksaPilihanSatuan: Pemeriksa<PilihanSatuan> = (nilai, jalur) => {
  if (typeof nilai !== "object" || nilai === null || Array.isArray(nilai)) gagal(jalur, "harus berupa objek satuan");
  const kunci = Object.keys(nilai);
  if (kunci.length > 1) gagal(jalur, "hanya boleh berisi satu jenis satuan");
  if (kunci.length === 0) return {};
  const jenis = kunci[0];
  if (!(JENIS_SATUAN as readonly string[]).includes(jenis)) gagal(jalur, `berisi jenis satuan yang tidak dikenal`);
  const unit = (nilai as Record<string, unknown>)[jenis];
  if (typeof unit !== "string" || unit.length > 100) gagal(jalur, "harus berisi nama satuan berupa teks");
  return { [jenis]: unit } as PilihanSatuan;
};

export const periksaNi = teks({ maks: 100 });
/** Location-scoped downloads send the identifier itself as a JSON string. */
export const periksaNiTeks = teks({ min: 1, maks: 100, pesan: "harus berisi pengenal" });
const teksBebas = bawaan(teks({ maks: 5000 }), "");
const teksPendek = bawaan(teks({ maks: 300 }), "");
const rupiah = bulat({ min: -1e12, maks: 1e12 });
const jumlahStok = bulat({ min: -1e9, maks: 1e9 });

/** Media reference: `sumber` names a stored image, or is the base64 PNG itself on upload. */
export const periksaGambar = nol(objek({
  sumber: teks({ maks: 12_000_000 }),
  deskripsi: bawaan(teks({ maks: 300 }), ""),
}));
export type Gambar = TipeDari<typeof periksaGambar>;

export const periksaUnduhSatu = objek({ ni: periksaNi, "ni-tempat-usaha": periksaNi });
export type PermintaanUnduhSatu = TipeDari<typeof periksaUnduhSatu>;

// ---- accounts ----

export const periksaMasukAkun = objek({
  layanan: teks({ maks: 100 }),
  "nama-akun-atau-alamat-surel": teks({ maks: 254 }),
  "kata-sandi": teks({ maks: 1024 }),
  "kunci-masuk": nol(teks({ maks: 200 })),
});
export type PermintaanMasukAkun = TipeDari<typeof periksaMasukAkun>;

export const periksaCekAdminProduk = objek({ ni: periksaNi, "admin-produk": teks({ maks: 100 }) });
export type PermintaanCekAdminProduk = TipeDari<typeof periksaCekAdminProduk>;

export const periksaUnggahAdminProduk = objek({
  ni: periksaNi,
  "admin-produk": teks({ maks: 100 }),
  "nama-pengguna": teks({ maks: 100 }),
  pin: teks({ maks: 20 }),
});
export type PermintaanUnggahAdminProduk = TipeDari<typeof periksaUnggahAdminProduk>;

// ---- business locations ----

export const periksaUnduhSatuTempatUsaha = objek({ ni: periksaNi, "ni-akun": periksaNi });

export const periksaTempatUsaha = objek({
  ni: bawaan(periksaNi, ""),
  "ni-akun": periksaNi,
  "ni-wilayah": periksaNi,
  nama: teks({ maks: 200 }),
  deskripsi: teksBebas,
  "alamat-surel": teks({ maks: 254 }),
  "nomor-telepon": teksPendek,
  "detail-alamat": teksBebas,
  gambar: periksaGambar,
  tipe: bawaan(teks({ maks: 100 }), "None"),
});
export type TempatUsahaUnggah = TipeDari<typeof periksaTempatUsaha>;

// ---- users, PIN and sessions ----

export const TIPE_PENGGUNA_SESI = ["Kasir", "Admin"] as const;

export const periksaVerifikasiPin = objek({
  ni: periksaNi,
  "ni-tempat-usaha": periksaNi,
  "nama-pengguna": teks({ maks: 100 }),
  pin: teks({ maks: 20 }),
  tipe: salahSatu(TIPE_PENGGUNA_SESI),
});
export type PermintaanVerifikasiPin = TipeDari<typeof periksaVerifikasiPin>;

export const periksaSesiMulai = objek({
  ni: periksaNi,
  "ni-tempat-usaha": periksaNi,
  "nama-pengguna": teks({ maks: 100 }),
  pin: teks({ maks: 20 }),
  tipe: salahSatu(TIPE_PENGGUNA_SESI),
  perangkat: bawaan(teks({ maks: 200 }), ""),
  "ni-jadwal": nol(periksaNi),
  mulai: bulat({ min: 0, maks: 1e11 }),
  "uang-tunai": bulat({ min: 0, maks: 1e12 }),
  catatan: nol(teks({ maks: 2000 })),
});
export type PermintaanSesiMulai = TipeDari<typeof periksaSesiMulai>;

export const periksaSesiSelesai = objek({
  ni: periksaNi,
  "ni-tempat-usaha": periksaNi,
  selesai: bulat({ min: 0, maks: 1e11 }),
  "uang-tunai": bulat({ min: 0, maks: 1e12 }),
  catatan: nol(teks({ maks: 2000 })),
});
export type PermintaanSesiSelesai = TipeDari<typeof periksaSesiSelesai>;

export const periksaUnduhPengguna = objek({ ni: periksaNi, tipe: teks({ maks: 100 }) });

// ---- catalogue ----

const entriVarian = objek({
  ni: periksaNi,
  "ni-varian": nol(periksaNi),
  konten: objek({ harga: bulat({ min: 0, maks: 1e12 }) }),
});
const entriBahan = objek({
  ni: periksaNi,
  konten: objek({ satuan: periksaPilihanSatuan, jumlah: bulat({ min: 0, maks: 1e9 }) }),
});

export const periksaProduk = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  "relasi-kategori-produk": bawaan(daftar(periksaNi), []),
  "relasi-penyedia": bawaan(daftar(periksaNi), []),
  "relasi-varian": bawaan(daftar(entriVarian), []),
  "relasi-bahan-baku": bawaan(daftar(entriBahan), []),
  "relasi-varian-bahan-baku": bawaan(daftar(objek({ ni: periksaNi, "relasi-bahan-baku": daftar(entriBahan) })), []),
  sku: teksPendek,
  nama: teks({ maks: 200 }),
  deskripsi: teksBebas,
  "harga-modal": rupiah,
  "harga-jual": rupiah,
  satuan: periksaPilihanSatuan,
  "pembelian-minimum": bulat({ min: -1e9, maks: 1e9 }),
  stok: jumlahStok,
  "stok-minimum": bawaan(jumlahStok, 0),
  lokasi: teksPendek,
  gambar: bawaan(periksaGambar, null),
  "kode-batang": teksPendek,
  "kode-cepat-tanggap": teksPendek,
  "target-penjualan-harian": bawaan(jumlahStok, 0),
  tipe: bawaan(teks({ maks: 100 }), "None"),
});
export type Produk = TipeDari<typeof periksaProduk>;
export type EntriVarian = TipeDari<typeof entriVarian>;
export type EntriBahanBaku = TipeDari<typeof entriBahan>;

/** `KategoriProduk` and `Varian` share one shape. */
export const periksaGrupSub = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  nama: teks({ maks: 200 }),
  sub: bawaan(daftar(objek({ ni: nol(periksaNi), nama: teks({ maks: 200 }) }), { maks: 200 }), []),
  dihapus: bawaan(daftar(periksaNi, { maks: 200 }), []),
});
export type KategoriProduk = TipeDari<typeof periksaGrupSub>;
export type Varian = KategoriProduk;

export const periksaBahanBaku = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  "relasi-penyedia": bawaan(daftar(periksaNi), []),
  sku: teksPendek,
  nama: teks({ maks: 200 }),
  deskripsi: teksBebas,
  harga: rupiah,
  satuan: periksaPilihanSatuan,
  stok: jumlahStok,
  "stok-minimum": bawaan(jumlahStok, 0),
  lokasi: teksPendek,
  "kode-batang": teksPendek,
  "kode-cepat-tanggap": teksPendek,
  tipe: bawaan(teks({ maks: 100 }), "None"),
});
export type BahanBaku = TipeDari<typeof periksaBahanBaku>;

export const periksaPenyedia = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  nama: teks({ maks: 200 }),
  deskripsi: teksBebas,
  "alamat-surel": teksPendek,
  "nomor-telepon": teksPendek,
  "detail-alamat": teksBebas,
  tipe: teksPendek,
});
export type Penyedia = TipeDari<typeof periksaPenyedia>;

// ---- stock ----

const periksaDiskon = objek({
  harga: angka0(),
  satuan: teks({ maks: 50 }),
  jumlah: angka0(),
});
function angka0() {
  return bulat({ min: -1e12, maks: 1e12 });
}

const entriBarangStok = objek({
  ni: periksaNi,
  harga: rupiah,
  satuan: periksaPilihanSatuan,
  jumlah: bulat({ min: -1e9, maks: 1e9 }),
});

export const periksaUnduhBarangStok = objek({ "ni-tempat-usaha": periksaNi, "ni-penyedia": bawaan(periksaNi, "") });

export const periksaTransaksiStok = objek({
  "ni-tempat-usaha": periksaNi,
  "ni-sesi": periksaNi,
  "ni-penyedia": bawaan(periksaNi, ""),
  "tipe-transaksi": teks({ maks: 100 }),
  diskon: bawaan(periksaDiskon, { harga: 0, satuan: "Persen", jumlah: 0 }),
  "ni-pajak": bawaan(daftar(periksaNi), []),
  produk: bawaan(daftar(entriBarangStok), []),
  "bahan-baku": bawaan(daftar(entriBarangStok), []),
});
export type TransaksiStok = TipeDari<typeof periksaTransaksiStok>;

// ---- employees and schedules ----

export const periksaPegawai = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  "nama-pengguna": teks({ maks: 100 }),
  "alamat-surel": teks({ maks: 254 }),
  "nomor-telepon": teksPendek,
  pin: teks({ maks: 20 }),
  tipe: teks({ maks: 100 }),
});
export type Pegawai = TipeDari<typeof periksaPegawai>;

export const HARI = ["senin", "selasa", "rabu", "kamis", "jumat", "sabtu", "minggu"] as const;

const periksaMingguan = objek({
  senin: bawaan(boolean, false), selasa: bawaan(boolean, false), rabu: bawaan(boolean, false),
  kamis: bawaan(boolean, false), jumat: bawaan(boolean, false), sabtu: bawaan(boolean, false),
  minggu: bawaan(boolean, false),
});

export const periksaJadwal = objek({
  ni: bawaan(periksaNi, ""),
  "ni-tempat-usaha": periksaNi,
  "relasi-pegawai": bawaan(daftar(periksaNi), []),
  nama: teks({ maks: 200 }),
  mulai: bulat({ min: 0, maks: 1e11 }),
  durasi: bulat({ min: -86_400, maks: 86_400 }),
  tipe: salahSatu(["Harian", "Mingguan", "Pola"] as const),
  mingguan: nol(periksaMingguan),
  pola: nol(objek({ kerja: bulat({ min: 0, maks: 366 }), libur: bulat({ min: 0, maks: 366 }) })),
  kadaluwarsa: bawaan(bulat({ min: 0, maks: 1e11 }), 0),
});
export type Jadwal = TipeDari<typeof periksaJadwal>;

// ---- cashier ----

export const periksaTransaksiProduk = objek({
  "ni-tempat-usaha": periksaNi,
  "ni-sesi": periksaNi,
  "tipe-pesanan": nol(teks({ maks: 100 })),
  "nama-pemesan": bawaan(teks({ maks: 200 }), ""),
  "metode-pembayaran": objek({ tipe: teks({ maks: 50 }), bank: teks({ maks: 50 }) }),
  "pertukaran-tunai": objek({ diterima: angka({ min: -1e13, maks: 1e13 }), kembalian: angka({ min: -1e13, maks: 1e13 }) }),
  "ni-kupon": bawaan(teks({ maks: 100 }), ""),
  diskon: periksaDiskon,
  layanan: bawaan(periksaDiskon, { harga: 0, satuan: "Persen", jumlah: 0 }),
  "ni-pajak": bawaan(daftar(periksaNi), []),
  "detail-transaksi": daftar(objek({
    ni: periksaNi,
    varian: bawaan(daftar(periksaNi, { maks: 50 }), []),
    satuan: bawaan(periksaPilihanSatuan, {}),
    jumlah: bulat({ min: -1e9, maks: 1e9 }),
  }), { maks: 500 }),
});
export type TransaksiProduk = TipeDari<typeof periksaTransaksiProduk>;

function angka(opsi: { min: number; maks: number }): Pemeriksa<number> {
  return (nilai, jalur) => {
    if (typeof nilai !== "number" || !Number.isFinite(nilai)) gagal(jalur, "harus berupa angka");
    if (nilai < opsi.min || nilai > opsi.maks) gagal(jalur, "di luar batas");
    return nilai;
  };
}

// ---- reports ----

const tanggalIso = teks({ pola: /^\d{4}-\d{2}-\d{2}$/, pesan: "harus berupa tanggal (TTTT-BB-HH)" });

export const periksaRiwayat = objek({
  "ni-tempat-usaha": periksaNi,
  tipe: bawaan(teks({ maks: 50 }), "Jual"),
  limit: bawaan(bulat({ min: 0, maks: 100 }), 15),
  offset: bawaan(bulat({ min: 0, maks: 1e9 }), 0),
});
export const periksaLaporan = objek({ "ni-tempat-usaha": periksaNi, dari: tanggalIso, sampai: tanggalIso });
export const periksaDasbor = objek({ ni: periksaNi, dasbor: teks({ maks: 100 }) });

// ---- replies ----

declare const merekBadanNull: unique symbol;
/**
 * A reply sent with status 200 and the JSON body `null`, which the request
 * wrapper hands on as null. A bare `null` in a reply type is a 204 instead,
 * whose headers the relay drops: a reply that sets cookies cannot be one.
 */
export interface BadanNull { readonly [merekBadanNull]: null }

declare const merekHtml: unique symbol;
/** The dashboard's HTML as a JSON string, marked apart from a 422 message, which is a string too. */
export type HtmlDasbor = string & { readonly [merekHtml]: true };

/** A body that is not JSON (a zip archive): the relay hands it over as the list of its byte values. */
export type Bita = number[];

export interface Akun { ni: string; "nama-akun": string; "alamat-surel": string }

export interface TempatUsahaRingkas { ni: string; nama: string; gambar: Gambar }
export interface TempatUsaha {
  ni: string;
  "ni-akun": string;
  "ni-wilayah": string;
  nama: string;
  deskripsi: string | null;
  "alamat-surel": string;
  "nomor-telepon": string | null;
  "detail-alamat": string | null;
  gambar: Gambar;
  tipe: string;
  "ni-provinsi": string;
  "ni-kabupaten-atau-kota": string;
  "ni-kecamatan": string;
  "kode-pos"?: string;
}
export interface Wilayah { ni: string; nama: string }
export interface NamaDanDeskripsi { nama: string; deskripsi: string | null }
export interface Pengguna { ni: string; "nama-pengguna": string; tipe: string }
export interface PegawaiRingkas { ni: string; "nama-pengguna": string }
export interface PegawaiSatu { ni: string; "nama-pengguna": string; "alamat-surel": string; "nomor-telepon": string | null; tipe: string }
export interface SubItem { ni: string; nama: string }
export interface GrupSub { ni: string; nama: string; sub: SubItem[] }
/** A category or variant as the management downloads give it: `sub` null when it has no sub items. */
export interface GrupSubManajemen { ni: string; nama: string; sub: SubItem[] | null }
/** The sub items of a category or variant; none when its `sub` is null. */
export function subDari(g: { sub: SubItem[] | null }): SubItem[] {
  return g.sub ?? [];
}
export interface ProdukRingkas { ni: string; nama: string; gambar: Gambar }
export interface BahanBakuRingkas { ni: string; nama: string; satuan: PilihanSatuan }
export interface PenyediaRingkas { ni: string; nama: string }

export interface ProdukEtalase {
  ni: string;
  nama: string;
  harga: number;
  satuan: PilihanSatuan;
  "pembelian-minimum": number;
  gambar: Gambar;
  "relasi-kategori-produk": { ni: string }[];
  "relasi-varian": { ni: string; harga: number }[];
  "relasi-bahan-baku": { ni: string; jumlah: number }[];
  "relasi-varian-bahan-baku": { "ni-varian": string; "ni-bahan-baku": string; jumlah: number }[];
  /** The product's codes, for search and the barcode scanner; a backend may leave them out. */
  sku?: string;
  "kode-batang"?: string;
  "kode-cepat-tanggap"?: string;
}
export interface Etalase { "kategori-produk": GrupSub[]; varian: GrupSub[]; produk: ProdukEtalase[] }
export interface StokEtalase { produk: { ni: string; stok: number }[]; "bahan-baku": { ni: string; stok: number }[] }

export interface BarangStok { ni: string; nama: string; stok: number; satuan: PilihanSatuan }
export interface BarangStokPenyedia { produk: BarangStok[]; "bahan-baku": BarangStok[] }
export interface KartuStok { ni: string; sku: string; nama: string; harga: number; satuan: PilihanSatuan; stok: number }
export interface IkhtisarStok {
  penyedia: { ni: string; nama: string; "alamat-surel": string; "nomor-telepon": string }[];
  produk: KartuStok[];
  "bahan-baku": KartuStok[];
}

export interface HasilTransaksiProduk { ni: string; nomor: number; kembalian: number; total: number; struk: number[] }

export interface HariIniKemarin { "hari-ini": number; kemarin: number }
/** Money figures in hundredths of a rupiah. */
export interface Ringkasan {
  "penjualan-kotor": HariIniKemarin;
  "penjualan-bersih": HariIniKemarin;
  "laba-kotor": HariIniKemarin;
  "laba-bersih": HariIniKemarin;
  diskon: number;
  "jumlah-transaksi": number;
  "jumlah-produk-terjual": { jumlah: string; berat: string; volume: string; panjang: string };
}
export interface EntriRiwayat {
  nomor: number;
  "tipe-pesanan": string | null;
  "nama-pemesan": string | null;
  waktu: string;
  "metode-pembayaran": { tipe: string; bank: string };
  produk: { jumlah: string; nama: string; varian: { nama: string }[]; harga: number }[];
  diskon: number;
  subtotal: number;
  total: number;
}

/** Manifest of the update channel (the static updater JSON form). */
export interface ManifesPembaruan {
  version: string;
  notes: string;
  pub_date: string;
  platforms: Record<string, { url: string; signature: string }>;
}
