// The cashier: showcase, stock, the daily number and the sale itself, which
// the backend prices from the identifiers it receives.

import type { BahanBaku, EntriBahanBaku, Produk, ProdukEtalase, TransaksiProduk } from "@tendara/contract";
import type { Db } from "../db";
import { ok, Tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik, type BarisTempat } from "../milik";
import { niBaru } from "../sandi";
import { bacaSatuan, bulatkan, ubahSatuan, angkaTeks, type Satuan } from "../satuan";
import { buatStruk } from "../struk";
import { keSen } from "../uang";
import { hariLokal, waktuTeks } from "../waktu";
import { semuaData, semuaGrup, satuData, type BarisData } from "./katalog";
import { SATUAN_HARGA } from "./rujukan";
import { sesiTerbuka } from "./sesi";

/** A recipe amount expressed in the raw material's own stock unit; null when it cannot be. */
function jumlahBahan(e: EntriBahanBaku, bahan: Map<string, BarisData<BahanBaku>>): number | null {
  const b = bahan.get(e.ni);
  const dari = bacaSatuan(e.konten.satuan), ke = b && bacaSatuan(b.data.satuan);
  return dari && ke ? ubahSatuan(e.konten.jumlah, dari, ke) : null;
}

function produkDijual(p: BarisData<Produk>): boolean {
  return p.data.tipe !== "Nonaktif";
}

const etalase: Penangan<"/tendara/utama/unduh-etalase"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  const bahan = new Map(semuaData<BahanBaku>(k.db, "bahan_baku", niTempat).map((b) => [b.ni, b]));
  const produk: ProdukEtalase[] = semuaData<Produk>(k.db, "produk", niTempat).filter(produkDijual).map((p) => {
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
    produk: semuaData<Produk>(k.db, "produk", niTempat).map((p) => ({ ni: p.ni, stok: p.stok })),
    "bahan-baku": semuaData<BahanBaku>(k.db, "bahan_baku", niTempat).map((b) => ({ ni: b.ni, stok: b.stok })),
  }]);
};

function nomorBerikut(db: Db, niTempat: string, hari: string): number {
  const r = db.prepare("SELECT MAX(nomor) AS n FROM penjualan WHERE ni_tempat_usaha = ? AND hari_lokal = ?").get(niTempat, hari) as { n: number | null };
  return (r.n ?? 0) + 1;
}

const nomorHarian: Penangan<"/modul/tendara/unduh-nomor-transaksi-harian"> = (niTempat, k) => {
  const t = tempatMilik(k, niTempat);
  return ok([nomorBerikut(k.db, niTempat, hariLokal(k.jam(), t.zona_menit))]);
};

export interface BarisHarga {
  produk: BarisData<Produk>;
  satuan: Satuan;
  jumlah: number;
  opsi: { ni: string; nama: string; grup: string }[];
  hargaSatuanSen: number;
  hargaSen: number;
  modalSen: number;
}

/** Prices one order line from stored records only. */
function hargaiBaris(db: Db, niTempat: string, d: TransaksiProduk["detail-transaksi"][number]): BarisHarga {
  const produk = satuData<Produk>(db, "produk", niTempat, d.ni);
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
  const bahan = new Map(semuaData<BahanBaku>(db, "bahan_baku", niTempat).map((x) => [x.ni, x]));
  const pakai = new Map<string, number>();
  const tambah = (e: EntriBahanBaku) => {
    const j = jumlahBahan(e, bahan);
    if (j !== null) pakai.set(e.ni, (pakai.get(e.ni) ?? 0) + j * b.jumlah);
  };
  const resep = b.produk.data["relasi-bahan-baku"];
  if (resep.length > 0) resep.forEach(tambah);
  else db.prepare("UPDATE produk SET stok = ROUND(stok - ?, 6) WHERE ni = ?").run(b.jumlah, b.produk.ni);
  const dipilih = new Set(b.opsi.map((o) => o.ni));
  for (const v of b.produk.data["relasi-varian-bahan-baku"]) if (dipilih.has(v.ni)) v["relasi-bahan-baku"].forEach(tambah);
  for (const [ni, j] of pakai) db.prepare("UPDATE bahan_baku SET stok = ROUND(stok - ?, 6) WHERE ni = ?").run(bulatkan(j), ni);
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

/**
 * Records a cash sale at `sekarang`: prices it, stores it under the outlet's next
 * number of that local day and takes it off the stock. The upload and the demo
 * history both come through here, so their figures agree.
 */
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
    db.prepare(`INSERT INTO penjualan (ni, ni_tempat_usaha, ni_sesi, nomor, hari_lokal, waktu, tipe_pesanan, nama_pemesan, metode_tipe,
      metode_bank, subtotal_sen, diskon_sen, total_sen, modal_sen, diterima_sen, kembalian_sen)
      VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`)
      .run(ni, niTempat, m["ni-sesi"], nomor, hari, sekarang, m["tipe-pesanan"], m["nama-pemesan"], "tunai", "tunai",
        subtotalSen, diskonSen, totalSen, baris.reduce((s, b) => s + b.modalSen, 0), diterimaSen, kembalianSen);
    baris.forEach((b, i) => {
      db.prepare(`INSERT INTO penjualan_baris (ni_penjualan, urutan, ni_produk, nama, varian, jenis_satuan, satuan, jumlah,
        harga_satuan_sen, harga_sen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`)
        .run(ni, i, b.produk.ni, b.produk.data.nama, JSON.stringify(b.opsi), b.satuan.jenis, b.satuan.nama, b.jumlah, b.hargaSatuanSen, b.hargaSen);
      kurangiStok(db, niTempat, b);
    });
    return { ni, nomor };
  });
  return { ...harga, ...simpan(), diterimaSen, kembalianSen };
}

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
