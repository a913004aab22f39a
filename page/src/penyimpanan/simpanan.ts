// The till's own files (unsent sales, refused sales, the order draft, recent receipts): one
// folder each, one atomic user-only file per entry, kept apart from the settings file.
import type { FolderSimpanan } from "@tendara/contract";
import { invoke } from "../jembatan";

export type { FolderSimpanan };

/** Writes an entry; answers once it is on disk. */
export async function tulisSimpanan(folder: FolderSimpanan, nama: string, isi: string): Promise<void> {
  await invoke("simpanan.tulis", { folder, nama, isi });
}

/** An entry's text, or null when there is none. */
export function bacaSimpanan(folder: FolderSimpanan, nama: string): Promise<string | null> {
  return invoke("simpanan.baca", { folder, nama });
}

/** A folder's entry names in ascending byte order. */
export function daftarSimpanan(folder: FolderSimpanan): Promise<string[]> {
  return invoke("simpanan.daftar", { folder });
}

export async function hapusSimpanan(folder: FolderSimpanan, nama: string): Promise<void> {
  await invoke("simpanan.hapus", { folder, nama });
}
