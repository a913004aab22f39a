// The schedule calendar's month grid, its navigation and the texts of its cells and buttons.
import type { Jadwal } from "@tendara/contract";
import { jadwalBerlakuPadaHari, waktuShift } from "../../../dasar/jadwal";

/** A displayed month: `bulan` 0–11. */
export interface Bulan {
  tahun: number;
  bulan: number;
}

/** A day of a month; `hari` 0 is a blank cell. */
export interface SelKalender extends Bulan {
  hari: number;
  "hari-ini": boolean;
}

export const NAMA_KOLOM = ["Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"] as const;

export const bulanDari = (d: Date): Bulan => ({ tahun: d.getFullYear(), bulan: d.getMonth() });

/**
 * The cells of a month, weeks starting on Monday: as many leading blanks as the weekday number
 * (Sunday 0) of the previous month's last day, the days, then blanks up to whole weeks.
 */
export function selBulan({ tahun, bulan }: Bulan, hariIni: Date): SelKalender[] {
  const kosong = (): SelKalender => ({ tahun, bulan, hari: 0, "hari-ini": false });
  const depan = new Date(tahun, bulan, 0).getDay();
  const jumlahHari = new Date(tahun, bulan + 1, 0).getDate();
  const sel: SelKalender[] = Array.from({ length: depan }, kosong);
  for (let hari = 1; hari <= jumlahHari; hari++) {
    const ini = hariIni.getFullYear() === tahun && hariIni.getMonth() === bulan && hariIni.getDate() === hari;
    sel.push({ tahun, bulan, hari, "hari-ini": ini });
  }
  while (sel.length % 7 !== 0) sel.push(kosong());
  return sel;
}

export const bulanSebelumnya = ({ tahun, bulan }: Bulan): Bulan => (bulan === 0 ? { tahun: tahun - 1, bulan: 11 } : { tahun, bulan: bulan - 1 });
export const bulanBerikutnya = ({ tahun, bulan }: Bulan): Bulan => (bulan === 11 ? { tahun: tahun + 1, bulan: 0 } : { tahun, bulan: bulan + 1 });

/** The year buttons show today's month in the year before or after the displayed one. */
export const tahunSebelumnya = (tampil: Bulan, hariIni: Date): Bulan => ({ tahun: tampil.tahun - 1, bulan: hariIni.getMonth() });
export const tahunBerikutnya = (tampil: Bulan, hariIni: Date): Bulan => ({ tahun: tampil.tahun + 1, bulan: hariIni.getMonth() });

/** "Januari". */
export const namaBulan = ({ tahun, bulan }: Bulan): string => new Date(tahun, bulan, 1).toLocaleDateString("id-ID", { month: "long" });

/** The schedules on that day, in download order. */
export function jadwalPadaHari<J extends Jadwal>(daftar: readonly J[], sel: SelKalender): J[] {
  if (sel.hari === 0) return [];
  return daftar.filter((j) => jadwalBerlakuPadaHari(j, sel.tahun, sel.bulan, sel.hari));
}

/** "08.00 - 17.00". */
export function teksJamShift(j: Pick<Jadwal, "mulai" | "durasi">): string {
  const w = waktuShift(j);
  return `${w.mulai} - ${w.selesai}`;
}

/**
 * The local date of a Unix time in seconds, day/month/year ("5/1/2025"). Formatted per call: a
 * formatter kept aside would keep the time zone it was made in.
 */
export const teksTanggal = (detik: number): string => new Date(detik * 1000).toLocaleDateString("id-ID");

/** The end date of a schedule button, or "∞" when it has none. */
export const teksBatasAkhir = (kadaluwarsa: number): string => (kadaluwarsa === 0 ? "∞" : teksTanggal(kadaluwarsa));
