// Saving a file the user picks: the desktop's save dialog, then the write. The shell lets the
// page write to a path outside its own directories once, and only the path the dialog answered.
import { invoke } from "../jembatan";

export interface SaringanBerkas {
  name: string;
  extensions: string[];
}

/** The chosen path, or null when the dialog was cancelled. */
export function pilihJalurSimpan(namaBawaan: string, saringan: SaringanBerkas[]): Promise<string | null> {
  return invoke("dialog.save", { defaultPath: namaBawaan, filters: saringan });
}

export async function tulisBerkas(jalur: string, isi: number[]): Promise<void> {
  await invoke("fs.write_file", { path: jalur, data: isi });
}

/** A desktop notification, only where notifications are already permitted (never asks). */
export async function beriTahuDesktop(judul: string): Promise<void> {
  if (await invoke("notification.is_permission_granted")) await invoke("notification.notify", { title: judul });
}
