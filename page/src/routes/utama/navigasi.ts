// The main screen's navigation: which menu entries a user type sees, how the menu follows the
// position, the header's title, and the tour markers of the entries.

import {
  PEMISAH,
  POSISI_AKHIRI_SESI,
  POSISI_KELUARKAN_AKUN,
  TABEL_NAVIGASI,
  type PosisiKeluar,
} from "../../dasar/posisi";

export { POSISI_AWAL } from "../../dasar/posisi";

export interface EntriMenu {
  nama: string;
  /** The group's options; absent for an entry that is a position by itself. */
  opsi?: readonly string[];
  /** Drawn in red after a divider. */
  keluar?: boolean;
}

/**
 * The menu of a user type. Any type other than `Admin` gets the cashier's entries: a type the
 * program does not know must not open the back office.
 */
export function daftarMenu(tipePengguna: string, denganAnalisis: boolean): EntriMenu[] {
  const admin = tipePengguna === "Admin";
  const tabel: readonly (EntriMenu & { admin: boolean; kasir: boolean })[] = TABEL_NAVIGASI;
  return tabel.filter((b) => (admin ? b.admin : b.kasir)).map(({ nama, opsi, keluar }) => ({
    nama,
    ...(opsi ? { opsi: denganAnalisis ? opsi : opsi.filter((o) => o !== "Analisis") } : {}),
    ...(keluar ? { keluar } : {}),
  }));
}

/** "Analisis" is offered only while the backend is not on the maker's production domain. */
export function analisisTersedia(asalBackend: string, domainProduksi: string): boolean {
  let host: string;
  try {
    host = new URL(asalBackend).hostname.toLowerCase();
  } catch {
    return true;
  }
  const domain = domainProduksi.trim().toLowerCase().replace(/^\.+|\.+$/g, "");
  if (domain === "") return true;
  return !(host === domain || host.endsWith("." + domain));
}

/** The group part of a position ("" when it has no bar). */
export function grupDari(posisi: string): string {
  const i = posisi.indexOf(PEMISAH);
  return i < 0 ? "" : posisi.slice(0, i);
}

/** The header's title: the part after the last bar, or the whole position. */
export function judulPosisi(posisi: string): string {
  return posisi.slice(posisi.lastIndexOf(PEMISAH) + 1);
}

export function gabungPosisi(grup: string, opsi: string): string {
  return grup + PEMISAH + opsi;
}

/** After a click on a group heading: it expands and the others collapse, or, when it was the open one, all collapse. */
export function grupSetelahKlik(terbuka: string | null, grup: string): string | null {
  return terbuka === grup ? null : grup;
}

/** The tour marker of an entry, or of an option inside its group. */
export function penandaNav(nama: string, grup?: string): string {
  const bentuk = (t: string) => t.toLowerCase().replace(/\s+/g, "-");
  return grup === undefined ? `nav-${bentuk(nama)}` : `nav-${bentuk(grup)}-${bentuk(nama)}`;
}

export type JenisKeluar = "akhiri-sesi" | "keluarkan-akun";

/** Whether a position is one of the two ways out, and which. */
export function jenisKeluar(posisi: string): JenisKeluar | null {
  if ((POSISI_AKHIRI_SESI as readonly string[]).includes(posisi)) return "akhiri-sesi";
  if (posisi === POSISI_KELUARKAN_AKUN) return "keluarkan-akun";
  return null;
}

/** A position that is one of the two ways out. */
export function posisiKeluar(posisi: string): posisi is PosisiKeluar {
  return jenisKeluar(posisi) !== null;
}

/** The avatar button's lines: the name above the type, or the type alone for an administrator. */
export function barisAvatar(pengguna: { tipe: string; "nama-pengguna": string }): string[] {
  return pengguna.tipe === "Admin" ? [pengguna.tipe] : [pengguna["nama-pengguna"], pengguna.tipe];
}

/** The name the summary greets: the word "Admin" for an administrator, else the user's own name. */
export function namaSapaan(pengguna: { tipe: string; "nama-pengguna": string }): string {
  return pengguna.tipe === "Admin" ? "Admin" : pengguna["nama-pengguna"];
}
