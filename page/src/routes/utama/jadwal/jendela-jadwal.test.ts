import type { Jadwal } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import {
  FORM_JADWAL_KOSONG,
  barisRingkasan,
  denganTanggalMulai,
  formDariJadwal,
  muatanJadwal,
  periksaFormJadwal,
  saatLokal,
  type FormJadwal,
  type JadwalUnduhan,
} from "./jendela-jadwal";

const detik = (d: Date) => Math.floor(d.getTime() / 1000);
const TANPA_HARI = { senin: false, selasa: false, rabu: false, kamis: false, jumat: false, sabtu: false, minggu: false };

const SAH: FormJadwal = {
  ...FORM_JADWAL_KOSONG,
  nama: "Pagi",
  "jam-mulai": "08:00",
  "jam-selesai": "17:00",
  "tanggal-mulai": "2025-06-02",
};

describe("schedule save checks, in order", () => {
  it.each<[string, string, Partial<FormJadwal>, string | null]>([
    ["no account comes first", "", { nama: "", "jam-mulai": "" }, "Sesi tidak valid"],
    ["an empty name before empty times", "akun", { nama: "", "jam-mulai": "", "jam-selesai": "" }, "Nama jadwal tidak boleh kosong"],
    ["an empty start time before the end time", "akun", { "jam-mulai": "", "jam-selesai": "" }, "Jam mulai tidak boleh kosong"],
    ["an empty end time before the start date", "akun", { "jam-selesai": "", "tanggal-mulai": "" }, "Jam selesai tidak boleh kosong"],
    ["an empty start date before the weekdays", "akun", { "tanggal-mulai": "", tipe: "Mingguan", mingguan: TANPA_HARI }, "Tanggal mulai tidak boleh kosong"],
    ["weekly without a day", "akun", { tipe: "Mingguan", mingguan: TANPA_HARI }, "Harap pilih minimum satu hari"],
    ["weekly with one day", "akun", { tipe: "Mingguan", mingguan: { ...TANPA_HARI, minggu: true } }, null],
    ["a pattern without off days", "akun", { tipe: "Pola", pola: { kerja: 2, libur: 0 } }, "Hari kerja dan libur tidak valid"],
    ["a pattern without work days", "akun", { tipe: "Pola", pola: { kerja: 0, libur: 1 } }, "Hari kerja dan libur tidak valid"],
    ["a pattern of 2 and 1", "akun", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, null],
    ["no weekday needed for a daily schedule", "akun", { tipe: "Harian", mingguan: TANPA_HARI }, null],
    ["no end date needed", "akun", { "tanggal-selesai": "" }, null],
    ["an end before the start (22.00–06.00 ending on its start date) before the weekdays", "akun",
      { "jam-mulai": "22:00", "jam-selesai": "06:00", "tanggal-selesai": "2025-06-02", tipe: "Mingguan", mingguan: TANPA_HARI }, "Tanggal selesai harus setelah waktu mulai"],
    ["an end at the very start", "akun", { "jam-selesai": "08:00", "tanggal-selesai": "2025-06-02" }, "Tanggal selesai harus setelah waktu mulai"],
    ["a night shift ending the next morning", "akun", { "jam-mulai": "22:00", "jam-selesai": "06:00", "tanggal-selesai": "2025-06-03" }, null],
    ["an end later on the start date", "akun", { "tanggal-selesai": "2025-06-02" }, null],
  ])("%s", (_n, akun, ubah, pesan) => {
    expect(periksaFormJadwal(akun, { ...SAH, ...ubah })).toBe(pesan);
  });
});

describe("the uploaded schedule", () => {
  it("starts at the start date's local start time and lasts until the end time", () => {
    const j = muatanJadwal("j1", "tu", { ...SAH, "relasi-pegawai": ["p1"], "tanggal-selesai": "2025-06-30" });
    expect(j).toEqual({
      ni: "j1",
      "ni-tempat-usaha": "tu",
      "relasi-pegawai": ["p1"],
      nama: "Pagi",
      mulai: detik(new Date(2025, 5, 2, 8, 0)),
      durasi: 9 * 3600,
      tipe: "Harian",
      mingguan: { senin: true, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: false, minggu: false },
      pola: { kerja: 0, libur: 0 },
      kadaluwarsa: detik(new Date(2025, 5, 30, 17, 0)),
    });
  });

  it.each<[string, string, string, number]>([
    ["a day shift", "08:00", "17:00", 9 * 3600],
    ["a night shift from 22.00 to 06.00 is negative", "22:00", "06:00", -16 * 3600],
    ["minutes count", "07:45", "08:05", 20 * 60],
    ["start and end alike", "09:00", "09:00", 0],
  ])("durasi of %s", (_n, mulai, selesai, durasi) => {
    expect(muatanJadwal("", "tu", { ...SAH, "jam-mulai": mulai, "jam-selesai": selesai }).durasi).toBe(durasi);
  });

  it("an end date emptied by hand means no end, though the schedule had one", () => {
    const tersimpan = muatanJadwal("j1", "tu", { ...SAH, "tanggal-selesai": "2025-06-30" });
    const f = { ...formDariJadwal(tersimpan), "tanggal-selesai": "" };
    expect(muatanJadwal("j1", "tu", f).kadaluwarsa).toBe(0);
  });

  it("reads dates and times as local, not as UTC", () => {
    expect(saatLokal("2025-01-05", "00:30")).toEqual(new Date(2025, 0, 5, 0, 30));
  });
});

