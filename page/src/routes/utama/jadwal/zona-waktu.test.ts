// Schedules in other time zones, around the United States' spring DST change (Sunday 14 March
// 2027, 02.00 → 03.00): the days a schedule is on, the shift times and the window's dates must not
// move. Node takes a new TZ at once, so each zone is switched on for its block.
import type { Jadwal } from "@tendara/contract";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { jadwalPadaHari, selBulan, teksJamShift } from "./kalender";
import { FORM_JADWAL_KOSONG, formDariJadwal, muatanJadwal, type FormJadwal } from "./jendela-jadwal";

const ZONA_ASAL = process.env.TZ;

function pakaiZona(zona: string | undefined) {
  if (zona === undefined) delete process.env.TZ;
  else process.env.TZ = zona;
}

const detik = (d: Date) => Math.floor(d.getTime() / 1000);
const jadwal = (lain: Partial<Jadwal>): Jadwal => ({
  ni: "j",
  "ni-tempat-usaha": "tu",
  "relasi-pegawai": [],
  nama: "J",
  mulai: 0,
  durasi: 8 * 3600,
  tipe: "Harian",
  mingguan: null,
  pola: null,
  kadaluwarsa: 0,
  ...lain,
});

/** The days of March 2027 on which the schedule shows a chip. */
const hariMaret = (j: Jadwal) => selBulan({ tahun: 2027, bulan: 2 }, new Date(2027, 0, 1)).filter((s) => jadwalPadaHari([j], s).length > 0).map((s) => s.hari);

describe.each<[string, number, number]>([
  // The zone, and its offsets (getTimezoneOffset, minutes) before and after the change.
  ["Asia/Jakarta", -420, -420],
  ["America/New_York", 300, 240],
])("in %s", (zona, sebelum, sesudah) => {
  beforeAll(() => pakaiZona(zona));
  afterAll(() => pakaiZona(ZONA_ASAL));

  it("the zone is really in force", () => {
    expect([new Date(2027, 2, 14).getTimezoneOffset(), new Date(2027, 2, 15).getTimezoneOffset()]).toEqual([sebelum, sesudah]);
  });

  it("a 2-on 1-off pattern from Monday the 8th keeps its rhythm across the change", () => {
    const j = jadwal({ tipe: "Pola", pola: { kerja: 2, libur: 1 }, mulai: detik(new Date(2027, 2, 8, 8, 0)) });
    expect(hariMaret(j)).toEqual([8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 29, 30]);
  });

  it("a shift starting at 02.30 stays on its days, the change day included", () => {
    const j = jadwal({ mulai: detik(new Date(2027, 2, 10, 2, 30)), kadaluwarsa: detik(new Date(2027, 2, 20, 10, 30)) });
    expect(hariMaret(j)).toEqual([10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]);
  });

  it("weekends only, across the change", () => {
    const hari = { senin: false, selasa: false, rabu: false, kamis: false, jumat: false, sabtu: true, minggu: true };
    const j = jadwal({ tipe: "Mingguan", mingguan: hari, mulai: detik(new Date(2027, 2, 1, 23, 0)) });
    expect(hariMaret(j)).toEqual([6, 7, 13, 14, 20, 21, 27, 28]);
  });

  it("a night shift saved before the change reads back with the times and dates typed", () => {
    const f: FormJadwal = { ...FORM_JADWAL_KOSONG, nama: "Malam", "jam-mulai": "22:00", "jam-selesai": "06:00", "tanggal-mulai": "2027-03-13", "tanggal-selesai": "2027-03-20" };
    const j = muatanJadwal("", "tu", f);
    expect(j.durasi).toBe(-16 * 3600);
    expect(teksJamShift(j)).toBe("22.00 - 06.00");
    const kembali = formDariJadwal(j);
    expect([kembali["jam-mulai"], kembali["jam-selesai"], kembali["tanggal-mulai"], kembali["tanggal-selesai"]]).toEqual(["22:00", "06:00", "2027-03-13", "2027-03-20"]);
    expect(hariMaret(j)).toEqual([13, 14, 15, 16, 17, 18, 19]);
  });
});
