// Extra products for measuring the showcase with a large catalogue
// ("Produk 00001", ...). Deterministic, so two runs measure the same shop,
// and built on the demo catalogue's categories, variants, raw materials and
// pictures.

import type { EntriBahanBaku, EntriVarian, Produk } from "@tendara/contract";
import type { Db } from "../db";
import { tambahProduk } from "../rekaman/produk";
import { niBaru } from "../sandi";
import type { KatalogContoh } from "./katalog";

export const BATAS_PRODUK_BENCH = 100_000;

/** The mix, one product in every so many. */
const SETIAP = { tanpaKategori: 8, ukuran: 4, suhu: 12, pedas: 6, resep: 5, habis: 9, minimumDua: 15, gambar: 4, kilogram: 50 };

export function isiProdukBench(db: Db, niTempat: string, katalog: KatalogContoh, jumlah: number, jam: number): void {
  const kat = katalog.kategori, vr = katalog.varian, bahan = katalog.bahan;
  const kategori = [
    [kat.Minuman, kat["Minuman/Kopi"]], [kat.Minuman, kat["Minuman/Teh"]], [kat.Makanan, kat["Makanan/Roti"]],
    [kat.Makanan, kat["Makanan/Camilan"]], [kat.Makanan, kat["Makanan/Nasi & Mie"]], [kat.Sembako], [kat.Paket],
  ];
  const varian = (grup: string, opsi: [string, number][]): EntriVarian[] => [
    { ni: vr[grup], "ni-varian": null, konten: { harga: 0 } },
    ...opsi.map(([o, harga]) => ({ ni: vr[`${grup}/${o}`], "ni-varian": vr[grup], konten: { harga } })),
  ];
  const ukuran = varian("Ukuran", [["S", 0], ["M", 2000], ["L", 4000]]);
  const suhu = varian("Suhu", [["Panas", 0], ["Dingin", 1000]]);
  const pedas = varian("Level Pedas", [["Tidak Pedas", 0], ["Sedang", 0], ["Extra Pedas", 2000]]);
  const gram = (nama: string, j: number): EntriBahanBaku => ({ ni: bahan[nama], konten: { satuan: { Berat: "Gram" }, jumlah: j } });
  const resep = [gram("Biji Kopi Arabika", 10), gram("Gula Aren", 5)];

  for (let i = 1; i <= jumlah; i++) {
    const nomor = String(i).padStart(5, "0");
    const hargaJual = 3000 + ((i * 7919) % 95) * 500;
    const pakaiResep = i % SETIAP.resep === 0;
    const pakaiUkuran = i % SETIAP.ukuran === 0;
    const data: Omit<Produk, "ni" | "ni-tempat-usaha" | "stok"> = {
      "relasi-kategori-produk": i % SETIAP.tanpaKategori === 0 ? [] : kategori[i % kategori.length],
      "relasi-penyedia": [],
      "relasi-varian": [
        ...(pakaiUkuran ? ukuran : []),
        ...(i % SETIAP.suhu === 0 ? suhu : []),
        ...(i % SETIAP.pedas === 1 ? pedas : []),
      ],
      "relasi-bahan-baku": pakaiResep ? resep : [],
      "relasi-varian-bahan-baku": pakaiResep && pakaiUkuran ? [{ ni: vr["Ukuran/L"], "relasi-bahan-baku": [gram("Biji Kopi Arabika", 5)] }] : [],
      sku: `BENCH-${nomor}`,
      nama: `Produk ${nomor}`,
      deskripsi: "",
      "harga-modal": Math.round((hargaJual * 0.45) / 100) * 100,
      "harga-jual": hargaJual,
      satuan: i % SETIAP.kilogram === 0 ? { Berat: "Kilogram" } : { Jumlah: "Pcs" },
      "pembelian-minimum": i % SETIAP.minimumDua === 0 ? 2 : 1,
      "stok-minimum": 0,
      lokasi: "",
      gambar: i % SETIAP.gambar === 1 && katalog.gambar.length ? katalog.gambar[Math.floor(i / SETIAP.gambar) % katalog.gambar.length] : null,
      "kode-batang": "",
      "kode-cepat-tanggap": "",
      "target-penjualan-harian": 0,
      tipe: "Aktif",
    };
    const stok = pakaiResep || i % SETIAP.habis === 0 ? 0 : 5 + ((i * 31) % 120);
    // After the demo products; equal times fall back to insertion order.
    tambahProduk(db, { ni: niBaru(jam), niTempat, data, stok, dibuat: jam + 1000 + i });
  }
}
