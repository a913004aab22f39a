// Business locations, the region hierarchy and ready-made template locations.

import { pesanIsianTempatUsaha, type TempatUsaha } from "@tendara/contract";
import { statusSah } from "../daftar-tetap";
import type { Db } from "../db";
import { bacaGambar, simpanGambar } from "../gambar";
import { ok, kosong, tolak, daftarAtauKosong, type Penangan, type SebagianPenangan } from "../konteks";
import { akunSendiri, tempatMilik } from "../milik";
import { akunDariNi } from "../rekaman/akun";
import { semuaTempat, tambahTempat, tempatAkun, ubahTempat, type BarisTempat } from "../rekaman/tempat-usaha";
import { anakWilayah, wilayah, type BarisWilayah } from "../rekaman/wilayah";
import { niBaru } from "../sandi";
import { isiKatalogContoh, WILAYAH_TEMPLAT } from "../seed/katalog";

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
  const baris = semuaTempat(k.db, k.niAkun, "dibuat, ni");
  return daftarAtauKosong(baris.map(ringkas));
};

const unduhSatu: Penangan<"/tendara/manajemen/unduh-satu-tempat-usaha"> = (m, k) => {
  akunSendiri(k, m["ni-akun"]);
  const t = tempatAkun(k.db, k.niAkun, m.ni);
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
  const salah = pesanIsianTempatUsaha({ nama, "alamat-surel": m["alamat-surel"].trim() });
  if (salah !== null) return tolak(salah);
  const desa = wilayah(k.db, m["ni-wilayah"]);
  if (!desa || desa.tingkat !== 4) return tolak("Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)");
  if (!statusSah(m.tipe)) return tolak("Status tempat usaha tidak valid");
  if (m.ni) tempatMilik(k, m.ni);
  const simpan = k.db.transaction(() => {
    const gambar = simpanGambar(k, m.gambar);
    const zona = zonaWilayah(k.db, desa.ni);
    const isi = {
      ni_wilayah: desa.ni, nama, deskripsi: m.deskripsi, alamat_surel: m["alamat-surel"].trim(), nomor_telepon: m["nomor-telepon"],
      detail_alamat: m["detail-alamat"], gambar, tipe: m.tipe, zona_menit: zona,
    };
    if (m.ni) {
      ubahTempat(k.db, k.niAkun, m.ni, isi);
      return m.ni;
    }
    const ni = niBaru(k.jam());
    tambahTempat(k.db, { ...isi, ni, ni_akun: k.niAkun, dibuat: k.jam() });
    return ni;
  });
  return ok([{ ni: simpan() }]);
};

const unduhWilayah: Penangan<"/tendara/manajemen/unduh-wilayah"> = (niInduk, k) => {
  return daftarAtauKosong(anakWilayah(k.db, niInduk));
};

const buatTemplat: Penangan<"/modul/tendara/buat-templat-tempat-usaha"> = (niAkun, k) => {
  akunSendiri(k, niAkun);
  const akun = akunDariNi(k.db, k.niAkun)!;
  const ni = k.db.transaction(() => {
    const ni = niBaru(k.jam());
    tambahTempat(k.db, {
      ni, ni_akun: k.niAkun, ni_wilayah: WILAYAH_TEMPLAT, nama: "Toko Contoh", deskripsi: "Tempat usaha contoh yang siap dipakai untuk mencoba kasir.",
      alamat_surel: akun.alamat_surel, nomor_telepon: "", detail_alamat: "Jl. Contoh No. 1", gambar: null, tipe: "Aktif",
      zona_menit: zonaWilayah(k.db, WILAYAH_TEMPLAT), dibuat: k.jam(),
    });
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
