// The schedule window's form: loading a schedule into it, its editing rules, the checks of saving,
// the record it uploads and its summary. Times and dates are local throughout.
import { HARI, type Jadwal } from "@tendara/contract";
import { teksTanggalLokal } from "../../../dasar/jadwal";

export type Hari = (typeof HARI)[number];
export type Mingguan = Record<Hari, boolean>;
export type TipeJadwal = Jadwal["tipe"];

export const TIPE_JADWAL: readonly TipeJadwal[] = ["Harian", "Mingguan", "Pola"];

export const NAMA_HARI: Record<Hari, string> = {
  senin: "Senin",
  selasa: "Selasa",
  rabu: "Rabu",
  kamis: "Kamis",
  jumat: "Jumat",
  sabtu: "Sabtu",
  minggu: "Minggu",
};

export const MINGGUAN_AWAL: Mingguan = { senin: true, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: false, minggu: false };

export interface FormJadwal {
  "relasi-pegawai": string[];
  nama: string;
  /** "HH:MM", as the time fields give it; empty when not set. */
  "jam-mulai": string;
  "jam-selesai": string;
  /** Empty when the drop-down's first option is chosen. */
  tipe: TipeJadwal | "";
  mingguan: Mingguan;
  pola: { kerja: number; libur: number };
  /** "YYYY-MM-DD", as the date fields give it; empty when not set. */
  "tanggal-mulai": string;
  "tanggal-selesai": string;
}

export const FORM_JADWAL_KOSONG: FormJadwal = {
  "relasi-pegawai": [],
  nama: "",
  "jam-mulai": "",
  "jam-selesai": "",
  tipe: "Harian",
  mingguan: { ...MINGGUAN_AWAL },
  pola: { kerja: 0, libur: 0 },
  "tanggal-mulai": "",
  "tanggal-selesai": "",
};

/** A schedule as the backend sends it: `mingguan` and `pola` (and their fields) may be missing. */
export type JadwalUnduhan = Omit<Jadwal, "mingguan" | "pola"> & {
  mingguan: Partial<Mingguan> | null;
  pola: Partial<NonNullable<Jadwal["pola"]>> | null;
};

const dua = (n: number) => String(n).padStart(2, "0");

/** The local time of day as "HH:MM". */
export const teksJam = (d: Date): string => `${dua(d.getHours())}:${dua(d.getMinutes())}`;
/** The local date as "YYYY-MM-DD". */
export const teksTanggalIsian = teksTanggalLokal;

/** A stored schedule in the form; missing weekdays and cycle lengths take the new-schedule defaults. */
export function formDariJadwal(j: JadwalUnduhan): FormJadwal {
  const mulai = new Date(j.mulai * 1000);
  return {
    "relasi-pegawai": [...(j["relasi-pegawai"] ?? [])],
    nama: j.nama ?? "",
    "jam-mulai": teksJam(mulai),
    "jam-selesai": teksJam(new Date((j.mulai + j.durasi) * 1000)),
    tipe: j.tipe,
    mingguan: Object.fromEntries(HARI.map((h) => [h, j.mingguan?.[h] ?? MINGGUAN_AWAL[h]])) as Mingguan,
    pola: { kerja: j.pola?.kerja ?? 0, libur: j.pola?.libur ?? 0 },
    "tanggal-mulai": teksTanggalIsian(mulai),
    "tanggal-selesai": j.kadaluwarsa === 0 ? "" : teksTanggalIsian(new Date(j.kadaluwarsa * 1000)),
  };
}

