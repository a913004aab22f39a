// Business locations, the region hierarchy and ready-made template locations.

import type { TempatUsaha } from "@tendara/contract";
import type { Db } from "../db";
import { bacaGambar, simpanGambar } from "../gambar";
import { ok, kosong, tolak, daftarAtauKosong, type Penangan, type SebagianPenangan } from "../konteks";
import { akunSendiri, tempatMilik, type BarisTempat } from "../milik";
import { niBaru } from "../sandi";
import { isiKatalogContoh, WILAYAH_TEMPLAT } from "../seed/katalog";
import { statusSah } from "./rujukan";

interface BarisWilayah { ni: string; ni_induk: string | null; nama: string; tingkat: number; zona_menit: number | null; kode_pos: string | null }

function wilayah(db: Db, ni: string): BarisWilayah | undefined {
  return db.prepare("SELECT * FROM wilayah WHERE ni = ?").get(ni) as BarisWilayah | undefined;
}

/** The chain from a village up to its province. */
function rantaiWilayah(db: Db, niDesa: string): BarisWilayah[] {
  const rantai: BarisWilayah[] = [];
  let w = wilayah(db, niDesa);
  while (w && rantai.length < 6) {
    rantai.unshift(w);
    w = w.ni_induk ? wilayah(db, w.ni_induk) : undefined;
  }
  return rantai;
}

export function zonaWilayah(db: Db, niDesa: string): number {
  const rantai = rantaiWilayah(db, niDesa);
  for (let i = rantai.length - 1; i >= 0; i--) if (rantai[i].zona_menit !== null) return rantai[i].zona_menit as number;
  return 420;
}

function ringkas(t: BarisTempat) {
  return { ni: t.ni, nama: t.nama, gambar: bacaGambar(t.gambar) };
}

const unduhDaftar: Penangan<"/tendara/manajemen/unduh-tempat-usaha"> = (niAkun, k) => {
  akunSendiri(k, niAkun);
  const baris = k.db.prepare("SELECT * FROM tempat_usaha WHERE ni_akun = ? ORDER BY dibuat, ni").all(k.niAkun) as BarisTempat[];
  return daftarAtauKosong(baris.map(ringkas));
};

const unduhSatu: Penangan<"/tendara/manajemen/unduh-satu-tempat-usaha"> = (m, k) => {
  akunSendiri(k, m["ni-akun"]);
  const t = k.db.prepare("SELECT * FROM tempat_usaha WHERE ni = ? AND ni_akun = ?").get(m.ni, k.niAkun) as BarisTempat | undefined;
  if (!t) return kosong();
  const rantai = rantaiWilayah(k.db, t.ni_wilayah);
  const niTingkat = (tingkat: number) => rantai.find((w) => w.tingkat === tingkat)?.ni ?? "";
  const rekaman: TempatUsaha = {
    ni: t.ni,
    "ni-akun": t.ni_akun,
    "ni-wilayah": t.ni_wilayah,
    nama: t.nama,
    deskripsi: t.deskripsi,
    "alamat-surel": t.alamat_surel,
    "nomor-telepon": t.nomor_telepon,
    "detail-alamat": t.detail_alamat,
    gambar: bacaGambar(t.gambar),
    tipe: t.tipe,
    "ni-provinsi": niTingkat(1),
    "ni-kabupaten-atau-kota": niTingkat(2),
    "ni-kecamatan": niTingkat(3),
  };
  const kodePos = rantai.at(-1)?.kode_pos;
  if (kodePos) rekaman["kode-pos"] = kodePos;
  return ok([rekaman]);
};

const unggah: Penangan<"/tendara/manajemen/unggah-tempat-usaha"> = (m, k) => {
  akunSendiri(k, m["ni-akun"]);
  const nama = m.nama.trim();
  if (nama.length < 3) return tolak("Nama tempat usaha minimum 3 karakter");
  if (m["alamat-surel"].trim() === "") return tolak("Alamat surel tidak boleh kosong");
  const desa = wilayah(k.db, m["ni-wilayah"]);
  if (!desa || desa.tingkat !== 4) return tolak("Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)");
  if (!statusSah(m.tipe)) return tolak("Status tempat usaha tidak valid");
  if (m.ni) tempatMilik(k, m.ni);
  const simpan = k.db.transaction(() => {
    const gambar = simpanGambar(k, m.gambar);
    const zona = zonaWilayah(k.db, desa.ni);
    const nilai = [desa.ni, nama, m.deskripsi, m["alamat-surel"].trim(), m["nomor-telepon"], m["detail-alamat"], gambar, m.tipe, zona];
    if (m.ni) {
      k.db.prepare(`UPDATE tempat_usaha SET ni_wilayah = ?, nama = ?, deskripsi = ?, alamat_surel = ?, nomor_telepon = ?,
        detail_alamat = ?, gambar = ?, tipe = ?, zona_menit = ? WHERE ni = ? AND ni_akun = ?`).run(...nilai, m.ni, k.niAkun);
      return m.ni;
    }
    const ni = niBaru(k.jam());
    k.db.prepare(`INSERT INTO tempat_usaha (ni_wilayah, nama, deskripsi, alamat_surel, nomor_telepon, detail_alamat, gambar, tipe,
      zona_menit, ni, ni_akun, dibuat) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`).run(...nilai, ni, k.niAkun, k.jam());
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhWilayah: Penangan<"/tendara/manajemen/unduh-wilayah"> = (niInduk, k) => {
  const anak = k.db.prepare("SELECT ni, nama FROM wilayah WHERE ni_induk = ? ORDER BY urutan").all(niInduk) as { ni: string; nama: string }[];
  return daftarAtauKosong(anak);
};

const buatTemplat: Penangan<"/modul/tendara/buat-templat-tempat-usaha"> = (niAkun, k) => {
  akunSendiri(k, niAkun);
  const akun = k.db.prepare("SELECT alamat_surel FROM akun WHERE ni = ?").get(k.niAkun) as { alamat_surel: string };
  const ni = k.db.transaction(() => {
    const ni = niBaru(k.jam());
    k.db.prepare(`INSERT INTO tempat_usaha (ni, ni_akun, ni_wilayah, nama, deskripsi, alamat_surel, nomor_telepon, detail_alamat,
      gambar, tipe, zona_menit, dibuat) VALUES (?, ?, ?, ?, ?, ?, '', ?, NULL, 'Aktif', ?, ?)`)
      .run(ni, k.niAkun, WILAYAH_TEMPLAT, "Toko Contoh", "Tempat usaha contoh yang siap dipakai untuk mencoba kasir.",
        akun.alamat_surel, "Jl. Contoh No. 1", zonaWilayah(k.db, WILAYAH_TEMPLAT), k.jam());
    isiKatalogContoh(k.db, ni, k.jam());
    return ni;
  })();
  return ok([ringkas(tempatMilik(k, ni))]);
};

export const PENANGAN_TEMPAT_USAHA = {
  "/tendara/manajemen/unduh-tempat-usaha": unduhDaftar,
  "/tendara/manajemen/unduh-satu-tempat-usaha": unduhSatu,
  "/tendara/manajemen/unggah-tempat-usaha": unggah,
  "/tendara/manajemen/unduh-wilayah": unduhWilayah,
  "/modul/tendara/buat-templat-tempat-usaha": buatTemplat,
} satisfies SebagianPenangan;
