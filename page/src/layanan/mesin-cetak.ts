// The receipt printer: the serial ports the shell lists, the chosen one (`MesinCetak`), and printing.
import type { PortSerial } from "@tendara/contract";
import { invoke } from "../jembatan";
import { bacaPenyimpanan, hapusPenyimpanan, tulisPenyimpanan } from "../penyimpanan";

export type { PortSerial };

export async function daftarPerangkat(): Promise<PortSerial[]> {
  return (await invoke("daftar_perangkat")).data;
}

export function mesinCetakTersimpan(): Promise<string> {
  return bacaPenyimpanan({ kunci: "MesinCetak" });
}

export function pilihMesinCetak(alamat: string): Promise<void> {
  return tulisPenyimpanan([{ kunci: "MesinCetak", nilai: alamat }]);
}

export function lupakanMesinCetak(): Promise<void> {
  return hapusPenyimpanan({ kunci: ["MesinCetak"] });
}

/**
 * Prints a sale's receipt, as the backend made it, on the chosen printer. Not awaited by the
 * sale: without a printer nothing happens, and a failure is not reported (it can be retried).
 */
export async function cetakStruk(struk: number[]): Promise<void> {
  try {
    const alamat = await mesinCetakTersimpan();
    if (alamat === "") return;
    await invoke("kirim", { muatan: { alamat, data: struk } });
  } catch (e) {
    console.error(e);
  }
}