/** A new start date; one later than the end date empties the end date. */
export function denganTanggalMulai(f: FormJadwal, tanggal: string): FormJadwal {
  const selesai = f["tanggal-selesai"];
  // Both are "YYYY-MM-DD": the texts sort as the dates do.
  return { ...f, "tanggal-mulai": tanggal, "tanggal-selesai": selesai !== "" && tanggal > selesai ? "" : selesai };
}

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaFormJadwal(niAkun: string, f: FormJadwal): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  if (f.nama === "") return "Nama jadwal tidak boleh kosong";
  if (f["jam-mulai"] === "") return "Jam mulai tidak boleh kosong";
  if (f["jam-selesai"] === "") return "Jam selesai tidak boleh kosong";
  if (f["tanggal-mulai"] === "") return "Tanggal mulai tidak boleh kosong";
  // An end at or before the start (a night shift ending on its start date) would never show.
  if (f["tanggal-selesai"] !== "" && saatLokal(f["tanggal-selesai"], f["jam-selesai"]) <= saatLokal(f["tanggal-mulai"], f["jam-mulai"])) {
    return "Tanggal selesai harus setelah waktu mulai";
  }
  if (f.tipe === "Mingguan" && !HARI.some((h) => f.mingguan[h])) return "Harap pilih minimum satu hari";
  if (f.tipe === "Pola" && (f.pola.kerja <= 0 || f.pola.libur <= 0)) return "Hari kerja dan libur tidak valid";
  return null;
}

/** The local instant of a date field at a time field, as a Date (not UTC: `new Date("2025-01-05")` would be). */
export function saatLokal(tanggal: string, jam: string): Date {
  const [th, bl, hr] = tanggal.split("-").map(Number);
  const [j, m] = jam.split(":").map(Number);
  return new Date(th!, bl! - 1, hr!, j!, m!);
}

const detik = (d: Date) => Math.floor(d.getTime() / 1000);

/**
 * The upload record. `durasi` is end minus start on the start date (negative for a shift that ends
 * the next morning). An empty end date means no end: the summary shows none, so the record keeps
 * none either, also when the date was emptied by hand on a schedule that had one.
 */
export function muatanJadwal(ni: string, niTempatUsaha: string, f: FormJadwal): Jadwal {
  const mulai = saatLokal(f["tanggal-mulai"], f["jam-mulai"]);
  const selesaiHariItu = saatLokal(f["tanggal-mulai"], f["jam-selesai"]);
  return {
    ni,
    "ni-tempat-usaha": niTempatUsaha,
    "relasi-pegawai": [...f["relasi-pegawai"]],
    nama: f.nama,
    mulai: detik(mulai),
    durasi: detik(selesaiHariItu) - detik(mulai),
    // The drop-down's empty choice is sent as it is; the backend refuses it with its own message.
    tipe: f.tipe as TipeJadwal,
    mingguan: { ...f.mingguan },
    pola: { ...f.pola },
    kadaluwarsa: f["tanggal-selesai"] === "" ? 0 : detik(saatLokal(f["tanggal-selesai"], f["jam-selesai"])),
  };
}

/** A piece of a summary line; `tebal` pieces are shown in bold. */
export interface BagianRingkasan {
  teks: string;
  tebal?: boolean;
}

/** The summary, one list of pieces per line. */
export function barisRingkasan(f: FormJadwal): BagianRingkasan[][] {
  const baris: BagianRingkasan[][] = [];
  if (f.tipe === "Harian") baris.push([{ teks: "Setiap hari" }]);
  if (f.tipe === "Mingguan") {
    const hari = HARI.filter((h) => f.mingguan[h]).map((h) => NAMA_HARI[h]);
    baris.push([{ teks: "Setiap hari" }, { teks: hari.join(", "), tebal: true }]);
  }
  if (f.tipe === "Pola") {
    baris.push([{ teks: "Kerja" }, { teks: String(f.pola.kerja), tebal: true }, { teks: "hari dan libur" }, { teks: String(f.pola.libur), tebal: true }, { teks: "hari" }]);
  }
  baris.push([{ teks: "Jam" }, { teks: f["jam-mulai"], tebal: true }, { teks: "-" }, { teks: f["jam-selesai"], tebal: true }]);
  const dari: BagianRingkasan[] = [{ teks: "Dari" }, { teks: f["tanggal-mulai"], tebal: true }];
  if (f["tanggal-selesai"] !== "") dari.push({ teks: "sampai" }, { teks: f["tanggal-selesai"], tebal: true });
  baris.push(dari);
  return baris;
}
