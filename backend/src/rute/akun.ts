// Accounts: sign-in (password or one-time web key), sign-out, the login
// cookies, and the product administrator with its hashed PIN.

import { NAMA_PRODUK } from "@tendara/contract";
import { ok, kosong, tolak, Tolak, type Penangan, type SebagianPenangan } from "../konteks";
import { ATRIBUT_KUKI, bacaKuki, kukiKedaluwarsa, periksaKredensial } from "../login";
import { akunSendiri } from "../milik";
import { catatGagal, cekTerkunci, hapusCatatan, periksaPinBaru } from "../pin";
import { adminProduk, akunDariNi, ambilKunciMasuk, hapusLogin, simpanAdminProduk, tambahLogin, type BarisAkun } from "../rekaman/akun";
import { hashSandi, sha256, tokenAcak } from "../sandi";

const masukAkun: Penangan<"/modul/akun/masuk-akun"> = async (m, k) => {
  if (m.layanan.toLowerCase() !== NAMA_PRODUK.toLowerCase()) return tolak("Layanan tidak dikenal");
  const sekarang = k.jam();
  let akun: BarisAkun | undefined;
  if (m["kunci-masuk"] !== null) {
    // One-time: the key is spent whatever happens next.
    const kunci = ambilKunciMasuk(k.db, sha256(m["kunci-masuk"]));
    if (!kunci || kunci.kadaluwarsa <= sekarang) return tolak("Kunci masuk tidak valid atau sudah kedaluwarsa");
    akun = akunDariNi(k.db, kunci.ni_akun);
    if (!akun) return kosong();
  } else {
    const hasil = await periksaKredensial(k.db, m["nama-akun-atau-alamat-surel"], m["kata-sandi"]);
    if (!hasil.ok && hasil.niAkun === null) return kosong();
    const kunciCatatan = `masuk|${hasil.ok ? hasil.akun.ni : hasil.niAkun}`;
    cekTerkunci(k, kunciCatatan, "masuk");
    if (!hasil.ok) {
      catatGagal(k, kunciCatatan, k.setelan.batasGagalMasuk, "masuk");
      return tolak("Kata sandi salah");
    }
    hapusCatatan(k, kunciCatatan);
    akun = hasil.akun;
  }
  const koak = tokenAcak();
  const kots = tokenAcak();
  const masa = k.setelan.masaLoginDetik;
  tambahLogin(k.db, { hashKoak: sha256(koak), hashKots: sha256(kots), niAkun: akun.ni, kadaluwarsa: sekarang + masa * 1000 }, sekarang);
  return {
    ...ok([{ ni: akun.ni, "nama-akun": akun.nama_akun, "alamat-surel": akun.alamat_surel }]),
    kuki: [`_koak=${koak}; Max-Age=${masa}; ${ATRIBUT_KUKI}`, `_kots=${kots}; Max-Age=${masa}; ${ATRIBUT_KUKI}`],
  };
};

// 200 rather than 204: the relay drops a 204's headers, and with them the
// expired cookies, which would leave the login on the client's disk.
const keluarAkun: Penangan<"/modul/akun/keluar-akun"> = (_m, k) => {
  const koak = bacaKuki(k.kuki).get("_koak");
  if (koak) hapusLogin(k.db, sha256(koak));
  return { ...ok(null), kuki: kukiKedaluwarsa() };
};

const cekAdminProduk: Penangan<"/modul/akun/cek-admin-produk"> = (m, k) => {
  akunSendiri(k, m.ni);
  const baris = adminProduk(k.db, k.niAkun, m["admin-produk"]);
  return baris ? ok([{ "nama-pengguna": baris.nama_pengguna }]) : kosong();
};

const unggahAdminProduk: Penangan<"/modul/akun/unggah-admin-produk-terbaru"> = async (m, k) => {
  akunSendiri(k, m.ni);
  const nama = m["nama-pengguna"].trim();
  if (!nama) return tolak("Nama pengguna tidak boleh kosong");
  if (m["admin-produk"].trim() === "") throw new Tolak("Produk tidak valid");
  const pinHash = await hashSandi(periksaPinBaru(m.pin));
  simpanAdminProduk(k.db, { niAkun: k.niAkun, produk: m["admin-produk"], namaPengguna: nama, pinHash });
  return ok([{ ni: k.niAkun, "nama-pengguna": nama }]);
};

export const PENANGAN_AKUN = {
  "/modul/akun/masuk-akun": masukAkun,
  "/modul/akun/keluar-akun": keluarAkun,
  "/modul/akun/cek-admin-produk": cekAdminProduk,
  "/modul/akun/unggah-admin-produk-terbaru": unggahAdminProduk,
} satisfies SebagianPenangan;
