// Stock movements: `Beli` adds stock, every other kind takes it away.
// Amounts arrive in any unit of the item's measure kind.

import { TIPE_TRANSAKSI } from "../daftar-tetap";
import { ok, kosong, tolak, Tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { sesiTerbuka, tempatMilik } from "../milik";
import { aturStokBahanBaku, satuBahanBaku, semuaBahanBaku, stokBahanBaku } from "../rekaman/bahan-baku";
import { satuPenyedia, semuaPenyedia } from "../rekaman/penyedia";
import { aturStokProduk, satuProduk, semuaProduk, stokProduk } from "../rekaman/produk";
import { tambahTransaksiStok } from "../rekaman/transaksi-stok";
import { niBaru } from "../sandi";
import { bacaSatuan, bulatkan, ubahSatuan } from "../satuan";

const ikhtisar: Penangan<"/tendara/manajemen/unduh-transaksi-stok"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  const produk = semuaProduk(k.db, niTempat);
  const bahan = semuaBahanBaku(k.db, niTempat);
  if (produk.length === 0 && bahan.length === 0) return kosong();
  const penyedia = semuaPenyedia(k.db, niTempat);
  return ok([{
    penyedia: penyedia.map((p) => ({ ni: p.ni, nama: p.data.nama, "alamat-surel": p.data["alamat-surel"], "nomor-telepon": p.data["nomor-telepon"] })),
    produk: produk.map((p) => ({ ni: p.ni, sku: p.data.sku, nama: p.data.nama, harga: p.data["harga-jual"], satuan: p.data.satuan, stok: p.stok })),
    "bahan-baku": bahan.map((b) => ({ ni: b.ni, sku: b.data.sku, nama: b.data.nama, harga: b.data.harga, satuan: b.data.satuan, stok: b.stok })),
  }]);
};

const barangUntukPenyedia: Penangan<"/tendara/manajemen/unduh-satu-transaksi-stok"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  const niPenyedia: string = m["ni-penyedia"];
  if (niPenyedia && !satuPenyedia(k.db, t, niPenyedia)) return tolak("Penyedia tidak valid");
  const cocok = (relasi: string[]) => niPenyedia === "" || relasi.includes(niPenyedia);
  const produk = semuaProduk(k.db, t).filter((p) => cocok(p.data["relasi-penyedia"]));
  const bahan = semuaBahanBaku(k.db, t).filter((b) => cocok(b.data["relasi-penyedia"]));
  return ok([{
    produk: produk.map((p) => ({ ni: p.ni, nama: p.data.nama, stok: p.stok, satuan: p.data.satuan })),
    "bahan-baku": bahan.map((b) => ({ ni: b.ni, nama: b.data.nama, stok: b.stok, satuan: b.data.satuan })),
  }]);
};

const unggah: Penangan<"/tendara/manajemen/unggah-transaksi-stok"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  sesiTerbuka(k, m["ni-sesi"], t);
  if (!TIPE_TRANSAKSI.includes(m["tipe-transaksi"])) return tolak("Tipe transaksi tidak valid");
  if (m.produk.length === 0 && m["bahan-baku"].length === 0) return tolak("Belum ada transaksi");
  if (m["ni-penyedia"] && !satuPenyedia(k.db, t, m["ni-penyedia"])) return tolak("Penyedia tidak valid");
  if (m["ni-pajak"].length > 0) return tolak("Pajak tidak ditemukan");
  const arah = m["tipe-transaksi"] === "Beli" ? 1 : -1;

  const jalankan = k.db.transaction(() => {
    const kelompok = [
      [m.produk, "Produk", satuProduk, stokProduk, aturStokProduk],
      [m["bahan-baku"], "Bahan baku", satuBahanBaku, stokBahanBaku, aturStokBahanBaku],
    ] as const;
    for (const [daftar, label, satu, stok, aturStok] of kelompok) {
      for (const e of daftar) {
        const barang = satu(k.db, t, e.ni);
        if (!barang) throw new Tolak(`${label} tidak valid`);
        if (e.jumlah <= 0 || e.harga <= 0) throw new Tolak("Jumlah dan harga harus lebih dari 0");
        const dari = bacaSatuan(e.satuan), ke = bacaSatuan(barang.data.satuan);
        const jumlah = dari && ke ? ubahSatuan(e.jumlah, dari, ke) : null;
        if (jumlah === null) throw new Tolak(`Satuan ${barang.data.nama} tidak sesuai`);
        const baru = bulatkan(stok(k.db, e.ni) + arah * jumlah);
        if (baru < 0) throw new Tolak(`Stok ${barang.data.nama} tidak mencukupi`);
        aturStok(k.db, e.ni, baru);
      }
    }
    const ni = niBaru(k.jam());
    const { "ni-tempat-usaha": _t, "ni-sesi": _s, ...data } = m;
    tambahTransaksiStok(k.db, { ni, niTempat: t, niSesi: m["ni-sesi"], data, waktu: k.jam() });
    return ni;
  });
  return ok([{ ni: jalankan() }]);
};

export const PENANGAN_STOK = {
  "/tendara/manajemen/unduh-transaksi-stok": ikhtisar,
  "/tendara/manajemen/unduh-satu-transaksi-stok": barangUntukPenyedia,
  "/tendara/manajemen/unggah-transaksi-stok": unggah,
} satisfies SebagianPenangan;
