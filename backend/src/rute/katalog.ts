// Catalogue of a location: categories and variants (with sub items),
// products with their five relations, raw materials and suppliers.

import type { BahanBaku, EntriBahanBaku, EntriVarian, Penyedia, PermintaanUnduhSatu, Produk } from "@tendara/contract";
import { bacaJson, type Db } from "../db";
import { simpanGambar } from "../gambar";
import { ok, kosong, tolak, daftarAtauKosong, Tolak, type Konteks, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik } from "../milik";
import { niBaru } from "../sandi";
import { bacaSatuan, bulatkan } from "../satuan";
import { statusSah } from "./rujukan";

export type JenisGrup = "kategori" | "varian";
type TabelData = "produk" | "bahan_baku" | "penyedia" | "jadwal";

export interface BarisData<T> { ni: string; data: T; stok: number }

/** Rows of a JSON-data table for one location, oldest first. The table name never comes from input. */
export function semuaData<T>(db: Db, tabel: TabelData, niTempat: string): BarisData<T>[] {
  const stok = tabel === "produk" || tabel === "bahan_baku" ? "stok" : "0 AS stok";
  const baris = db.prepare(`SELECT ni, data, ${stok} FROM ${tabel} WHERE ni_tempat_usaha = ? ORDER BY dibuat, rowid`).all(niTempat) as
    { ni: string; data: string; stok: number }[];
  return baris.map((b) => ({ ni: b.ni, data: bacaJson<T>(b.data, {} as T), stok: bulatkan(b.stok) }));
}

export function satuData<T>(db: Db, tabel: TabelData, niTempat: string, ni: string): BarisData<T> | undefined {
  const stok = tabel === "produk" || tabel === "bahan_baku" ? "stok" : "0 AS stok";
  const b = db.prepare(`SELECT ni, data, ${stok} FROM ${tabel} WHERE ni = ? AND ni_tempat_usaha = ?`).get(ni, niTempat) as
    { ni: string; data: string; stok: number } | undefined;
  return b && { ni: b.ni, data: bacaJson<T>(b.data, {} as T), stok: bulatkan(b.stok) };
}

// ---- categories and variants ----

export interface Grup { ni: string; nama: string; sub: { ni: string; nama: string }[] }

export function semuaGrup(db: Db, niTempat: string, jenis: JenisGrup): Grup[] {
  const grup = db.prepare("SELECT ni, nama FROM grup WHERE ni_tempat_usaha = ? AND jenis = ? ORDER BY dibuat, rowid").all(niTempat, jenis) as
    { ni: string; nama: string }[];
  const sub = db.prepare("SELECT ni, nama FROM sub_grup WHERE ni_grup = ? ORDER BY urutan");
  return grup.map((g) => ({ ni: g.ni, nama: g.nama, sub: sub.all(g.ni) as { ni: string; nama: string }[] }));
}

const TEKS_GRUP = {
  kategori: { nama: "Nama kategori tidak boleh kosong", sub: "Nama sub kategori tidak boleh kosong", hilang: "Kategori produk tidak ditemukan" },
  varian: { nama: "Nama varian tidak boleh kosong", sub: "Nama sub varian tidak boleh kosong", hilang: "Varian tidak ditemukan" },
};

function unggahGrup(jenis: JenisGrup): Penangan<"/tendara/manajemen/unggah-kategori-produk" | "/tendara/manajemen/unggah-varian"> {
  return (m, k) => {
    tempatMilik(k, m["ni-tempat-usaha"]);
    const teks = TEKS_GRUP[jenis];
    if (m.nama.trim() === "") return tolak(teks.nama);
    if (jenis === "varian" && m.sub.length < 2) return tolak("Jumlah pilihan varian tidak boleh kurang dari 2");
    if (m.sub.some((s) => s.nama.trim() === "")) return tolak(teks.sub);

    const simpan = k.db.transaction(() => {
      let ni = m.ni;
      const sekarang = k.jam();
      if (ni) {
        const ada = k.db.prepare("SELECT 1 FROM grup WHERE ni = ? AND ni_tempat_usaha = ? AND jenis = ?").get(ni, m["ni-tempat-usaha"], jenis);
        if (!ada) throw new Tolak(teks.hilang);
        k.db.prepare("UPDATE grup SET nama = ? WHERE ni = ?").run(m.nama, ni);
      } else {
        ni = niBaru(sekarang);
        k.db.prepare("INSERT INTO grup (ni, ni_tempat_usaha, jenis, nama, dibuat) VALUES (?, ?, ?, ?, ?)").run(ni, m["ni-tempat-usaha"], jenis, m.nama, sekarang);
      }
      const tersimpan = new Set((k.db.prepare("SELECT ni FROM sub_grup WHERE ni_grup = ?").all(ni) as { ni: string }[]).map((s) => s.ni));
      const dihapus = new Set(m.dihapus.filter((d) => tersimpan.has(d)));
      const dikirim = new Set<string>();
      for (const s of m.sub) {
        if (s.ni === null || s.ni === "") continue;
        if (!tersimpan.has(s.ni) || dihapus.has(s.ni) || dikirim.has(s.ni)) throw new Tolak("Sub item tidak valid");
        dikirim.add(s.ni);
      }
      // Stored sub items neither sent nor removed stay, after the ones sent.
      const sisa = (k.db.prepare("SELECT ni FROM sub_grup WHERE ni_grup = ? ORDER BY urutan").all(ni) as { ni: string }[])
        .map((s) => s.ni).filter((s) => !dikirim.has(s) && !dihapus.has(s));
      for (const d of dihapus) k.db.prepare("DELETE FROM sub_grup WHERE ni = ?").run(d);
      let urutan = 0;
      for (const s of m.sub) {
        if (s.ni) k.db.prepare("UPDATE sub_grup SET nama = ?, urutan = ? WHERE ni = ?").run(s.nama, urutan++, s.ni);
        else k.db.prepare("INSERT INTO sub_grup (ni, ni_grup, nama, urutan) VALUES (?, ?, ?, ?)").run(niBaru(sekarang), ni, s.nama, urutan++);
      }
      for (const s of sisa) k.db.prepare("UPDATE sub_grup SET urutan = ? WHERE ni = ?").run(urutan++, s);
      if (dihapus.size) lepasRujukanSub(k.db, m["ni-tempat-usaha"], dihapus);
      return ni;
    });
    return ok([{ ni: simpan() }]);
  };
}

