// A ready-made catalogue: categories, variants, suppliers, raw materials and
// products (with and without variants, with recipes, in several units, with
// pictures). Used by the demo data and by template locations, so it holds
// every case the cashier's showcase draws differently.

import type { BahanBaku, Gambar, Penyedia, PilihanSatuan, Produk } from "@tendara/contract";
import type { Db } from "../db";
import { simpanPng } from "../gambar";
import { tambahBahanBaku } from "../rekaman/bahan-baku";
import { tambahGrup, tambahSub } from "../rekaman/grup";
import { tambahPenyedia } from "../rekaman/penyedia";
import { tambahProduk } from "../rekaman/produk";
import { tempatDariNi } from "../rekaman/tempat-usaha";
import { niBaru } from "../sandi";
import { gambarContoh, type JenisGambar } from "./gambar-contoh";
import { niWilayah } from "./wilayah";

/** An EAN-13 barcode: the twelve digits given and their check digit. */
export function ean13(duaBelas: string): string {
  if (!/^\d{12}$/.test(duaBelas)) throw new Error(`not twelve digits: ${duaBelas}`);
  const jumlah = [...duaBelas].reduce((s, d, i) => s + Number(d) * (i % 2 === 0 ? 1 : 3), 0);
  return duaBelas + String((10 - (jumlah % 10)) % 10);
}

export const WILAYAH_TEMPLAT = niWilayah("DKI Jakarta", "Kota Jakarta Selatan", "Kebayoran Baru", "Senayan");

export interface KatalogContoh {
  kategori: Record<string, string>;
  varian: Record<string, string>;
  penyedia: Record<string, string>;
  bahan: Record<string, string>;
  produk: Record<string, string>;
  /** The pictures stored for the products, for others to reuse. */
  gambar: NonNullable<Gambar>[];
}

