// The shell's update service: ask the channel for a newer version, then download, verify and
// install the one it found. The shell keeps the address and signature; the page only asks.
import type { PembaruanDitemukan, PetaPeristiwa } from "@tendara/contract";
import { invoke, listen } from "../jembatan";

export type { PembaruanDitemukan };

export const PERISTIWA_KEMAJUAN = "updater://progress";
export type PeristiwaKemajuan = PetaPeristiwa[typeof PERISTIWA_KEMAJUAN];

/** The newer version on the channel, or null when the running one is the newest. */
export function periksaPembaruan(): Promise<PembaruanDitemukan | null> {
  return invoke("updater.check");
}

/**
 * Downloads and installs what the last check found. Every progress event reaches `padaKemajuan`
 * until the operation settles; the listener is removed either way.
 */
export async function unduhDanPasangPembaruan(padaKemajuan: (p: PeristiwaKemajuan) => void): Promise<void> {
  const lepas = await listen(PERISTIWA_KEMAJUAN, padaKemajuan);
  try {
    await invoke("updater.download_and_install");
  } finally {
    lepas();
  }
}
