// Cashier sessions, the active user and the location heading.

import { NAMA_PRODUK } from "@tendara/contract";
import { ok, kosong, tolak, Tolak, type Konteks, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik } from "../milik";
import { niBaru } from "../sandi";
import { verifikasiPin } from "./pin";

/** An open session of this location, or a refusal. */
export function sesiTerbuka(k: Konteks, niSesi: string, niTempat: string): { ni: string; ni_pengguna: string; tipe: string } {
  const s = k.db.prepare("SELECT ni, ni_pengguna, tipe FROM sesi WHERE ni = ? AND ni_tempat_usaha = ? AND selesai IS NULL").get(niSesi, niTempat) as
    | { ni: string; ni_pengguna: string; tipe: string } | undefined;
  if (!s) throw new Tolak("Sesi tidak valid");
  return s;
}

const verifikasi: Penangan<"/modul/tendara/verifikasi-pin-pengguna"> = async (m, k) => ok([await verifikasiPin(k, m)]);

const sesiMulai: Penangan<"/modul/tendara/unggah-sesi-mulai"> = async (m, k) => {
  const pengguna = await verifikasiPin(k, m);
  let niJadwal: string | null = null;
  if (m.tipe === "Kasir" && m["ni-jadwal"]) {
    const j = k.db.prepare("SELECT ni FROM jadwal WHERE ni = ? AND ni_tempat_usaha = ?").get(m["ni-jadwal"], m["ni-tempat-usaha"]);
    if (!j) return tolak("Jadwal tidak valid");
    niJadwal = m["ni-jadwal"];
  }
  const ni = niBaru(k.jam());
  k.db.prepare(`INSERT INTO sesi (ni, ni_tempat_usaha, ni_pengguna, tipe, perangkat, ni_jadwal, mulai, uang_tunai_mulai, catatan)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`)
    .run(ni, m["ni-tempat-usaha"], pengguna.ni, m.tipe, m.perangkat, niJadwal, m.mulai, m["uang-tunai"], m.catatan);
  return ok([ni]);
};

const sesiSelesai: Penangan<"/modul/tendara/unggah-sesi-selesai"> = (m, k) => {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const hasil = k.db.prepare("UPDATE sesi SET selesai = ?, uang_tunai_selesai = ?, catatan = ? WHERE ni = ? AND ni_tempat_usaha = ? AND selesai IS NULL")
    .run(m.selesai, m["uang-tunai"], m.catatan, m.ni, m["ni-tempat-usaha"]);
  if (hasil.changes === 0) return tolak("Sesi tidak ditemukan");
  return ok([{ ni: m.ni }]);
};

const unduhPengguna: Penangan<"/tendara/utama/unduh-pengguna"> = (m, k) => {
  if (m.tipe === "Admin") {
    if (m.ni !== k.niAkun) return kosong();
    const a = k.db.prepare("SELECT nama_pengguna FROM admin_produk WHERE ni_akun = ? AND produk = ?").get(k.niAkun, NAMA_PRODUK) as
      | { nama_pengguna: string } | undefined;
    return a ? ok([{ ni: k.niAkun, "nama-pengguna": a.nama_pengguna, tipe: "Admin" }]) : kosong();
  }
  const p = k.db.prepare(`SELECT p.ni, p.nama_pengguna, p.tipe FROM pegawai p JOIN tempat_usaha t ON t.ni = p.ni_tempat_usaha
    WHERE p.ni = ? AND t.ni_akun = ?`).get(m.ni, k.niAkun) as { ni: string; nama_pengguna: string; tipe: string } | undefined;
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
