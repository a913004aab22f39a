import type { Jadwal } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { cekPola, jadwalBerlaku, jadwalBerlakuPadaHari, teksPilihanJadwal, teksWaktu, type JadwalBerlaku } from "./jadwal";

// Local times, so the cases hold in any time zone the tests run in.
const detik = (d: Date) => Math.floor(d.getTime() / 1000);
const SENIN = new Date(2025, 5, 2, 8, 0); // Monday 2 June 2025, 08.00
const hari = (n: number, jam = 10) => new Date(2025, 5, 2 + n, jam, 0);

const dasar: JadwalBerlaku = { mulai: detik(SENIN), durasi: 8 * 3600, kadaluwarsa: 0, tipe: "Harian", mingguan: null, pola: null };
const semuaHari = { senin: false, selasa: false, rabu: false, kamis: false, jumat: false, sabtu: false, minggu: false };

describe("schedule applicability", () => {
  it.each<[string, Partial<JadwalBerlaku>, Date, boolean]>([
    ["daily, inside its validity", {}, hari(3), true],
    ["start in the future", {}, new Date(2025, 5, 1, 12, 0), false],
    ["validity ended", { kadaluwarsa: detik(hari(2, 0)) }, hari(3), false],
    ["validity not yet ended", { kadaluwarsa: detik(hari(5, 0)) }, hari(3), true],
    ["no end of validity, years later", { kadaluwarsa: 0 }, new Date(2031, 0, 1, 9, 0), true],
    ["weekly with no days at all", { tipe: "Mingguan", mingguan: null }, hari(0), false],
    ["weekly on a chosen day (Wednesday)", { tipe: "Mingguan", mingguan: { ...semuaHari, rabu: true } }, hari(2), true],
    ["weekly on another day (Thursday)", { tipe: "Mingguan", mingguan: { ...semuaHari, rabu: true } }, hari(3), false],
    ["weekly on Sunday", { tipe: "Mingguan", mingguan: { ...semuaHari, minggu: true } }, hari(6), true],
    ["pattern 2 on 1 off: Monday", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, hari(0), true],
    ["pattern 2 on 1 off: Tuesday", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, hari(1), true],
    ["pattern 2 on 1 off: Wednesday", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, hari(2), false],
    ["pattern 2 on 1 off: Thursday", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, hari(3), true],
    ["pattern with a cycle of 0", { tipe: "Pola", pola: { kerja: 0, libur: 0 } }, hari(0), false],
    ["pattern without pola", { tipe: "Pola", pola: null }, hari(0), false],
  ])("%s", (_, ubah, saat, berlaku) => {
    expect(jadwalBerlaku({ ...dasar, ...ubah }, saat)).toBe(berlaku);
  });

  it("counts pattern days between local midnights, whatever the hours", () => {
    const j = { pola: { kerja: 2, libur: 1 } };
    // Start late on Monday, ask early on Wednesday: still the third day of the cycle.
    expect(cekPola(new Date(2025, 5, 2, 23, 30), new Date(2025, 5, 4, 0, 10), j)).toBe(false);
    expect(cekPola(new Date(2025, 5, 2, 23, 30), new Date(2025, 5, 3, 0, 10), j)).toBe(true);
  });
});

describe("a schedule on a calendar day", () => {
  // June 2025: Monday the 2nd starts the week; `hari(n)` above is the 2nd + n.
  const pada = (j: Partial<JadwalBerlaku>, tanggal: number) => jadwalBerlakuPadaHari({ ...dasar, ...j }, 2025, 5, tanggal);
  const minggu = (j: Partial<JadwalBerlaku>) => [2, 3, 4, 5, 6, 7, 8].map((t) => pada(j, t));

  it.each<[string, Partial<JadwalBerlaku>, boolean[]]>([
    ["weekly on Saturday and Sunday only", { tipe: "Mingguan", mingguan: { ...semuaHari, sabtu: true, minggu: true } }, [false, false, false, false, false, true, true]],
    ["pattern 2 on 1 off from a Monday", { tipe: "Pola", pola: { kerja: 2, libur: 1 } }, [true, true, false, true, true, false, true]],
    ["pattern with a cycle of 0", { tipe: "Pola", pola: { kerja: 0, libur: 0 } }, [false, false, false, false, false, false, false]],
    ["daily", {}, [true, true, true, true, true, true, true]],
  ])("%s, Monday to Sunday", (_n, j, hari) => {
    expect(minggu(j)).toEqual(hari);
  });

  it("starting at 08.00 on the 10th: not on the 9th, on the 10th", () => {
    const j = { mulai: detik(new Date(2025, 5, 10, 8, 0)) };
    expect([pada(j, 9), pada(j, 10), pada(j, 11)]).toEqual([false, true, true]);
  });

  it("ending on the 20th at 17.00: still on the 20th, not on the 21st", () => {
    const j = { kadaluwarsa: detik(new Date(2025, 5, 20, 17, 0)) };
    expect([pada(j, 20), pada(j, 21)]).toEqual([true, false]);
  });

  it("ending on the 20th before its start time: the 20th's shift would start after the end", () => {
    const j = { kadaluwarsa: detik(new Date(2025, 5, 20, 6, 0)) };
    expect([pada(j, 19), pada(j, 20)]).toEqual([true, false]);
  });

  it("without an end it never stops", () => {
    expect(jadwalBerlakuPadaHari(dasar, 2040, 11, 31)).toBe(true);
  });
});

describe("shift times", () => {
  it("writes hours and minutes with leading zeros", () => {
    expect(teksWaktu(new Date(2025, 0, 1, 9, 5))).toBe("09.05");
    expect(teksWaktu(new Date(2025, 0, 1, 23, 59))).toBe("23.59");
  });

  it("names the option with start and end of the shift, also without an end of validity", () => {
    const j: Pick<Jadwal, "nama" | "mulai" | "durasi"> = { nama: "Pagi", mulai: detik(SENIN), durasi: 8 * 3600 };
    expect(teksPilihanJadwal(j)).toBe("Pagi (08.00) - (16.00)");
    expect(teksPilihanJadwal({ nama: "Malam", mulai: detik(new Date(2025, 5, 2, 22, 0)), durasi: 9 * 3600 + 1800 })).toBe("Malam (22.00) - (07.30)");
  });
});
