// The settings view's rules apart from its look: which tabs a user sees, which one is selected
// as the user type becomes known, and what the location card shows for missing fields.
import type { TempatUsaha } from "@tendara/contract";
import type { JenisPlatform } from "../../../layanan/platform";

export type IdTab = "tempat-usaha" | "perangkat" | "tema" | "pembaruan";

interface BarisTab {
  id: IdTab;
  label: string;
  /** Administrators only. */
  admin?: true;
  /** Desktop platforms only. */
  desktop?: true;
}

const TAB: readonly BarisTab[] = [
  { id: "tempat-usaha", label: "Tempat Usaha", admin: true },
  { id: "perangkat", label: "Perangkat" },
  { id: "tema", label: "Tampilan" },
  { id: "pembaruan", label: "Pembaruan", desktop: true },
];

/** The tabs in their order; the update tab waits until the platform is known to be a desktop. */
export function tabTerlihat(admin: boolean, platform: JenisPlatform | undefined): { id: IdTab; label: string }[] {
  return TAB.filter((t) => (!t.admin || admin) && (!t.desktop || platform === "desktop")).map(({ id, label }) => ({ id, label }));
}

/** The view opens here until the user type is known. */
export const TAB_AWAL: IdTab = "perangkat";

/**
 * The selected tab once the user type is (newly) known: an administrator is moved from the printer
 * tab to the location tab, anyone else off the location tab; any other choice stays.
 */
export function tabSetelahTipe(terpilih: IdTab, admin: boolean): IdTab {
  if (admin && terpilih === "perangkat") return "tempat-usaha";
  if (!admin && terpilih === "tempat-usaha") return "perangkat";
  return terpilih;
}

export const adalahAdmin = (tipePengguna: string): boolean => tipePengguna === "Admin";

export const ALAMAT_PEMILIHAN_TEMPAT_USAHA = "/pemilihan-tempat-usaha";
export const EDITOR_TEMPAT_USAHA = "/manajemen/tempat-usaha/edit";

export interface IsiKartuTempatUsaha {
  nama: string;
  status: string;
  deskripsi: string;
  alamat: string;
  /** "Kode Pos: …", or null when the record has no postal code. */
  kodePos: string | null;
  telepon: string;
  surel: string;
}

const atau = (nilai: string | null | undefined, cadangan: string) => (nilai == null || nilai.trim() === "" ? cadangan : nilai);

/** The location card's texts, with the fallbacks of empty fields. */
export function isiKartuTempatUsaha(t: Pick<TempatUsaha, "nama" | "tipe" | "deskripsi" | "detail-alamat" | "kode-pos" | "nomor-telepon" | "alamat-surel">): IsiKartuTempatUsaha {
  const kodePos = t["kode-pos"];
  return {
    nama: t.nama,
    // "None" is how a location saved without a status stores it.
    status: t.tipe === "None" ? "Aktif" : atau(t.tipe, "Aktif"),
    deskripsi: atau(t.deskripsi, "Tidak ada deskripsi tempat usaha."),
    alamat: atau(t["detail-alamat"], "Alamat belum diatur"),
    kodePos: kodePos == null || kodePos.trim() === "" ? null : "Kode Pos: " + kodePos,
    telepon: atau(t["nomor-telepon"], "Belum ada nomor telepon"),
    surel: atau(t["alamat-surel"], "Belum ada surel"),
  };
}
