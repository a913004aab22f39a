// Catalogue of a location: categories and variants (with sub items),
// products with their five relations, raw materials and suppliers.

import { pesanIsianBahanBaku, pesanIsianGrup, pesanIsianPenyedia, pesanIsianProduk, type BahanBaku, type EntriBahanBaku, type EntriVarian, type Penyedia, type PermintaanUnduhSatu, type Produk } from "@tendara/contract";
import { statusSah } from "../daftar-tetap";
import type { Db } from "../db";
import { simpanGambar } from "../gambar";
import { ok, kosong, tolak, daftarAtauKosong, Tolak, type Konteks, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik } from "../milik";
import { satuBahanBaku, semuaBahanBaku, tambahBahanBaku, ubahBahanBaku } from "../rekaman/bahan-baku";
import type { BarisData } from "../rekaman/dasar";
import {
  adaGrup, aturUrutanSub, hapusSub, niSub, semuaGrup, tambahGrup, tambahSub, ubahNamaGrup, ubahSub, type JenisGrup,
} from "../rekaman/grup";
import { satuPenyedia, semuaPenyedia, tambahPenyedia, ubahPenyedia } from "../rekaman/penyedia";
import { lepasSubDariProduk, satuProduk, semuaProduk, tambahProduk, ubahProduk } from "../rekaman/produk";
import { niBaru } from "../sandi";
import { bacaSatuan } from "../satuan";

// ---- categories and variants ----

const GRUP_HILANG = { kategori: "Kategori produk tidak ditemukan", varian: "Varian tidak ditemukan" };

function unggahGrup(jenis: JenisGrup): Penangan<"/tendara/manajemen/unggah-kategori-produk" | "/tendara/manajemen/unggah-varian"> {
  return (m, k) => {
    tempatMilik(k, m["ni-tempat-usaha"]);
    const salah = pesanIsianGrup(jenis, { nama: m.nama.trim(), sub: m.sub.map((s) => ({ nama: s.nama.trim() })) });
    if (salah !== null) return tolak(salah);

    const simpan = k.db.transaction(() => {
      const niTempat = m["ni-tempat-usaha"];
      let ni = m.ni;
      const sekarang = k.jam();
      if (ni) {
        if (!adaGrup(k.db, niTempat, jenis, ni)) throw new Tolak(GRUP_HILANG[jenis]);
        ubahNamaGrup(k.db, ni, m.nama);
      } else {
        ni = niBaru(sekarang);
        tambahGrup(k.db, { ni, niTempat, jenis, nama: m.nama, dibuat: sekarang });
      }
      const urutanLama = niSub(k.db, ni);
      const tersimpan = new Set(urutanLama);
      const dihapus = new Set(m.dihapus.filter((d) => tersimpan.has(d)));
      const dikirim = new Set<string>();
      for (const s of m.sub) {
        if (s.ni === null || s.ni === "") continue;
        if (!tersimpan.has(s.ni) || dihapus.has(s.ni) || dikirim.has(s.ni)) throw new Tolak("Sub item tidak valid");
        dikirim.add(s.ni);
      }
      // Stored sub items neither sent nor removed stay, after the ones sent.
      const sisa = urutanLama.filter((s) => !dikirim.has(s) && !dihapus.has(s));
      for (const d of dihapus) hapusSub(k.db, d);
      let urutan = 0;
      for (const s of m.sub) {
        if (s.ni) ubahSub(k.db, s.ni, s.nama, urutan++);
        else tambahSub(k.db, { ni: niBaru(sekarang), niGrup: ni, nama: s.nama, urutan: urutan++ });
      }
      for (const s of sisa) aturUrutanSub(k.db, s, urutan++);
      if (dihapus.size) lepasSubDariProduk(k.db, niTempat, dihapus);
      return ni;
    });
    return ok([{ ni: simpan() }]);
  };
}

function unduhGrup(jenis: JenisGrup): Penangan<"/tendara/manajemen/unduh-kategori-produk" | "/tendara/manajemen/unduh-varian"> {
  return (niTempat, k) => {
    tempatMilik(k, niTempat);
    return daftarAtauKosong(semuaGrup(k.db, niTempat, jenis));
  };
}

function unduhSatuGrup(jenis: JenisGrup): Penangan<"/tendara/manajemen/unduh-satu-kategori-produk" | "/tendara/manajemen/unduh-satu-varian"> {
  return (m, k) => {
    tempatMilik(k, m["ni-tempat-usaha"]);
    const g = semuaGrup(k.db, m["ni-tempat-usaha"], jenis).find((x) => x.ni === m.ni);
    return g ? ok([g]) : kosong();
  };
}

// ---- products ----

function periksaBahan(db: Db, niTempat: string, daftar: EntriBahanBaku[], pesan: string): EntriBahanBaku[] {
  const bahan = new Map(semuaBahanBaku(db, niTempat).map((b) => [b.ni, b.data]));
  const dilihat = new Set<string>();
  for (const e of daftar) {
    const b = bahan.get(e.ni);
    if (!b || dilihat.has(e.ni)) throw new Tolak(pesan);
    dilihat.add(e.ni);
    const s = bacaSatuan(e.konten.satuan), sb = bacaSatuan(b.satuan);
    if (!s || !sb || s.jenis !== sb.jenis) throw new Tolak("Satuan bahan baku tidak sesuai");
    if (e.konten.jumlah <= 0) throw new Tolak("Jumlah bahan baku harus lebih dari 0");
  }
  return daftar;
}

