// Employees (with hashed PINs) and their work schedules.

import { HARI, type Jadwal } from "@tendara/contract";
import { TIPE_PENGGUNA } from "../daftar-tetap";
import { ok, kosong, tolak, daftarAtauKosong, type Penangan, type SebagianPenangan } from "../konteks";
import { tempatMilik } from "../milik";
import { periksaPinBaru } from "../pin";
import { satuJadwal, semuaJadwal, tambahJadwal, ubahJadwal } from "../rekaman/jadwal";
import { semuaPegawai, tambahPegawai, ubahPegawai } from "../rekaman/pegawai";
import { hashSandi, niBaru } from "../sandi";

const unduhPegawai: Penangan<"/tendara/manajemen/unduh-pegawai"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaPegawai(k.db, niTempat).map((p) => ({ ni: p.ni, "nama-pengguna": p.nama_pengguna })));
};

const unduhSatuPegawai: Penangan<"/tendara/manajemen/unduh-satu-pegawai"> = (m, k) => {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const p = semuaPegawai(k.db, m["ni-tempat-usaha"]).find((x) => x.ni === m.ni);
  if (!p) return kosong();
  return ok([{ ni: p.ni, "nama-pengguna": p.nama_pengguna, "alamat-surel": p.alamat_surel, "nomor-telepon": p.nomor_telepon, tipe: p.tipe }]);
};

const unggahPegawai: Penangan<"/tendara/manajemen/unggah-pegawai"> = async (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  if (m.tipe.trim() === "") return tolak("Posisi pegawai belum ditentukan");
  if (!TIPE_PENGGUNA.includes(m.tipe)) return tolak("Posisi pegawai tidak valid");
  const nama = m["nama-pengguna"].trim();
  if (nama === "") return tolak("Nama tidak boleh kosong");
  if (m["alamat-surel"].trim() === "") return tolak("Alamat surel tidak boleh kosong");
  const pinHash = await hashSandi(periksaPinBaru(m.pin));
  const isi = { namaPengguna: nama, alamatSurel: m["alamat-surel"].trim(), nomorTelepon: m["nomor-telepon"], pinHash, tipe: m.tipe };
  if (m.ni) {
    if (!ubahPegawai(k.db, { ...isi, ni: m.ni, niTempat: t })) return tolak("Pegawai tidak ditemukan");
    return ok([{ ni: m.ni }]);
  }
  const ni = niBaru(k.jam());
  tambahPegawai(k.db, { ...isi, ni, niTempat: t, dibuat: k.jam() });
  return ok([{ ni }]);
};

function rekamanJadwal(ni: string, niTempat: string, d: Omit<Jadwal, "ni" | "ni-tempat-usaha">): Jadwal {
  return { ni, "ni-tempat-usaha": niTempat, ...d };
}

const unduhJadwal: Penangan<"/tendara/manajemen/unduh-jadwal"> = (niTempat, k) => {
  tempatMilik(k, niTempat);
  return daftarAtauKosong(semuaJadwal(k.db, niTempat).map((j) => rekamanJadwal(j.ni, niTempat, j.data)));
};

const unduhSatuJadwal: Penangan<"/tendara/manajemen/unduh-satu-jadwal"> = (m, k) => {
  tempatMilik(k, m["ni-tempat-usaha"]);
  const j = satuJadwal(k.db, m["ni-tempat-usaha"], m.ni);
  return j ? ok([rekamanJadwal(j.ni, m["ni-tempat-usaha"], j.data)]) : kosong();
};

const unggahJadwal: Penangan<"/tendara/manajemen/unggah-jadwal"> = (m, k) => {
  const t = m["ni-tempat-usaha"];
  tempatMilik(k, t);
  if (m.nama.trim() === "") return tolak("Nama jadwal tidak boleh kosong");
  if (m.mulai <= 0) return tolak("Tanggal mulai tidak boleh kosong");
  if (m.tipe === "Mingguan" && !(m.mingguan && HARI.some((h) => m.mingguan![h]))) return tolak("Harap pilih minimum satu hari");
  if (m.tipe === "Pola" && !(m.pola && m.pola.kerja > 0 && m.pola.libur > 0)) return tolak("Hari kerja dan libur tidak valid");
  if (m.kadaluwarsa !== 0 && m.kadaluwarsa < m.mulai) return tolak("Tanggal selesai tidak boleh sebelum tanggal mulai");
  const pegawai = new Set(semuaPegawai(k.db, t).map((p) => p.ni));
  if (m["relasi-pegawai"].some((p) => !pegawai.has(p))) return tolak("Pegawai tidak valid");
  const { ni: _ni, "ni-tempat-usaha": _t, ...sisa } = m;
  const data = { ...sisa, "relasi-pegawai": [...new Set(m["relasi-pegawai"])] };
  if (m.ni) {
    if (!ubahJadwal(k.db, { ni: m.ni, niTempat: t, data })) return tolak("Jadwal tidak ditemukan");
    return ok([{ ni: m.ni }]);
  }
  const ni = niBaru(k.jam());
  tambahJadwal(k.db, { ni, niTempat: t, data, dibuat: k.jam() });
  return ok([{ ni }]);
};

export const PENANGAN_PEGAWAI = {
  "/tendara/manajemen/unduh-pegawai": unduhPegawai,
  "/tendara/manajemen/unduh-satu-pegawai": unduhSatuPegawai,
  "/tendara/manajemen/unggah-pegawai": unggahPegawai,
  "/tendara/manajemen/unduh-jadwal": unduhJadwal,
  "/tendara/manajemen/unduh-satu-jadwal": unduhSatuJadwal,
  "/tendara/manajemen/unggah-jadwal": unggahJadwal,
} satisfies SebagianPenangan;
