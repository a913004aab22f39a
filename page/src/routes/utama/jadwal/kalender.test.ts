import type { Jadwal } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import {
  bulanBerikutnya,
  bulanSebelumnya,
  jadwalPadaHari,
  namaBulan,
  selBulan,
  tahunBerikutnya,
  tahunSebelumnya,
  teksBatasAkhir,
  teksJamShift,
  teksTanggal,
  type Bulan,
} from "./kalender";

const HARI_INI = new Date(2025, 2, 31, 9, 0); // Monday 31 March 2025

/** Leading blanks, days, trailing blanks. */
function bentuk(b: Bulan) {
  const sel = selBulan(b, HARI_INI);
  const hari = sel.filter((s) => s.hari !== 0).length;
  const depan = sel.findIndex((s) => s.hari !== 0);
  return { depan, hari, belakang: sel.length - depan - hari, baris: sel.length / 7 };
}

describe("month grid, weeks from Monday", () => {
  it.each<[string, Bulan, ReturnType<typeof bentuk>]>([
    ["February 2027 starts on a Monday: four full rows", { tahun: 2027, bulan: 1 }, { depan: 0, hari: 28, belakang: 0, baris: 4 }],
    ["March 2027 follows a month ending on a Sunday", { tahun: 2027, bulan: 2 }, { depan: 0, hari: 31, belakang: 4, baris: 5 }],
    ["June 2025 starts on a Sunday: six leading blanks", { tahun: 2025, bulan: 5 }, { depan: 6, hari: 30, belakang: 6, baris: 6 }],
    ["January 2025 looks back to December 2024", { tahun: 2025, bulan: 0 }, { depan: 2, hari: 31, belakang: 2, baris: 5 }],
    ["February 2024, a leap year", { tahun: 2024, bulan: 1 }, { depan: 3, hari: 29, belakang: 3, baris: 5 }],
  ])("%s", (_n, b, hasil) => {
    expect(bentuk(b)).toEqual(hasil);
  });

  it("days are numbered in order and only today's cell is marked", () => {
    const sel = selBulan({ tahun: 2025, bulan: 2 }, HARI_INI);
    expect(sel.filter((s) => s.hari !== 0).map((s) => s.hari)).toEqual(Array.from({ length: 31 }, (_, i) => i + 1));
    expect(sel.filter((s) => s["hari-ini"]).map((s) => s.hari)).toEqual([31]);
    expect(selBulan({ tahun: 2026, bulan: 2 }, HARI_INI).some((s) => s["hari-ini"])).toBe(false);
  });
});

describe("navigation", () => {
  it.each<[string, (b: Bulan) => Bulan, Bulan, Bulan]>([
    ["on 31 March, back shows February", bulanSebelumnya, { tahun: 2025, bulan: 2 }, { tahun: 2025, bulan: 1 }],
    ["on 31 March, forward shows April", bulanBerikutnya, { tahun: 2025, bulan: 2 }, { tahun: 2025, bulan: 3 }],
    ["back from January is December of the year before", bulanSebelumnya, { tahun: 2025, bulan: 0 }, { tahun: 2024, bulan: 11 }],
    ["forward from December is January of the year after", bulanBerikutnya, { tahun: 2025, bulan: 11 }, { tahun: 2026, bulan: 0 }],
    ["year back from May 2027 shows today's month in 2026", (b) => tahunSebelumnya(b, HARI_INI), { tahun: 2027, bulan: 4 }, { tahun: 2026, bulan: 2 }],
    ["year forward from May 2027 shows today's month in 2028", (b) => tahunBerikutnya(b, HARI_INI), { tahun: 2027, bulan: 4 }, { tahun: 2028, bulan: 2 }],
  ])("%s", (_n, langkah, dari, ke) => {
    expect(langkah(dari)).toEqual(ke);
  });

  it("names the month in Indonesian", () => {
    expect([0, 7, 11].map((bulan) => namaBulan({ tahun: 2025, bulan }))).toEqual(["Januari", "Agustus", "Desember"]);
  });
});

const detik = (d: Date) => Math.floor(d.getTime() / 1000);
const jadwal = (ni: string, lain: Partial<Jadwal> = {}): Jadwal => ({
  ni,
  "ni-tempat-usaha": "tu",
  "relasi-pegawai": [],
  nama: ni,
  mulai: detik(new Date(2025, 2, 3, 8, 0)),
  durasi: 9 * 3600,
  tipe: "Harian",
  mingguan: null,
  pola: null,
  kadaluwarsa: 0,
  ...lain,
});

describe("cells and schedule buttons", () => {
  it("a cell lists the schedules on that day in download order; a blank cell none", () => {
    const daftar = [jadwal("b"), jadwal("a", { mulai: detik(new Date(2025, 2, 10, 7, 0)) }), jadwal("c")];
    const sel = selBulan({ tahun: 2025, bulan: 2 }, HARI_INI);
    const hari = (n: number) => sel.find((s) => s.hari === n)!;
    expect(jadwalPadaHari(daftar, hari(9)).map((j) => j.ni)).toEqual(["b", "c"]);
    expect(jadwalPadaHari(daftar, hari(10)).map((j) => j.ni)).toEqual(["b", "a", "c"]);
    expect(sel[0]!.hari).toBe(0);
    expect(jadwalPadaHari(daftar, sel[0]!)).toEqual([]);
  });

  it("writes times, dates and an open end", () => {
    const j = jadwal("x", { mulai: detik(new Date(2025, 0, 5, 8, 0)), durasi: 9 * 3600, kadaluwarsa: detik(new Date(2025, 11, 31, 17, 0)) });
    expect([teksJamShift(j), teksTanggal(j.mulai), teksBatasAkhir(j.kadaluwarsa), teksBatasAkhir(0)]).toEqual(["08.00 - 17.00", "5/1/2025", "31/12/2025", "∞"]);
  });
});
