// Signing the account in, remembering the credentials, and the web sign-in's addresses.
import { NAMA_PRODUK } from "@tendara/contract";
import { pesanGagal } from "../dasar/pesan";
import { ambilKataSandi, hapusKataSandi, simpanKataSandi } from "../layanan/rahasia";
import { ALAMAT_MASUK_AKUN, bacaPenyimpanan, hapusPenyimpanan, permintaan, tulisPenyimpanan, type HasilPermintaan } from "../penyimpanan";

export const JALUR_MASUK_WEB = "/tendara/masuk";

export type HasilMasuk = { ni: string } | { pesan: string };

/** The sign-in reply as the screen uses it: the account's `ni`, or the message to show. */
export function petakanBalasanMasuk(hasil: HasilPermintaan<typeof ALAMAT_MASUK_AKUN>): HasilMasuk {
  if (hasil === null) return { pesan: "Akun tidak ditemukan" };
  const pesan = pesanGagal(hasil);
  if (pesan !== null) return { pesan };
  const akun: unknown = Array.isArray(hasil) ? hasil[0] : undefined;
  if (akun && typeof akun === "object" && typeof (akun as { ni?: unknown }).ni === "string") return { ni: (akun as { ni: string }).ni };
  // A success that names no account cannot be used.
  return { pesan: pesanGagal("G")! };
}

/** Signs in with a name and password, or with a web sign-in key (name and password "_" then). */
export async function masukAkun(nama: string, sandi: string, kunci: string | null): Promise<HasilMasuk> {
  return petakanBalasanMasuk(
    await permintaan({
      alamat: ALAMAT_MASUK_AKUN,
      muatan: { layanan: NAMA_PRODUK, "nama-akun-atau-alamat-surel": nama, "kata-sandi": sandi, "kunci-masuk": kunci },
    }),
  );
}

export function simpanAkun(ni: string): Promise<void> {
  return tulisPenyimpanan([{ kunci: "Ni", nilai: ni }]);
}

async function coba<T>(p: Promise<T>): Promise<T | undefined> {
  try {
    return await p;
  } catch {
    return undefined;
  }
}

/** The remembered name from the settings and its password from the keyring ("" where there is none). */
export async function kredensialTersimpan(): Promise<{ nama: string; sandi: string }> {
  const nama = await bacaPenyimpanan({ kunci: "NamaAkunAtauAlamatSurel" });
  // Without a keyring the password is simply not remembered.
  const sandi = nama === "" ? "" : ((await coba(ambilKataSandi(nama))) ?? "");
  return { nama, sandi };
}

/**
 * After a successful form sign-in: remember the name (settings) and the password (keyring), or
 * forget both. `namaLama` is the name remembered before, whose password goes when the name changes.
 */
export async function ingatKredensial(ingat: boolean, namaLama: string, nama: string, sandi: string): Promise<void> {
  if (ingat) {
    await tulisPenyimpanan([{ kunci: "NamaAkunAtauAlamatSurel", nilai: nama }]);
    if (namaLama !== "" && namaLama !== nama) await coba(hapusKataSandi(namaLama));
    if (nama !== "") await coba(simpanKataSandi(nama, sandi));
  } else {
    await hapusPenyimpanan({ kunci: ["NamaAkunAtauAlamatSurel"] });
    for (const akun of new Set([namaLama, nama])) if (akun !== "") await coba(hapusKataSandi(akun));
  }
}

/** The web sign-in page with the address the website hands the key back to. */
export function alamatMasukWeb(hostMasukWeb: string, domain: string): string {
  const kembali = `tendara://${domain}${JALUR_MASUK_WEB}?km=`;
  return `${hostMasukWeb}/pendaftaran?td=${encodeURIComponent(kembali)}`;
}

/** The website's password-reset page. */
export function alamatAturUlangKataSandi(situsWeb: string): string {
  return `${situsWeb}/atur-ulang-kata-sandi`;
}

/** The sign-in key of a deep link, or null when the link is not a web sign-in. */
export function kunciDariTautan(url: string | undefined): string | null {
  if (!url) return null;
  let u: URL;
  try {
    u = new URL(url);
  } catch {
    return null;
  }
  if (u.pathname !== JALUR_MASUK_WEB) return null;
  return u.searchParams.get("km");
}
