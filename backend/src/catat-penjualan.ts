// A cash sale, priced from stored records only and recorded with the outlet's
// next daily number and its stock taken off. The upload and the demo history
// both come through here, so their figures agree.

import type { BahanBaku, EntriBahanBaku, TransaksiProduk } from "@tendara/contract";
import type { Db } from "./db";
import { SATUAN_HARGA } from "./daftar-tetap";
import { Tolak } from "./konteks";
import { kurangiStokBahanBaku, semuaBahanBaku } from "./rekaman/bahan-baku";
import type { BarisData } from "./rekaman/dasar";
import { semuaGrup } from "./rekaman/grup";
import { nomorBerikut, tambahBarisJual, tambahPenjualan } from "./rekaman/penjualan";
import { kurangiStokProduk, satuProduk, type BarisProduk } from "./rekaman/produk";
import type { BarisTempat } from "./rekaman/tempat-usaha";
import { niBaru } from "./sandi";
import { bacaSatuan, bulatkan, ubahSatuan, type Satuan } from "./satuan";
import { keSen } from "./uang";
import { hariLokal } from "./waktu";

/** A recipe amount expressed in the raw material's own stock unit; null when it cannot be. */
export function jumlahBahan(e: EntriBahanBaku, bahan: Map<string, BarisData<BahanBaku>>): number | null {
  const b = bahan.get(e.ni);
  const dari = bacaSatuan(e.konten.satuan), ke = b && bacaSatuan(b.data.satuan);
  return dari && ke ? ubahSatuan(e.konten.jumlah, dari, ke) : null;
}

export function produkDijual(p: BarisProduk): boolean {
  return p.data.tipe !== "Nonaktif";
}

export interface BarisHarga {
  produk: BarisProduk;
  satuan: Satuan;
  jumlah: number;
  opsi: { ni: string; nama: string; grup: string }[];
  hargaSatuanSen: number;
  hargaSen: number;
  modalSen: number;
}

/** Prices one order line from stored records only. */
function hargaiBaris(db: Db, niTempat: string, d: TransaksiProduk["detail-transaksi"][number]): BarisHarga {
  const produk = satuProduk(db, niTempat, d.ni);
  if (!produk) throw new Tolak("Produk tidak ditemukan");
  const nama = produk.data.nama;
  if (!produkDijual(produk)) throw new Tolak(`Produk ${nama} tidak tersedia`);
  if (d.jumlah <= 0) throw new Tolak("Jumlah pesanan tidak valid");
  const satuanProduk = bacaSatuan(produk.data.satuan);
  if (!satuanProduk) throw new Tolak(`Satuan ${nama} tidak valid`);
  let jumlah = d.jumlah;
  if (Object.keys(d.satuan).length > 0) {
    const dikirim = bacaSatuan(d.satuan);
    const ubah = dikirim && ubahSatuan(d.jumlah, dikirim, satuanProduk);
    if (ubah === null || ubah === undefined) throw new Tolak(`Satuan ${nama} tidak sesuai`);
    jumlah = ubah;
  }
  if (jumlah < produk.data["pembelian-minimum"]) throw new Tolak(`Pembelian minimum ${nama} adalah ${produk.data["pembelian-minimum"]}`);

  const grupVarian = new Map(semuaGrup(db, niTempat, "varian").flatMap((g) =>
    g.sub.map((s) => [s.ni, { nama: s.nama, grup: g.nama, niGrup: g.ni }] as const)));
  const entri = new Map(produk.data["relasi-varian"].map((v) => [v.ni, v]));
  const grupDipakai = new Set<string>();
  const opsi: BarisHarga["opsi"] = [];
  let tambahan = 0;
  for (const niOpsi of d.varian) {
    const info = grupVarian.get(niOpsi);
    // The showcase offers every option of a group the product uses, pricing
    // one the product has no entry for (added to the group later) at +0.
    const e = entri.get(niOpsi);
    if (!info || !(e || entri.has(info.niGrup)) || grupDipakai.has(info.niGrup)) throw new Tolak(`Varian ${nama} tidak valid`);
    grupDipakai.add(info.niGrup);
    tambahan += e?.konten.harga ?? 0;
    opsi.push({ ni: niOpsi, nama: info.nama, grup: info.grup });
  }
  const hargaSatuanSen = keSen(produk.data["harga-jual"] + tambahan);
  return {
    produk, satuan: satuanProduk, jumlah, opsi, hargaSatuanSen,
    hargaSen: Math.round(hargaSatuanSen * jumlah),
    modalSen: Math.round(keSen(produk.data["harga-modal"]) * jumlah),
  };
}