describe("editing rules", () => {
  it.each<[string, string, string]>([
    ["a start after the end empties the end", "2025-07-01", ""],
    ["a start on the end date keeps it", "2025-06-30", "2025-06-30"],
    ["an earlier start keeps it", "2025-06-01", "2025-06-30"],
  ])("%s", (_n, mulai, selesai) => {
    const f = denganTanggalMulai({ ...SAH, "tanggal-selesai": "2025-06-30" }, mulai);
    expect([f["tanggal-mulai"], f["tanggal-selesai"]]).toEqual([mulai, selesai]);
  });
});

const TERSIMPAN: Jadwal = {
  ni: "j9",
  "ni-tempat-usaha": "tu",
  "relasi-pegawai": ["p2", "p1"],
  nama: "Shift A",
  mulai: detik(new Date(2025, 5, 2, 22, 0)),
  durasi: -16 * 3600,
  tipe: "Pola",
  mingguan: null,
  pola: { kerja: 4, libur: 2 },
  kadaluwarsa: 0,
};

describe("loading a schedule into the window", () => {
  it("a pattern schedule shows its days and times; saved unchanged it sends the same record", () => {
    const f = formDariJadwal(TERSIMPAN);
    expect(f).toEqual({
      "relasi-pegawai": ["p2", "p1"],
      nama: "Shift A",
      "jam-mulai": "22:00",
      "jam-selesai": "06:00",
      tipe: "Pola",
      mingguan: { senin: true, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: false, minggu: false },
      pola: { kerja: 4, libur: 2 },
      "tanggal-mulai": "2025-06-02",
      "tanggal-selesai": "",
    });
    const { mingguan, ...sisa } = muatanJadwal("j9", "tu", f);
    const { mingguan: _m, ...asli } = TERSIMPAN;
    expect(sisa).toEqual(asli);
    expect(mingguan).toEqual(f.mingguan);
  });

  it("a missing weekday or cycle length takes the new-schedule default", () => {
    const j: JadwalUnduhan = { ...TERSIMPAN, tipe: "Mingguan", mingguan: { senin: false, sabtu: true }, pola: null };
    const f = formDariJadwal(j);
    expect(f.mingguan).toEqual({ senin: false, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: true, minggu: false });
    expect(f.pola).toEqual({ kerja: 0, libur: 0 });
  });

  it("an end shows as the local date of kadaluwarsa", () => {
    const f = formDariJadwal({ ...TERSIMPAN, kadaluwarsa: detik(new Date(2025, 11, 31, 6, 0)) });
    expect(f["tanggal-selesai"]).toBe("2025-12-31");
  });
});

describe("summary", () => {
  const teks = (f: FormJadwal) => barisRingkasan(f).map((b) => b.map((x) => (x.tebal ? `*${x.teks}*` : x.teks)).join(" "));

  it.each<[string, Partial<FormJadwal>, string]>([
    ["daily", { tipe: "Harian" }, "Setiap hari"],
    ["weekly, days in week order", { tipe: "Mingguan", mingguan: { ...TANPA_HARI, minggu: true, senin: true, rabu: true } }, "Setiap hari *Senin, Rabu, Minggu*"],
    ["pattern", { tipe: "Pola", pola: { kerja: 4, libur: 2 } }, "Kerja *4* hari dan libur *2* hari"],
  ])("%s", (_n, ubah, pertama) => {
    expect(teks({ ...SAH, ...ubah })).toEqual([pertama, "Jam *08:00* - *17:00*", "Dari *2025-06-02*"]);
  });

  it("shows the end date only when one is set", () => {
    expect(teks({ ...SAH, "tanggal-selesai": "2025-06-30" }).at(-1)).toBe("Dari *2025-06-02* sampai *2025-06-30*");
  });
});