function periksaRelasiProduk(db: Db, p: Produk): void {
  const t = p["ni-tempat-usaha"];
  const kategori = new Set(semuaGrup(db, t, "kategori").flatMap((g) => [g.ni, ...g.sub.map((s) => s.ni)]));
  if (p["relasi-kategori-produk"].some((n) => !kategori.has(n))) throw new Tolak("Kategori produk tidak valid");
  const penyedia = new Set(semuaPenyedia(db, t).map((x) => x.ni));
  if (p["relasi-penyedia"].some((n) => !penyedia.has(n))) throw new Tolak("Penyedia tidak valid");

  const varian = new Map(semuaGrup(db, t, "varian").map((g) => [g.ni, new Set(g.sub.map((s) => s.ni))]));
  const dilihat = new Set<string>();
  for (const v of p["relasi-varian"] as EntriVarian[]) {
    const sah = v["ni-varian"] === null ? varian.has(v.ni) : varian.get(v["ni-varian"])?.has(v.ni) === true;
    if (!sah || dilihat.has(v.ni)) throw new Tolak("Varian produk tidak valid");
    dilihat.add(v.ni);
  }
  periksaBahan(db, t, p["relasi-bahan-baku"], "Bahan baku tidak valid");
  const pilihan = new Set(p["relasi-varian"].filter((v) => v["ni-varian"] !== null).map((v) => v.ni));
  const opsiDilihat = new Set<string>();
  for (const e of p["relasi-varian-bahan-baku"]) {
    if (!pilihan.has(e.ni) || opsiDilihat.has(e.ni)) throw new Tolak("Bahan baku per varian tidak valid");
    opsiDilihat.add(e.ni);
    periksaBahan(db, t, e["relasi-bahan-baku"], "Bahan baku per varian tidak valid");
  }
}