/** Takes a sold line off the stock: the product's own, or its raw materials by recipe, plus per-option extras. */
function kurangiStok(db: Db, niTempat: string, b: BarisHarga): void {
  const bahan = new Map(semuaBahanBaku(db, niTempat).map((x) => [x.ni, x]));
  const pakai = new Map<string, number>();
  const tambah = (e: EntriBahanBaku) => {
    const j = jumlahBahan(e, bahan);
    if (j !== null) pakai.set(e.ni, (pakai.get(e.ni) ?? 0) + j * b.jumlah);
  };
  const resep = b.produk.data["relasi-bahan-baku"];
  if (resep.length > 0) resep.forEach(tambah);
  else kurangiStokProduk(db, b.produk.ni, b.jumlah);
  const dipilih = new Set(b.opsi.map((o) => o.ni));
  for (const v of b.produk.data["relasi-varian-bahan-baku"]) if (dipilih.has(v.ni)) v["relasi-bahan-baku"].forEach(tambah);
  for (const [ni, j] of pakai) kurangiStokBahanBaku(db, ni, bulatkan(j));
}

export interface PesananDihargai {
  baris: BarisHarga[];
  subtotalSen: number;
  diskonSen: number;
  totalSen: number;
}

/** Checks an order and prices it from stored records only; a refusal is thrown as `Tolak`. */
export function hargaiPesanan(db: Db, niTempat: string, m: TransaksiProduk): PesananDihargai {
  const metode = m["metode-pembayaran"];
  if (metode.tipe.toLowerCase() !== "tunai" || metode.bank.toLowerCase() !== "tunai") throw new Tolak("Metode pembayaran tidak valid");
  if (m["detail-transaksi"].length === 0) throw new Tolak("Belum ada yang dipesan");
  if (m["ni-kupon"] !== "") throw new Tolak("Kupon tidak ditemukan");
  if (m["ni-pajak"].length > 0) throw new Tolak("Pajak tidak ditemukan");
  if (m.layanan.harga !== 0) throw new Tolak("Biaya layanan tidak didukung");
  if (!(SATUAN_HARGA as readonly string[]).includes(m.diskon.satuan)) throw new Tolak("Satuan diskon tidak valid");
  if (m.diskon.harga < 0) throw new Tolak("Diskon tidak boleh kurang dari 0");

  const baris = m["detail-transaksi"].map((d) => hargaiBaris(db, niTempat, d));
  const subtotalSen = baris.reduce((s, b) => s + b.hargaSen, 0);
  const diskonSen = m.diskon.satuan === "Persen" ? Math.round((subtotalSen * m.diskon.harga) / 100) : keSen(m.diskon.harga);
  const totalSen = subtotalSen - diskonSen;
  if (totalSen < 0) throw new Tolak("Total tidak boleh < 0");
  return { baris, subtotalSen, diskonSen, totalSen };
}

export interface PenjualanTercatat extends PesananDihargai {
  ni: string;
  nomor: number;
  diterimaSen: number;
  kembalianSen: number;
}

/** Records a cash sale at `sekarang`: prices it, stores it under the outlet's next number of that local day and takes it off the stock. */
export function catatPenjualan(db: Db, tempat: BarisTempat, m: TransaksiProduk, sekarang: number): PenjualanTercatat {
  const niTempat = tempat.ni;
  const harga = hargaiPesanan(db, niTempat, m);
  const { baris, subtotalSen, diskonSen, totalSen } = harga;
  const diterimaSen = keSen(m["pertukaran-tunai"].diterima);
  if (diterimaSen <= 0) throw new Tolak("Metode pembayaran tunai tidak valid");
  if (diterimaSen < totalSen) throw new Tolak("Uang yang diterima kurang");
  const kembalianSen = diterimaSen - totalSen;

  const hari = hariLokal(sekarang, tempat.zona_menit);
  const simpan = db.transaction(() => {
    const nomor = nomorBerikut(db, niTempat, hari);
    const ni = niBaru(sekarang);
    tambahPenjualan(db, {
      ni, niTempat, niSesi: m["ni-sesi"], nomor, hari, waktu: sekarang, tipePesanan: m["tipe-pesanan"], namaPemesan: m["nama-pemesan"],
      metode_tipe: "tunai", metode_bank: "tunai", subtotal_sen: subtotalSen, diskon_sen: diskonSen, total_sen: totalSen,
      modal_sen: baris.reduce((s, b) => s + b.modalSen, 0), diterima_sen: diterimaSen, kembalian_sen: kembalianSen,
    });
    baris.forEach((b, i) => {
      tambahBarisJual(db, {
        niPenjualan: ni, urutan: i, niProduk: b.produk.ni, nama: b.produk.data.nama, varian: b.opsi, jenisSatuan: b.satuan.jenis,
        satuan: b.satuan.nama, jumlah: b.jumlah, hargaSatuanSen: b.hargaSatuanSen, hargaSen: b.hargaSen,
      });
      kurangiStok(db, niTempat, b);
    });
    return { ni, nomor };
  });
  return { ...harga, ...simpan(), diterimaSen, kembalianSen };
}
