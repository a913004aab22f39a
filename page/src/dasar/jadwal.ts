// Work schedules: shift times and whether a schedule applies on a given day.
import type { Jadwal } from "@tendara/contract";

export type JadwalBerlaku = Pick<Jadwal, "mulai" | "durasi" | "kadaluwarsa" | "tipe" | "mingguan" | "pola">;

const HARI_MINGGU = ["minggu", "senin", "selasa", "rabu", "kamis", "jumat", "sabtu"] as const;
const SATU_HARI_MS = 86_400_000;

const duaAngka = (n: number) => String(n).padStart(2, "0");

/** The local calendar date as "YYYY-MM-DD" (the shop's day, not the UTC one). */
export function teksTanggalLokal(d: Date): string {
  return `${String(d.getFullYear()).padStart(4, "0")}-${duaAngka(d.getMonth() + 1)}-${duaAngka(d.getDate())}`;
}

/** Local time of day as "HH.MM". */
export function teksWaktu(d: Date): string {
  return `${duaAngka(d.getHours())}.${duaAngka(d.getMinutes())}`;
}

/** Start and end of the shift as local times; the end is `mulai` + `durasi`. */
export function waktuShift(j: Pick<Jadwal, "mulai" | "durasi">): { mulai: string; selesai: string } {
  return { mulai: teksWaktu(new Date(j.mulai * 1000)), selesai: teksWaktu(new Date((j.mulai + j.durasi) * 1000)) };
}

/** "Pagi (08.00) - (16.00)". */
export function teksPilihanJadwal(j: Pick<Jadwal, "nama" | "mulai" | "durasi">): string {
  const w = waktuShift(j);
  return `${j.nama} (${w.mulai}) - (${w.selesai})`;
}

export function cekMingguan(tanggal: Date, jadwal: Pick<Jadwal, "mingguan">): boolean {
  const m = jadwal.mingguan;
  if (!m) return false;
  return m[HARI_MINGGU[tanggal.getDay()]!] === true;
}

// The local date's midnight on a clock without daylight saving: local midnights are 23 or 25 hours
// apart across a DST change, which would make whole-day counts come out one short.
const tengahMalamTetap = (d: Date) => Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());

/** A work day when the days since the start fall in the first `kerja` days of the cycle. */
export function cekPola(mulai: Date, tanggal: Date, jadwal: Pick<Jadwal, "pola">): boolean {
  const kerja = jadwal.pola?.kerja ?? 0;
  const siklus = kerja + (jadwal.pola?.libur ?? 0);
  if (siklus === 0) return false;
  const hari = Math.floor((tengahMalamTetap(tanggal) - tengahMalamTetap(mulai)) / SATU_HARI_MS);
  return hari % siklus < kerja;
}

/** Whether the schedule applies at the instant `saat` (the user choice asks for now). */
export function jadwalBerlaku(jadwal: JadwalBerlaku, saat: Date): boolean {
  const t = saat.getTime();
  if (t < jadwal.mulai * 1000) return false;
  if (jadwal.kadaluwarsa !== 0 && t > jadwal.kadaluwarsa * 1000) return false;
  if (jadwal.tipe === "Mingguan" && !cekMingguan(saat, jadwal)) return false;
  if (jadwal.tipe === "Pola" && !cekPola(new Date(jadwal.mulai * 1000), saat, jadwal)) return false;
  return true;
}

/**
 * Whether the schedule is on for a calendar day (`bulan` 0–11): the same rule, asked at that day
 * at the local time of day the schedule starts.
 */
export function jadwalBerlakuPadaHari(jadwal: JadwalBerlaku, tahun: number, bulan: number, hari: number): boolean {
  const mulai = new Date(jadwal.mulai * 1000);
  return jadwalBerlaku(jadwal, new Date(tahun, bulan, hari, mulai.getHours(), mulai.getMinutes(), mulai.getSeconds()));
}
