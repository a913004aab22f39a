// The remembered sign-in password lives in the desktop keyring, never in the settings file.
// Every helper fails (rejects) where no keyring answers; callers then simply do not remember.
import { invoke } from "../jembatan";

export function simpanKataSandi(akun: string, sandi: string): Promise<null> {
  return invoke("rahasia.simpan", { akun, sandi });
}

export async function ambilKataSandi(akun: string): Promise<string> {
  return (await invoke("rahasia.ambil", { akun })) ?? "";
}

export function hapusKataSandi(akun: string): Promise<null> {
  return invoke("rahasia.hapus", { akun });
}
