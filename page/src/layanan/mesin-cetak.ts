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

/** What became of a receipt: printed, no printer chosen, or not printed on the chosen port. */
export type HasilCetak = { status: "tercetak" } | { status: "tanpa-mesin" } | { status: "gagal"; alamat: string };

/**
 * Prints a sale's receipt, as the backend made it, on the chosen printer. Not awaited by the
 * sale: without a printer nothing happens; a receipt that did not reach the port (the service
 * answers null, or refuses the call) is told to the caller, who can offer another try.
 */
export async function cetakStruk(struk: number[]): Promise<HasilCetak> {
  let alamat = "";
  try {
    alamat = await mesinCetakTersimpan();
    if (alamat === "") return { status: "tanpa-mesin" };
    const jawab = await invoke("kirim", { muatan: { alamat, data: struk } });
    return jawab === null ? { status: "gagal", alamat } : { status: "tercetak" };
  } catch (e) {
    console.error(e);
    return alamat === "" ? { status: "tanpa-mesin" } : { status: "gagal", alamat };
  }
}