export function isiKatalogContoh(db: Db, niTempat: string, jam: number): KatalogContoh {
  let detik = 0;
  const waktu = () => jam + detik++;
  const ni = () => niBaru(jam);
  const hasil: KatalogContoh = { kategori: {}, varian: {}, penyedia: {}, bahan: {}, produk: {}, gambar: [] };
  const niAkun = tempatDariNi(db, niTempat)!.ni_akun;
  const foto = (jenis: JenisGambar): NonNullable<Gambar> => {
    const { bita, lebar, tinggi } = gambarContoh(jenis);
    const gambar = { sumber: simpanPng(db, niAkun, bita, lebar, tinggi), deskripsi: `${jenis}.png` };
    hasil.gambar.push(gambar);
    return gambar;
  };

  const grup = (jenis: "kategori" | "varian", nama: string, sub: string[]) => {
    const g = ni();
    tambahGrup(db, { ni: g, niTempat, jenis, nama, dibuat: waktu() });
    hasil[jenis][nama] = g;
    sub.forEach((s, i) => {
      const n = ni();
      tambahSub(db, { ni: n, niGrup: g, nama: s, urutan: i });
      hasil[jenis][`${nama}/${s}`] = n;
    });
  };
  grup("kategori", "Minuman", ["Kopi", "Teh"]);
  grup("kategori", "Makanan", ["Roti", "Camilan", "Nasi & Mie"]);
  grup("kategori", "Sembako", []);
  // Sub-categories that no product uses yet: choosing the group filters by the group itself.
  grup("kategori", "Paket", ["Paket Pagi", "Paket Keluarga"]);
  grup("varian", "Ukuran", ["S", "M", "L"]);
  grup("varian", "Suhu", ["Panas", "Dingin"]);
  grup("varian", "Level Pedas", ["Tidak Pedas", "Sedang", "Extra Pedas"]);

  const penyedia = (nama: string, surel: string, telepon: string, alamat: string) => {
    const n = ni();
    const data: Omit<Penyedia, "ni" | "ni-tempat-usaha"> = { nama, deskripsi: "", "alamat-surel": surel, "nomor-telepon": telepon, "detail-alamat": alamat, tipe: "Aktif" };
    tambahPenyedia(db, { ni: n, niTempat, data, dibuat: waktu() });
    hasil.penyedia[nama] = n;
  };
  penyedia("CV Kopi Nusantara", "halo@kopinusantara.test", "0812-1111-2222", "Jl. Raya Puncak No. 12, Bogor");
  penyedia("UD Sembako Makmur", "makmur@sembako.test", "021-555-0199", "Pasar Mayestik Blok B No. 7, Jakarta");

  const bahan = (nama: string, harga: number, satuan: PilihanSatuan, stok: number, pemasok: string) => {
    const n = ni();
    const data: Omit<BahanBaku, "ni" | "ni-tempat-usaha" | "stok"> = {
      "relasi-penyedia": [hasil.penyedia[pemasok]], sku: `BB-${Object.keys(hasil.bahan).length + 1}`, nama, deskripsi: "",
      harga, satuan, "stok-minimum": 0, lokasi: "Gudang belakang", "kode-batang": "", "kode-cepat-tanggap": "", tipe: "Aktif",
    };
    tambahBahanBaku(db, { ni: n, niTempat, data, stok, dibuat: waktu() });
    hasil.bahan[nama] = n;
  };
  bahan("Biji Kopi Arabika", 180000, { Berat: "Kilogram" }, 5, "CV Kopi Nusantara");
  bahan("Susu Segar", 22000, { Volume: "Liter" }, 20, "UD Sembako Makmur");
  bahan("Gula Aren", 30000, { Berat: "Kilogram" }, 10, "UD Sembako Makmur");
  bahan("Daun Teh Melati", 150, { Berat: "Gram" }, 2000, "UD Sembako Makmur");

  const g = (nama: string, jumlah: number, satuan: PilihanSatuan) => ({ ni: hasil.bahan[nama], konten: { satuan, jumlah } });
  const v = (grupNama: string, opsi: [string, number][]) => [
    { ni: hasil.varian[grupNama], "ni-varian": null, konten: { harga: 0 } },
    ...opsi.map(([o, harga]) => ({ ni: hasil.varian[`${grupNama}/${o}`], "ni-varian": hasil.varian[grupNama], konten: { harga } })),
  ];
  const produk = (nama: string, d: Partial<Omit<Produk, "ni" | "ni-tempat-usaha">> & { stok?: number }) => {
    const n = ni();
    const { stok = 0, ...isi } = d;
    const urutan = Object.keys(hasil.produk).length + 1;
    const data: Omit<Produk, "ni" | "ni-tempat-usaha" | "stok"> = {
      "relasi-kategori-produk": [], "relasi-penyedia": [], "relasi-varian": [], "relasi-bahan-baku": [], "relasi-varian-bahan-baku": [],
      sku: `PRD-${urutan}`, nama, deskripsi: "", "harga-modal": 1, "harga-jual": 1, satuan: { Jumlah: "Pcs" },
      "pembelian-minimum": 1, "stok-minimum": 0, lokasi: "", gambar: null,
      // Indonesia's GS1 prefix 899, then the shop's and the product's number.
      "kode-batang": ean13(`8990001${String(urutan).padStart(5, "0")}`), "kode-cepat-tanggap": "",
      "target-penjualan-harian": 0, tipe: "Aktif", ...isi,
    };
    tambahProduk(db, { ni: n, niTempat, data, stok, dibuat: waktu() });
    hasil.produk[nama] = n;
  };
  const k = hasil.kategori;
  const gram = (nama: string, jumlah: number) => g(nama, jumlah, { Berat: "Gram" });
  const ml = (nama: string, jumlah: number) => g(nama, jumlah, { Volume: "Mililiter" });
  produk("Kopi Susu Aren", {
    "harga-modal": 7000, "harga-jual": 18000,
    "relasi-kategori-produk": [k.Minuman, k["Minuman/Kopi"]],
    "relasi-penyedia": [hasil.penyedia["CV Kopi Nusantara"]],
    "relasi-varian": [...v("Ukuran", [["S", 0], ["M", 3000], ["L", 6000]]), ...v("Suhu", [["Panas", 0], ["Dingin", 1000]])],
    "relasi-bahan-baku": [gram("Biji Kopi Arabika", 18), ml("Susu Segar", 150), gram("Gula Aren", 15)],
    "relasi-varian-bahan-baku": [
      { ni: hasil.varian["Ukuran/M"], "relasi-bahan-baku": [ml("Susu Segar", 30)] },
      { ni: hasil.varian["Ukuran/L"], "relasi-bahan-baku": [gram("Biji Kopi Arabika", 6), ml("Susu Segar", 50)] },
    ],
    gambar: foto("kopi-susu"),
  });
  produk("Americano", {
    "harga-modal": 5000, "harga-jual": 15000,
    "relasi-kategori-produk": [k.Minuman, k["Minuman/Kopi"]],
    "relasi-varian": [...v("Ukuran", [["S", 0], ["M", 2000], ["L", 4000]]), ...v("Suhu", [["Panas", 0], ["Dingin", 0]])],
    "relasi-bahan-baku": [gram("Biji Kopi Arabika", 18)],
    "relasi-varian-bahan-baku": [
      { ni: hasil.varian["Ukuran/M"], "relasi-bahan-baku": [gram("Biji Kopi Arabika", 6)] },
      { ni: hasil.varian["Ukuran/L"], "relasi-bahan-baku": [gram("Biji Kopi Arabika", 12)] },
    ],
    gambar: foto("kopi-hitam"),
  });
  produk("Es Teh Manis", {
    "harga-modal": 2500, "harga-jual": 8000,
    "relasi-kategori-produk": [k.Minuman, k["Minuman/Teh"]],
    "relasi-bahan-baku": [gram("Daun Teh Melati", 5), gram("Gula Aren", 10)],
    gambar: foto("es-teh"),
  });
  produk("Teh Tarik", {
    "harga-modal": 5000, "harga-jual": 14000,
    "relasi-kategori-produk": [k.Minuman, k["Minuman/Teh"]],
    "relasi-varian": v("Suhu", [["Panas", 0], ["Dingin", 2000]]),
    "relasi-bahan-baku": [gram("Daun Teh Melati", 6), ml("Susu Segar", 100), gram("Gula Aren", 10)],
    gambar: foto("teh-tarik"),
  });
  produk("Roti Bakar Cokelat", {
    "harga-modal": 6000, "harga-jual": 15000, stok: 25,
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Roti"]],
    gambar: foto("roti"),
  });
  produk("Croissant Mentega", {
    "harga-modal": 9000, "harga-jual": 22000, stok: 0,
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Roti"]],
    gambar: foto("croissant"),
  });
  produk("Donat Gula", {
    "harga-modal": 2500, "harga-jual": 6000, stok: 36, "pembelian-minimum": 3,
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Roti"]],
    gambar: foto("donat"),
  });
  produk("Keripik Singkong", {
    "harga-modal": 4000, "harga-jual": 10000, stok: 30, "pembelian-minimum": 2,
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Camilan"]],
    gambar: foto("keripik"),
  });
  const pedas = v("Level Pedas", [["Tidak Pedas", 0], ["Sedang", 0], ["Extra Pedas", 2000]]);
  produk("Nasi Goreng Kampung", {
    "harga-modal": 11000, "harga-jual": 25000, stok: 20, satuan: { Jumlah: "Porsi" },
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Nasi & Mie"]], "relasi-varian": pedas,
    gambar: foto("nasi-goreng"),
  });
  produk("Mie Goreng Jawa", {
    "harga-modal": 10000, "harga-jual": 23000, stok: 18, satuan: { Jumlah: "Porsi" },
    "relasi-kategori-produk": [k.Makanan, k["Makanan/Nasi & Mie"]], "relasi-varian": pedas,
    gambar: foto("mie-goreng"),
  });
  produk("Gula Aren Curah", {
    "harga-modal": 30000, "harga-jual": 42000, stok: 12, satuan: { Berat: "Kilogram" },
    "relasi-kategori-produk": [k.Sembako], "relasi-penyedia": [hasil.penyedia["UD Sembako Makmur"]],
  });
  produk("Susu Segar Literan", {
    "harga-modal": 22000, "harga-jual": 28000, stok: 15, satuan: { Volume: "Liter" },
    "relasi-kategori-produk": [k.Sembako], "relasi-penyedia": [hasil.penyedia["UD Sembako Makmur"]],
    gambar: foto("susu"),
  });
  produk("Paket Sarapan", {
    "harga-modal": 14000, "harga-jual": 30000, stok: 10,
    "relasi-kategori-produk": [k.Paket],
    gambar: foto("paket-pagi"),
  });
  produk("Paket Ngopi Berdua", {
    "harga-modal": 12000, "harga-jual": 32000,
    "relasi-kategori-produk": [k.Paket],
    "relasi-varian": v("Suhu", [["Panas", 0], ["Dingin", 2000]]),
    "relasi-bahan-baku": [gram("Biji Kopi Arabika", 36), ml("Susu Segar", 300), gram("Gula Aren", 30)],
    gambar: foto("paket-kopi"),
  });
  produk("Pita Kado", {
    "harga-modal": 1200, "harga-jual": 3000, stok: 50, satuan: { Panjang: "Meter" },
    "relasi-kategori-produk": [k.Paket],
  });
  return hasil;
}
