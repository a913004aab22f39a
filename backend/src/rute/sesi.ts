// Cashier sessions, the active user and the location heading.

import { NAMA_PRODUK } from "@tendara/contract";
import { ok, kosong, tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik } from "../milik";
import { verifikasiPin } from "../pin";
import { adminProduk } from "../rekaman/akun";
import { satuJadwal } from "../rekaman/jadwal";
import { pegawaiAkun } from "../rekaman/pegawai";
import { selesaikanSesi, tambahSesi } from "../rekaman/sesi";
import { niBaru } from "../sandi";

const verifikasi: Penangan<"/modul/tendara/verifikasi-pin-pengguna"> = async (m, k) => ok([await verifikasiPin(k, m)]);

const sesiMulai: Penangan<"/modul/tendara/unggah-sesi-mulai"> = async (m, k) => {
  const pengguna = await verifikasiPin(k, m);
  let niJadwal: string | null = null;
  if (m.tipe === "Kasir" && m["ni-jadwal"]) {
    if (!satuJadwal(k.db, m["ni-tempat-usaha"], m["ni-jadwal"])) return tolak("Jadwal tidak valid");
    niJadwal = m["ni-jadwal"];
  }
  const ni = niBaru(k.jam());
  tambahSesi(k.db, {
    ni, niTempat: m["ni-tempat-usaha"], niPengguna: pengguna.ni, tipe: m.tipe, perangkat: m.perangkat, niJadwal,
    mulai: m.mulai, uangTunaiMulai: m["uang-tunai"], catatan: m.catatan,
  });
  return ok([ni]);
};

const sesiSelesai: Penangan<"/modul/tendara/unggah-sesi-selesai"> = (m, k) => {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const selesai = selesaikanSesi(k.db, { ni: m.ni, niTempat: m["ni-tempat-usaha"], selesai: m.selesai, uangTunai: m["uang-tunai"], catatan: m.catatan });
  if (!selesai) return tolak("Sesi tidak ditemukan");
  return ok([{ ni: m.ni }]);
};

const unduhPengguna: Penangan<"/tendara/utama/unduh-pengguna"> = (m, k) => {
  if (m.tipe === "Admin") {
    if (m.ni !== k.niAkun) return kosong();
    const a = adminProduk(k.db, k.niAkun, NAMA_PRODUK);
    return a ? ok([{ ni: k.niAkun, "nama-pengguna": a.nama_pengguna, tipe: "Admin" }]) : kosong();
  }
  const p = pegawaiAkun(k.db, k.niAkun, m.ni);
  return p ? ok([{ ni: p.ni, "nama-pengguna": p.nama_pengguna, tipe: p.tipe }]) : kosong();
};

const namaDanDeskripsi: Penangan<"/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha"> = (ni, k) => {
  const t = tempatMilik(k, ni);
  return ok([{ nama: t.nama, deskripsi: t.deskripsi }]);
};

export const PENANGAN_SESI = {
  "/modul/tendara/verifikasi-pin-pengguna": verifikasi,
  "/modul/tendara/unggah-sesi-mulai": sesiMulai,
  "/modul/tendara/unggah-sesi-selesai": sesiSelesai,
  "/tendara/utama/unduh-pengguna": unduhPengguna,
  "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha": namaDanDeskripsi,
} satisfies SebagianPenangan;