const unggahProduk: Penangan<"/tendara/manajemen/unggah-produk"> = (m, k) => {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const salah = pesanIsianProduk({ ...m, nama: m.nama.trim() });
  if (salah !== null) return tolak(salah);
  if (m["stok-minimum"] < 0) return tolak("Stok minimum tidak boleh kurang dari 0");
  if (m["target-penjualan-harian"] < 0) return tolak("Target penjualan harian tidak boleh kurang dari 0");
  if (!statusSah(m.tipe)) return tolak("Status produk tidak valid");
  periksaRelasiProduk(k.db, m);
  const simpan = k.db.transaction(() => {
    const niTempat = m["ni-tempat-usaha"];
    if (m.ni && !satuProduk(k.db, niTempat, m.ni)) throw new Tolak("Produk tidak ditemukan");
    const gambar = simpanGambar(k, m.gambar);
    const { ni: _ni, "ni-tempat-usaha": _t, stok: _s, ...sisa } = m;
    const data = {
      ...sisa,
      "relasi-kategori-produk": [...new Set(m["relasi-kategori-produk"])],
      "relasi-penyedia": [...new Set(m["relasi-penyedia"])],
      gambar: gambar ? JSON.parse(gambar) : null,
    };
    if (m.ni) {
      ubahProduk(k.db, { ni: m.ni, niTempat, data, stok: m.stok });
      return m.ni;
    }
    const ni = niBaru(k.jam());
    tambahProduk(k.db, { ni, niTempat, data, stok: m.stok, dibuat: k.jam() });
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhProduk: Penangan<"/tendara/manajemen/unduh-produk"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaProduk(k.db, niTempat).map((p) => ({ ni: p.ni, nama: p.data.nama, gambar: p.data.gambar ?? null })));
};

/** What a data column holds: the record without the fields kept in columns of their own. */
type Tersimpan<T> = Omit<T, "ni" | "ni-tempat-usaha" | "stok">;

/** One stored record with its identifiers put back, if the location has it. */
function satuRekaman<T>(k: Konteks, baca: (db: Db, niTempat: string, ni: string) => BarisData<T> | undefined, m: PermintaanUnduhSatu) {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const b = baca(k.db, m["ni-tempat-usaha"], m.ni);
  return b && { rekaman: { ...(b.data as Tersimpan<T>), ni: b.ni, "ni-tempat-usaha": m["ni-tempat-usaha"] }, stok: b.stok };
}

const unduhSatuProduk: Penangan<"/tendara/manajemen/unduh-satu-produk"> = (m, k) => {
  const p = satuRekaman<Produk>(k, satuProduk, m);
  return p ? ok([{ ...p.rekaman, stok: p.stok }]) : kosong();
};

// ---- raw materials and suppliers ----

function periksaPenyediaAda(db: Db, niTempat: string, daftar: string[]): void {
  const ada = new Set(semuaPenyedia(db, niTempat).map((x) => x.ni));
  if (daftar.some((n) => !ada.has(n))) throw new Tolak("Penyedia tidak valid");
}

function dipakaiProduk(db: Db, niTempat: string, niBahan: string): boolean {
  return semuaProduk(db, niTempat).some((p) =>
    p.data["relasi-bahan-baku"].some((e) => e.ni === niBahan) ||
    p.data["relasi-varian-bahan-baku"].some((v) => v["relasi-bahan-baku"].some((e) => e.ni === niBahan)));
}

const unggahBahanBaku: Penangan<"/tendara/manajemen/unggah-bahan-baku"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  const salah = pesanIsianBahanBaku({ ...m, nama: m.nama.trim() });
  if (salah !== null) return tolak(salah);
  const satuan = bacaSatuan(m.satuan)!;
  if (m["stok-minimum"] < 0) return tolak("Stok minimum tidak boleh kurang dari 0");
  if (!statusSah(m.tipe)) return tolak("Status bahan baku tidak valid");
  periksaPenyediaAda(k.db, t, m["relasi-penyedia"]);
  const simpan = k.db.transaction(() => {
    const { ni: _ni, "ni-tempat-usaha": _t, stok: _s, ...sisa } = m;
    const data = { ...sisa, "relasi-penyedia": [...new Set(m["relasi-penyedia"])] };
    if (m.ni) {
      const lama = satuBahanBaku(k.db, t, m.ni);
      if (!lama) throw new Tolak("Bahan baku tidak ditemukan");
      if (bacaSatuan(lama.data.satuan)?.jenis !== satuan.jenis && dipakaiProduk(k.db, t, m.ni)) {
        throw new Tolak("Jenis satuan bahan baku tidak dapat diubah karena dipakai produk");
      }
      ubahBahanBaku(k.db, { ni: m.ni, niTempat: t, data, stok: m.stok });
      return m.ni;
    }
    const ni = niBaru(k.jam());
    tambahBahanBaku(k.db, { ni, niTempat: t, data, stok: m.stok, dibuat: k.jam() });
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhSatuBahanBaku: Penangan<"/tendara/manajemen/unduh-satu-bahan-baku"> = (m, k) => {
  const b = satuRekaman<BahanBaku>(k, satuBahanBaku, m);
  return b ? ok([{ ...b.rekaman, stok: b.stok }]) : kosong();
};

const unduhBahanBaku: Penangan<"/tendara/manajemen/unduh-bahan-baku"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaBahanBaku(k.db, niTempat).map((b) => ({ ni: b.ni, nama: b.data.nama, satuan: b.data.satuan })));
};

const unggahPenyedia: Penangan<"/tendara/manajemen/unggah-penyedia"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  const salah = pesanIsianPenyedia({ nama: m.nama.trim() });
  if (salah !== null) return tolak(salah);
  if (!statusSah(m.tipe, true)) return tolak("Status penyedia tidak valid");
  const { ni: _ni, "ni-tempat-usaha": _t, ...sisa } = m;
  if (m.ni) {
    if (!ubahPenyedia(k.db, { ni: m.ni, niTempat: t, data: sisa })) return tolak("Penyedia tidak ditemukan");
    return ok([{ ni: m.ni }]);
  }
  const ni = niBaru(k.jam());
  tambahPenyedia(k.db, { ni, niTempat: t, data: sisa, dibuat: k.jam() });
  return ok([{ ni }]);
};

const unduhPenyedia: Penangan<"/tendara/manajemen/unduh-penyedia"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaPenyedia(k.db, niTempat).map((p) => ({ ni: p.ni, nama: p.data.nama })));
};

const unduhSatuPenyedia: Penangan<"/tendara/manajemen/unduh-satu-penyedia"> = (m, k) => {
  const p = satuRekaman<Penyedia>(k, satuPenyedia, m);
  return p ? ok([p.rekaman]) : kosong();
};

export const PENANGAN_KATALOG = {
  "/tendara/manajemen/unduh-kategori-produk": unduhGrup("kategori"),
  "/tendara/manajemen/unduh-varian": unduhGrup("varian"),
  "/tendara/manajemen/unduh-satu-kategori-produk": unduhSatuGrup("kategori"),
  "/tendara/manajemen/unduh-satu-varian": unduhSatuGrup("varian"),
  "/tendara/manajemen/unggah-kategori-produk": unggahGrup("kategori"),
  "/tendara/manajemen/unggah-varian": unggahGrup("varian"),
  "/tendara/manajemen/unduh-produk": unduhProduk,
  "/tendara/manajemen/unduh-satu-produk": unduhSatuProduk,
  "/tendara/manajemen/unggah-produk": unggahProduk,
  "/tendara/manajemen/unduh-bahan-baku": unduhBahanBaku,
  "/tendara/manajemen/unduh-satu-bahan-baku": unduhSatuBahanBaku,
  "/tendara/manajemen/unggah-bahan-baku": unggahBahanBaku,
  "/tendara/manajemen/unduh-penyedia": unduhPenyedia,
  "/tendara/manajemen/unduh-satu-penyedia": unduhSatuPenyedia,
  "/tendara/manajemen/unggah-penyedia": unggahPenyedia,
} satisfies SebagianPenangan;