/** Products forget sub items that no longer exist. */
function lepasRujukanSub(db: Db, niTempat: string, hilang: Set<string>): void {
  for (const p of semuaData<Produk>(db, "produk", niTempat)) {
    const d = p.data;
    const baru = {
      ...d,
      "relasi-kategori-produk": d["relasi-kategori-produk"].filter((n) => !hilang.has(n)),
      "relasi-varian": d["relasi-varian"].filter((v) => !hilang.has(v.ni)),
      "relasi-varian-bahan-baku": d["relasi-varian-bahan-baku"].filter((v) => !hilang.has(v.ni)),
    };
    db.prepare("UPDATE produk SET data = ? WHERE ni = ?").run(JSON.stringify(baru), p.ni);
  }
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
  const bahan = new Map(semuaData<BahanBaku>(db, "bahan_baku", niTempat).map((b) => [b.ni, b.data]));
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
  const penyedia = new Set(semuaData(db, "penyedia", t).map((x) => x.ni));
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
  if (m.nama.trim().length < 3) return tolak("Nama tidak boleh kurang dari 3 karakter");
  if (m["harga-modal"] <= 0) return tolak("Harga modal tidak boleh kosong");
  if (m["harga-jual"] <= 0) return tolak("Harga jual tidak boleh kosong");
  if (!bacaSatuan(m.satuan)) return tolak("Satuan tidak boleh kosong");
  if (m["pembelian-minimum"] <= 0) return tolak("Pembelian minimum tidak boleh kosong");
  if (m.stok < 0) return tolak("Stok tidak boleh kurang dari 0");
  if (m["stok-minimum"] < 0) return tolak("Stok minimum tidak boleh kurang dari 0");
  if (m["target-penjualan-harian"] < 0) return tolak("Target penjualan harian tidak boleh kurang dari 0");
  if (!statusSah(m.tipe)) return tolak("Status produk tidak valid");
  periksaRelasiProduk(k.db, m);
  const simpan = k.db.transaction(() => {
    if (m.ni && !k.db.prepare("SELECT 1 FROM produk WHERE ni = ? AND ni_tempat_usaha = ?").get(m.ni, m["ni-tempat-usaha"])) {
      throw new Tolak("Produk tidak ditemukan");
    }
    const gambar = simpanGambar(k, m.gambar);
    const { ni: _ni, "ni-tempat-usaha": _t, stok: _s, ...sisa } = m;
    const data = JSON.stringify({
      ...sisa,
      "relasi-kategori-produk": [...new Set(m["relasi-kategori-produk"])],
      "relasi-penyedia": [...new Set(m["relasi-penyedia"])],
      gambar: gambar ? JSON.parse(gambar) : null,
    });
    if (m.ni) {
      k.db.prepare("UPDATE produk SET data = ?, stok = ? WHERE ni = ?").run(data, m.stok, m.ni);
      return m.ni;
    }
    const ni = niBaru(k.jam());
    k.db.prepare("INSERT INTO produk (ni, ni_tempat_usaha, data, stok, dibuat) VALUES (?, ?, ?, ?, ?)").run(ni, m["ni-tempat-usaha"], data, m.stok, k.jam());
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhProduk: Penangan<"/tendara/manajemen/unduh-produk"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaData<Produk>(k.db, "produk", niTempat).map((p) => ({ ni: p.ni, nama: p.data.nama, gambar: p.data.gambar ?? null })));
};

/** What a data column holds: the record without the fields kept in columns of their own. */
type Tersimpan<T> = Omit<T, "ni" | "ni-tempat-usaha" | "stok">;

/** One stored record with its identifiers put back, if the location has it. */
function satuRekaman<T>(k: Konteks, tabel: TabelData, m: PermintaanUnduhSatu) {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const b = satuData<Tersimpan<T>>(k.db, tabel, m["ni-tempat-usaha"], m.ni);
  return b && { rekaman: { ...b.data, ni: b.ni, "ni-tempat-usaha": m["ni-tempat-usaha"] }, stok: b.stok };
}

const unduhSatuProduk: Penangan<"/tendara/manajemen/unduh-satu-produk"> = (m, k) => {
  const p = satuRekaman<Produk>(k, "produk", m);
  return p ? ok([{ ...p.rekaman, stok: p.stok }]) : kosong();
};

// ---- raw materials and suppliers ----

function periksaPenyediaAda(db: Db, niTempat: string, daftar: string[]): void {
  const ada = new Set(semuaData(db, "penyedia", niTempat).map((x) => x.ni));
  if (daftar.some((n) => !ada.has(n))) throw new Tolak("Penyedia tidak valid");
}

function dipakaiProduk(db: Db, niTempat: string, niBahan: string): boolean {
  return semuaData<Produk>(db, "produk", niTempat).some((p) =>
    p.data["relasi-bahan-baku"].some((e) => e.ni === niBahan) ||
    p.data["relasi-varian-bahan-baku"].some((v) => v["relasi-bahan-baku"].some((e) => e.ni === niBahan)));
}

const unggahBahanBaku: Penangan<"/tendara/manajemen/unggah-bahan-baku"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  if (m.nama.trim().length < 3) return tolak("Nama tidak boleh kurang dari 3 karakter");
  if (m.harga <= 0) return tolak("Harga tidak boleh kosong");
  const satuan = bacaSatuan(m.satuan);
  if (!satuan) return tolak("Satuan tidak boleh kosong");
  if (m.stok < 0) return tolak("Stok tidak boleh kurang dari 0");
  if (m["stok-minimum"] < 0) return tolak("Stok minimum tidak boleh kurang dari 0");
  if (!statusSah(m.tipe)) return tolak("Status bahan baku tidak valid");
  periksaPenyediaAda(k.db, t, m["relasi-penyedia"]);
  const simpan = k.db.transaction(() => {
    const { ni: _ni, "ni-tempat-usaha": _t, stok: _s, ...sisa } = m;
    const data = JSON.stringify({ ...sisa, "relasi-penyedia": [...new Set(m["relasi-penyedia"])] });
    if (m.ni) {
      const lama = satuData<BahanBaku>(k.db, "bahan_baku", t, m.ni);
      if (!lama) throw new Tolak("Bahan baku tidak ditemukan");
      if (bacaSatuan(lama.data.satuan)?.jenis !== satuan.jenis && dipakaiProduk(k.db, t, m.ni)) {
        throw new Tolak("Jenis satuan bahan baku tidak dapat diubah karena dipakai produk");
      }
      k.db.prepare("UPDATE bahan_baku SET data = ?, stok = ? WHERE ni = ?").run(data, m.stok, m.ni);
      return m.ni;
    }
    const ni = niBaru(k.jam());
    k.db.prepare("INSERT INTO bahan_baku (ni, ni_tempat_usaha, data, stok, dibuat) VALUES (?, ?, ?, ?, ?)").run(ni, t, data, m.stok, k.jam());
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhSatuBahanBaku: Penangan<"/tendara/manajemen/unduh-satu-bahan-baku"> = (m, k) => {
  const b = satuRekaman<BahanBaku>(k, "bahan_baku", m);
  return b ? ok([{ ...b.rekaman, stok: b.stok }]) : kosong();
};

const unduhBahanBaku: Penangan<"/tendara/manajemen/unduh-bahan-baku"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaData<BahanBaku>(k.db, "bahan_baku", niTempat).map((b) => ({ ni: b.ni, nama: b.data.nama, satuan: b.data.satuan })));
};

const unggahPenyedia: Penangan<"/tendara/manajemen/unggah-penyedia"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  if (m.nama.trim() === "") return tolak("Nama tidak boleh kosong");
  if (!statusSah(m.tipe, true)) return tolak("Status penyedia tidak valid");
  const { ni: _ni, "ni-tempat-usaha": _t, ...sisa } = m;
  const data = JSON.stringify(sisa);
  if (m.ni) {
    const r = k.db.prepare("UPDATE penyedia SET data = ? WHERE ni = ? AND ni_tempat_usaha = ?").run(data, m.ni, t);
    if (r.changes === 0) return tolak("Penyedia tidak ditemukan");
    return ok([{ ni: m.ni }]);
  }
  const ni = niBaru(k.jam());
  k.db.prepare("INSERT INTO penyedia (ni, ni_tempat_usaha, data, dibuat) VALUES (?, ?, ?, ?)").run(ni, t, data, k.jam());
  return ok([{ ni }]);
};

const unduhPenyedia: Penangan<"/tendara/manajemen/unduh-penyedia"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaData<Penyedia>(k.db, "penyedia", niTempat).map((p) => ({ ni: p.ni, nama: p.data.nama })));
};

const unduhSatuPenyedia: Penangan<"/tendara/manajemen/unduh-satu-penyedia"> = (m, k) => {
  const p = satuRekaman<Penyedia>(k, "penyedia", m);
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
