// The cashier: showcase, stock, the daily number and the sale itself, which
// the backend prices from the identifiers it receives.

import type { ProdukEtalase } from "@tendara/contract";
import { catatPenjualan, jumlahBahan, produkDijual } from "../catat-penjualan";
import { ok, type Penangan, type SebagianPenangan } from "../konteks";
import { sesiTerbuka, tempatMilik } from "../milik";
import { semuaBahanBaku, semuaStokBahanBaku } from "../rekaman/bahan-baku";
import { semuaGrup } from "../rekaman/grup";
import { nomorBerikut } from "../rekaman/penjualan";
import { semuaProduk, semuaStokProduk } from "../rekaman/produk";
import { angkaTeks } from "../satuan";
import { buatStruk } from "../struk";
import { hariLokal, waktuTeks } from "../waktu";

const etalase: Penangan<"/tendara/utama/unduh-etalase"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  const bahan = new Map(semuaBahanBaku(k.db, niTempat).map((b) => [b.ni, b]));
  const produk: ProdukEtalase[] = semuaProduk(k.db, niTempat).filter(produkDijual).map((p) => {
    const d = p.data;
    return {
      ni: p.ni,
      nama: d.nama,
      harga: d["harga-jual"],
      satuan: d.satuan,
      "pembelian-minimum": d["pembelian-minimum"],
      gambar: d.gambar ?? null,
      "relasi-kategori-produk": d["relasi-kategori-produk"].map((ni) => ({ ni })),
      "relasi-varian": d["relasi-varian"].map((v) => ({ ni: v.ni, harga: v.konten.harga })),
      "relasi-bahan-baku": d["relasi-bahan-baku"].flatMap((e) => {
        const j = jumlahBahan(e, bahan);
        return j === null ? [] : [{ ni: e.ni, jumlah: j }];
      }),
      "relasi-varian-bahan-baku": d["relasi-varian-bahan-baku"].flatMap((v) => v["relasi-bahan-baku"].flatMap((e) => {
        const j = jumlahBahan(e, bahan);
        return j === null ? [] : [{ "ni-varian": v.ni, "ni-bahan-baku": e.ni, jumlah: j }];
      })),
      sku: d.sku,
      "kode-batang": d["kode-batang"],
      "kode-cepat-tanggap": d["kode-cepat-tanggap"],
    };
  });
  return ok([{
    "kategori-produk": semuaGrup(k.db, niTempat, "kategori"),
    varian: semuaGrup(k.db, niTempat, "varian"),
    produk,
  }]);
};

const stokEtalase: Penangan<"/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return ok([{
    // The stock column alone: a catalogue of 50 000 is not read record by record for its figures.
    produk: semuaStokProduk(k.db, niTempat),
    "bahan-baku": semuaStokBahanBaku(k.db, niTempat),
  }]);
};

const nomorHarian: Penangan<"/modul/tendara/unduh-nomor-transaksi-harian"> = (niTempat, k) => {
  const t = tempatMilik(k, niTempat);
  return ok([nomorBerikut(k.db, niTempat, hariLokal(k.jam(), t.zona_menit))]);
};

const unggahTransaksi: Penangan<"/tendara/utama/unggah-transaksi-produk"> = (m, k) => {
  const tempat = tempatMilik(k, m["ni-tempat-usaha"]);
  sesiTerbuka(k, m["ni-sesi"], tempat.ni);
  const sekarang = k.jam();
  const j = catatPenjualan(k.db, tempat, m, sekarang);
  const persen = m.diskon.satuan === "Persen";
  const struk = buatStruk({
    tempat: { nama: tempat.nama, alamat: tempat.detail_alamat, telepon: tempat.nomor_telepon },
    nomor: j.nomor,
    waktu: waktuTeks(sekarang, tempat.zona_menit),
    namaPemesan: m["nama-pemesan"].trim() || null,
    baris: j.baris.map((b) => ({
      nama: b.produk.data.nama,
      varian: b.opsi.map((o) => `${o.grup}: ${o.nama}`),
      jumlah: b.satuan.jenis === "Jumlah" ? angkaTeks(b.jumlah) : `${angkaTeks(b.jumlah)} ${b.satuan.nama}`,
      hargaSatuanSen: b.hargaSatuanSen,
      hargaSen: b.hargaSen,
    })),
    subtotalSen: j.subtotalSen, diskonSen: j.diskonSen,
    labelDiskon: persen ? `Diskon (${m.diskon.harga}%)` : "Diskon",
    totalSen: j.totalSen, diterimaSen: j.diterimaSen, kembalianSen: j.kembalianSen,
  });
  return ok([{ ni: j.ni, nomor: j.nomor, kembalian: j.kembalianSen / 100, total: j.totalSen / 100, struk }]);
};

export const PENANGAN_KASIR = {
  "/tendara/utama/unduh-etalase": etalase,
  "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase": stokEtalase,
  "/modul/tendara/unduh-nomor-transaksi-harian": nomorHarian,
  "/tendara/utama/unggah-transaksi-produk": unggahTransaksi,
} satisfies SebagianPenangan;
