// Looking back at sales: the day's summary against yesterday, the history,
// report archives and the analysis dashboard. Money is in hundredths of a rupiah.

import { zipSync, strToU8 } from "fflate";
import { JENIS_SATUAN, type EntriRiwayat, type HtmlDasbor, type JenisSatuan, type Ringkasan } from "@tendara/contract";
import { bacaJson, type Db } from "../db";
import { ok, kosong, tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { akunSendiri, tempatMilik } from "../milik";
import { barisJual, jumlahHari, penjualanRentang, penjualanTerbaru, terjualPadaHari, terlarisSejak, type BarisJual } from "../rekaman/penjualan";
import { semuaTempat, type BarisTempat } from "../rekaman/tempat-usaha";
import { DAFTAR_SATUAN, SATUAN_RINGKASAN, angkaTeks } from "../satuan";
import { rupiahTeks } from "../uang";
import { geserHari, hariLokal, tanggalSah, waktuTeks } from "../waktu";

function namaVarian(b: BarisJual): { nama: string; grup: string }[] {
  return bacaJson<{ nama: string; grup: string }[]>(b.varian, []);
}

function jumlahTeks(b: BarisJual): string {
  return `${angkaTeks(b.jumlah)} ${b.satuan}`;
}

const ringkasan: Penangan<"/tendara/utama/unduh-ringkasan"> = (niTempat, k) => {
  const t = tempatMilik(k, niTempat);
  const hariIni = hariLokal(k.jam(), t.zona_menit);
  const kemarin = geserHari(hariIni, -1);
  const a = jumlahHari(k.db, niTempat, hariIni), b = jumlahHari(k.db, niTempat, kemarin);

  const terjual = Object.fromEntries(JENIS_SATUAN.map((j) => [j, 0])) as Record<JenisSatuan, number>;
  for (const r of terjualPadaHari(k.db, niTempat, hariIni)) {
    const daftar = DAFTAR_SATUAN[r.jenis_satuan];
    const dari = daftar?.find(([n]) => n === r.satuan)?.[1];
    const ke = daftar?.find(([n]) => n === SATUAN_RINGKASAN[r.jenis_satuan])?.[1];
    if (dari && ke) terjual[r.jenis_satuan] += (r.jumlah * dari) / ke;
  }
  const teks = (j: JenisSatuan) => `${angkaTeks(Math.round(terjual[j] * 1000) / 1000)} ${SATUAN_RINGKASAN[j]}`;
  const hasil: Ringkasan = {
    "penjualan-kotor": { "hari-ini": a.kotor, kemarin: b.kotor },
    "penjualan-bersih": { "hari-ini": a.bersih, kemarin: b.bersih },
    "laba-kotor": { "hari-ini": a.kotor - a.modal, kemarin: b.kotor - b.modal },
    "laba-bersih": { "hari-ini": a.bersih - a.modal, kemarin: b.bersih - b.modal },
    diskon: a.diskon,
    "jumlah-transaksi": a.n,
    "jumlah-produk-terjual": { jumlah: teks("Jumlah"), berat: teks("Berat"), volume: teks("Volume"), panjang: teks("Panjang") },
  };
  return ok([hasil]);
};

const riwayat: Penangan<"/tendara/utama/unduh-riwayat-transaksi"> = (m, k) => {
  const t = tempatMilik(k, m["ni-tempat-usaha"]);
  if (m.tipe !== "Jual") return tolak("Tipe riwayat tidak valid");
  const penjualan = penjualanTerbaru(k.db, t.ni, m.limit, m.offset);
  const hasil: EntriRiwayat[] = penjualan.map((p) => ({
    nomor: p.nomor,
    "tipe-pesanan": p.tipe_pesanan,
    "nama-pemesan": p.nama_pemesan,
    waktu: waktuTeks(p.waktu, t.zona_menit),
    "metode-pembayaran": { tipe: p.metode_tipe, bank: p.metode_bank },
    produk: barisJual(k.db, p.ni).map((b) => ({
      jumlah: jumlahTeks(b), nama: b.nama, varian: namaVarian(b).map((v) => ({ nama: v.nama })), harga: b.harga_sen,
    })),
    diskon: p.diskon_sen,
    subtotal: p.subtotal_sen,
    total: p.total_sen,
  }));
  return ok(hasil);
};

/** Spreadsheet programs run cells that start like a formula; such texts get a leading quote. */
function selCsv(nilai: string | number): string {
  if (typeof nilai === "number") return String(nilai);
  const aman = /^[=+\-@\t\r]/.test(nilai) ? `'${nilai}` : nilai;
  return /[",\n\r;]/.test(aman) ? `"${aman.replace(/"/g, '""')}"` : aman;
}

function csv(kepala: string[], baris: (string | number)[][]): Uint8Array {
  const teks = [kepala, ...baris].map((b) => b.map(selCsv).join(",")).join("\r\n") + "\r\n";
  return strToU8("\ufeff" + teks);
}

const rupiahAngka = (sen: number) => (sen / 100).toFixed(2);

const laporan: Penangan<"/tendara/utama/unduh-laporan"> = (m, k) => {
  const t = tempatMilik(k, m["ni-tempat-usaha"]);
  if (!tanggalSah(m.dari) || !tanggalSah(m.sampai)) return tolak("Tanggal laporan tidak valid");
  if (m.sampai < m.dari) return tolak("Rentang waktu laporan tidak valid");
  if (m.sampai > geserHari(m.dari, 366)) return tolak("Rentang waktu laporan maksimal satu tahun");
  const penjualan = penjualanRentang(k.db, t.ni, m.dari, m.sampai);
  if (penjualan.length === 0) return kosong();
  const transaksi: (string | number)[][] = [];
  const detail: (string | number)[][] = [];
  for (const p of penjualan) {
    transaksi.push([p.hari_lokal, p.nomor, waktuTeks(p.waktu, t.zona_menit), p.nama_pemesan ?? "", p.metode_tipe,
      rupiahAngka(p.subtotal_sen), rupiahAngka(p.diskon_sen), rupiahAngka(p.total_sen), rupiahAngka(p.diterima_sen), rupiahAngka(p.kembalian_sen)]);
    for (const b of barisJual(k.db, p.ni)) {
      detail.push([p.hari_lokal, p.nomor, b.nama, namaVarian(b).map((v) => `${v.grup}: ${v.nama}`).join("; "), angkaTeks(b.jumlah), b.satuan,
        rupiahAngka(b.harga_satuan_sen), rupiahAngka(b.harga_sen)]);
    }
  }
  const zip = zipSync({
    "transaksi.csv": csv(["tanggal", "nomor", "waktu", "nama_pemesan", "metode_pembayaran", "subtotal", "diskon", "total", "diterima", "kembalian"], transaksi),
    "detail-transaksi.csv": csv(["tanggal", "nomor", "produk", "varian", "jumlah", "satuan", "harga_satuan", "harga"], detail),
  }, { level: 6, mtime: new Date(k.jam()) });
  return { status: 200, bita: Buffer.from(zip), tipe: "application/zip" };
};

function html(teks: string): string {
  return teks.replace(/[&<>"']/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" })[c]!);
}

function bagianTempat(db: Db, t: BarisTempat, sekarang: number): string {
  const hariIni = hariLokal(sekarang, t.zona_menit);
  const hari = Array.from({ length: 7 }, (_, i) => geserHari(hariIni, i - 6));
  const total = hari.map((h) => jumlahHari(db, t.ni, h).bersih);
  const maks = Math.max(1, ...total);
  const batang = total.map((s, i) => {
    const tinggi = Math.round((s / maks) * 120);
    return `<g><rect x="${i * 60 + 10}" y="${140 - tinggi}" width="40" height="${tinggi}" fill="#003049" rx="4"/>` +
      `<text x="${i * 60 + 30}" y="158" text-anchor="middle" font-size="11">${hari[i].slice(5)}</text></g>`;
  }).join("");
  const terlaris = terlarisSejak(db, t.ni, geserHari(hariIni, -29), 5);
  const baris = terlaris.map((p) => `<tr><td>${html(p.nama)}</td><td>${p.n}</td><td>${html(rupiahTeks(p.s))}</td></tr>`).join("")
    || `<tr><td colspan="3">Belum ada penjualan</td></tr>`;
  return `<section><h2>${html(t.nama)}</h2><p>Penjualan bersih 7 hari terakhir (total ${html(rupiahTeks(total.reduce((a, b) => a + b, 0)))})</p>
<svg viewBox="0 0 420 165" width="100%" role="img" aria-label="Penjualan harian">${batang}</svg>
<h3>Produk terlaris 30 hari</h3><table><thead><tr><th>Produk</th><th>Baris</th><th>Penjualan</th></tr></thead><tbody>${baris}</tbody></table></section>`;
}

const dasbor: Penangan<"/modul/superset/unduh-dasbor"> = (m, k) => {
  akunSendiri(k, m.ni);
  if (m.dasbor !== "TendaraAdmin") return tolak("Dasbor tidak ditemukan");
  const tempat = semuaTempat(k.db, k.niAkun, "dibuat");
  const isi = tempat.map((t) => bagianTempat(k.db, t, k.jam())).join("") || "<p>Belum ada tempat usaha.</p>";
  return ok(`<!doctype html><html lang="id"><head><meta charset="utf-8"><title>Analisis Tendara</title>
<style>body{font-family:sans-serif;margin:1.5rem;color:#0f172a}h1{color:#003049}section{border:1px solid #cbd5e1;border-radius:12px;padding:1rem;margin-bottom:1rem}
table{border-collapse:collapse;width:100%}td,th{border-bottom:1px solid #e2e8f0;padding:.4rem;text-align:left}</style></head>
<body><h1>Analisis Penjualan</h1>${isi}</body></html>` as HtmlDasbor);
};

export const PENANGAN_LAPORAN = {
  "/tendara/utama/unduh-ringkasan": ringkasan,
  "/tendara/utama/unduh-riwayat-transaksi": riwayat,
  "/tendara/utama/unduh-laporan": laporan,
  "/modul/superset/unduh-dasbor": dasbor,
} satisfies SebagianPenangan;
