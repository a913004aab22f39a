// A week of past sales for the demo outlet, so that on the first start the
// summary cards, their today-against-yesterday badges, the history column and
// the dashboard's chart have something to show. Each sale is sent through the
// upload's own check, pricing, numbering and stock code, one cashier session
// a day, at times taken from the clock the server was given.

import { periksaTransaksiProduk, type TransaksiProduk } from "@tendara/contract";
import { catatPenjualan, hargaiPesanan } from "../catat-penjualan";
import type { Db } from "../db";
import { satuProduk } from "../rekaman/produk";
import { selesaikanSesi, tambahSesi } from "../rekaman/sesi";
import type { BarisTempat } from "../rekaman/tempat-usaha";
import { niBaru } from "../sandi";
import { awalHariLokal, geserHari, hariLokal } from "../waktu";
import type { KatalogContoh } from "./katalog";

interface Pesanan {
  /** Product name, quantity in the product's own unit, options as "Group/Option" in group order. */
  baris: [nama: string, jumlah: number, opsi?: string[]][];
  nama?: string;
  tipe?: string;
  diskon?: [harga: number, satuan: "Persen" | "Rupiah"];
}

// Mostly drinks, which draw on raw materials with plenty in stock; the
// products counted one by one are sold sparingly so the showcase stays full.
const PESANAN: Pesanan[] = [
  { baris: [["Kopi Susu Aren", 1, ["Ukuran/L", "Suhu/Dingin"]], ["Roti Bakar Cokelat", 1]], nama: "Rina", tipe: "Dine In" },
  { baris: [["Americano", 2, ["Ukuran/M", "Suhu/Panas"]]] },
  { baris: [["Es Teh Manis", 2], ["Nasi Goreng Kampung", 1, ["Level Pedas/Sedang"]]], nama: "Budi", tipe: "Take Away", diskon: [10, "Persen"] },
  { baris: [["Gula Aren Curah", 1], ["Susu Segar Literan", 1]], diskon: [5000, "Rupiah"] },
  { baris: [["Teh Tarik", 1, ["Suhu/Dingin"]], ["Donat Gula", 3]], nama: "Dewi" },
  { baris: [["Paket Ngopi Berdua", 1, ["Suhu/Dingin"]], ["Keripik Singkong", 2]], nama: "Pak Hasan", tipe: "Dine In", diskon: [10, "Persen"] },
  { baris: [["Kopi Susu Aren", 1, ["Ukuran/S", "Suhu/Panas"]]] },
  { baris: [["Mie Goreng Jawa", 1, ["Level Pedas/Extra Pedas"]], ["Es Teh Manis", 1]], tipe: "Take Away", diskon: [2000, "Rupiah"] },
  { baris: [["Pita Kado", 2], ["Paket Sarapan", 1]], nama: "Putri" },
  { baris: [["Kopi Susu Aren", 2, ["Ukuran/M", "Suhu/Dingin"]], ["Americano", 1, ["Ukuran/S", "Suhu/Dingin"]]], tipe: "Dine In", diskon: [5, "Persen"] },
];

/** Sales on each day, today first; today's and yesterday's counts differ, and so do their totals. */
const PENJUALAN_PER_HARI = [7, 8, 5, 7, 6, 9, 6];

const JAM_BUKA = 7, JAM_TUTUP = 21;
const MENIT = 60_000, JAM = 60 * MENIT;

/** Sale times of one local day: spread over opening hours, and for today only up to `sekarang`. */
function waktuPenjualan(awalHari: number, n: number, hariKe: number, sekarang: number): number[] {
  const buka = awalHari + JAM_BUKA * JAM;
  const akhir = Math.min(awalHari + JAM_TUTUP * JAM, hariKe === 0 ? sekarang : Infinity);
  // Started before opening time (or just after): today's sales fit between midnight and now.
  const mulai = akhir - buka >= 30 * MENIT ? buka : awalHari;
  return Array.from({ length: n }, (_, i) => {
    const geser = (((i * 7 + hariKe * 3) % 7) - 3) / 10;
    return Math.floor((mulai + ((akhir - mulai) * (i + 0.5 + geser)) / n) / 1000) * 1000;
  });
}

/** Cash handed over: the exact amount, or the next round note amount. */
function uangDiterima(total: number, cara: number): number {
  const pecahan = [0, 10_000, 50_000, 100_000][cara % 4];
  return pecahan === 0 ? total : Math.max(pecahan, Math.ceil(total / pecahan) * pecahan);
}

export function isiRiwayatPenjualan(db: Db, tempat: BarisTempat, katalog: KatalogContoh, niPegawai: string[], sekarang: number): void {
  const hariIni = hariLokal(sekarang, tempat.zona_menit);
  const satuan = (nama: string) => satuProduk(db, tempat.ni, katalog.produk[nama])!.data.satuan;
  const KAS_AWAL = 200_000;

  // Oldest day first, so that insertion order follows time.
  for (let hariKe = PENJUALAN_PER_HARI.length - 1; hariKe >= 0; hariKe--) {
    const awal = awalHariLokal(geserHari(hariIni, -hariKe), tempat.zona_menit);
    const waktu = waktuPenjualan(awal, PENJUALAN_PER_HARI[hariKe], hariKe, sekarang);
    const niSesi = niBaru(waktu[0]);
    tambahSesi(db, {
      ni: niSesi, niTempat: tempat.ni, niPengguna: niPegawai[hariKe % niPegawai.length], tipe: "Kasir", perangkat: "linux-x86_64-demo",
      niJadwal: null, mulai: Math.floor(Math.max(awal, waktu[0] - 20 * MENIT) / 1000), uangTunaiMulai: KAS_AWAL, catatan: null,
    });
    let kasSen = 0;
    waktu.forEach((saat, i) => {
      const p = PESANAN[(i * 3 + hariKe) % PESANAN.length];
      const muatan = periksaTransaksiProduk({
        "ni-tempat-usaha": tempat.ni,
        "ni-sesi": niSesi,
        "tipe-pesanan": p.tipe ?? null,
        "nama-pemesan": p.nama ?? "",
        "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
        "pertukaran-tunai": { diterima: 0, kembalian: 0 },
        "ni-kupon": "",
        diskon: { harga: p.diskon?.[0] ?? 0, satuan: p.diskon?.[1] ?? "Persen", jumlah: 0 },
        layanan: { harga: 0, satuan: "Persen", jumlah: 0 },
        "ni-pajak": [],
        "detail-transaksi": p.baris.map(([nama, jumlah, opsi = []]) => ({
          ni: katalog.produk[nama], varian: opsi.map((o) => katalog.varian[o]), satuan: satuan(nama), jumlah,
        })),
      } satisfies TransaksiProduk, "");
      // The cashier's window works the change out from the total, as here.
      const total = hargaiPesanan(db, tempat.ni, muatan).totalSen / 100;
      const diterima = uangDiterima(total, i + hariKe);
      kasSen += catatPenjualan(db, tempat, { ...muatan, "pertukaran-tunai": { diterima, kembalian: diterima - total } }, saat).totalSen;
    });
    selesaikanSesi(db, {
      ni: niSesi, niTempat: tempat.ni, selesai: Math.floor(Math.min(sekarang, waktu[waktu.length - 1] + 15 * MENIT) / 1000),
      uangTunai: KAS_AWAL + Math.round(kasSen / 100), catatan: null,
    });
  }
}
