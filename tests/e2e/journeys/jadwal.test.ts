// An administrator adds an employee with a PIN and a two-on one-off shift; the calendar draws the
// shift on exactly its days, the session start offers it only at a moment it covers, and the
// employee signs in with that PIN.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Aplikasi } from "../lib/aplikasi.ts";
import type { Backend } from "../lib/backend.ts";
import { hentikanDemo, mulaiDemo } from "../lib/demo.ts";
import {
  bukaPosisi,
  bukaSesiPemilikDemo,
  isiPin,
  isiUangTunai,
  ketikLabel,
  klikDiJendela,
  klikSaatDiam,
  klikTeks,
  pilihDi,
  tungguJalur,
  tungguJendelaTertutup,
  tungguTeks,
} from "../lib/layar.ts";
import type { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";

const PEGAWAI = "Dewi Uji";
const PIN = "246810";
const SHIFT = "Shift Uji";

/** The first of this month, the day the shift starts (local time, as the program counts days). */
const sekarang = new Date();
const tahun = sekarang.getFullYear();
const bulan = sekarang.getMonth();
const hariDalamBulan = new Date(tahun, bulan + 1, 0).getDate();
const duaAngka = (n: number) => String(n).padStart(2, "0");
/** Two days on, one off, from the first: days 1, 2, 4, 5, 7, … */
const hariKerja = (hari: number) => (hari - 1) % 3 < 2;

describe("employees and their schedules", () => {
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;

  before(async () => {
    ({ backend, perantara, app } = await mulaiDemo());
  });
  after(() => hentikanDemo({ app, perantara, backend }));

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const badan = (jalur: string) => JSON.parse(perantara.catatan.filter((c) => c.jalur === jalur).at(-1)!.badan);

  /** Sets a date or time field the way its picker would. */
  async function isiNilai(label: string, nilai: string) {
    const ok = await eksekusi<boolean>(
      `const l = [...document.querySelectorAll("#jendela label")].find((e) => e.textContent.replace("*", "").trim() === arguments[0] && !e.closest("[inert]"));
       const i = l && document.getElementById(l.htmlFor);
       if (!i) return false;
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(i, arguments[1]);
       i.dispatchEvent(new Event("input", { bubbles: true }));
       i.dispatchEvent(new Event("change", { bubbles: true }));
       return true;`,
      [label, nilai],
    );
    assert.ok(ok, `the field ${label}`);
  }

  /** Moves the page's clock to `ms` (it keeps running from there); the real clock when null. */
  const aturJam = (ms: number | null) =>
    eksekusi(
      `const Asli = window.__DateAsli || Date;
       window.__DateAsli = Asli;
       if (arguments[0] === null) { window.Date = Asli; return; }
       const geser = arguments[0] - Asli.now();
       window.Date = class extends Asli {
         constructor(...a) { if (a.length === 0) super(Asli.now() + geser); else super(...a); }
         static now() { return Asli.now() + geser; }
       };`,
      [ms],
    );

  /** The schedules the user choice offers to the employee at the page's current clock. */
  async function jadwalDitawarkan(): Promise<string[]> {
    // Entering the screen again downloads the schedules and judges them at the page's clock.
    await klikTeks(app, "Masuk sebagai admin");
    await tungguJalur(app, "/masuk-admin");
    await eksekusi("history.back()");
    await tungguJalur(app, "/pemilihan-pengguna");
    await tunggu(() => eksekusi<boolean>("return document.querySelectorAll('select').length === 2"), 15000, "the schedule list");
    await eksekusi(
      `const s = document.querySelector("select[aria-label=Pegawai]");
       s.value = [...s.options].find((o) => o.textContent === arguments[0]).value;
       s.dispatchEvent(new Event("change", { bubbles: true }));`,
      [PEGAWAI],
    );
    return eksekusi<string[]>(`return [...document.querySelectorAll("select")[1].options].slice(1).map((o) => o.textContent)`);
  }

  let niPegawai = "";

  it("opens the owner's session", async () => {
    await bukaSesiPemilikDemo(app);
  });

  it("adds an employee, asking for the PIN on save", async () => {
    await bukaPosisi(app, "pegawai", "daftar-pegawai");
    await klikTeks(app, "Tambah Pegawai");
    await tungguJalur(app, "/manajemen/pegawai/edit");
    // The checks come before the PIN: no position yet.
    await klikTeks(app, "Simpan");
    await tungguTeks(app, "Posisi pegawai belum ditentukan");
    await pilihDi(app, "Pilih posisi pegawai", "Kasir");
    await ketikLabel(app, "Nama", PEGAWAI);
    await ketikLabel(app, "Alamat surel", "dewi@contoh.test");
    await app.tangkapLayar("jadwal-pegawai");
    await klikTeks(app, "Simpan");
    await tungguTeks(app, "Masukkan PIN keamanan");
    await app.tangkapLayar("jadwal-pegawai-pin");
    await isiPin(app, PIN);
    await tungguJalur(app, "/utama");
    const p = badan("/tendara/manajemen/unggah-pegawai");
    assert.deepEqual({ ...p, "ni-tempat-usaha": undefined }, {
      ni: "", "ni-tempat-usaha": undefined, "nama-pengguna": PEGAWAI, "alamat-surel": "dewi@contoh.test", "nomor-telepon": "", pin: PIN, tipe: "Kasir",
    });
    const c = perantara.catatan.filter((x) => x.jalur === "/tendara/manajemen/unggah-pegawai").at(-1)!;
    await tunggu(async () => c.balasan !== undefined, 10000, "the upload's reply");
    niPegawai = (JSON.parse(c.balasan!.toString("utf8")) as [{ ni: string }])[0].ni;
    await tungguTeks(app, PEGAWAI);
  });

  it("plans a two-on one-off shift from the first of the month and sees it on exactly those days", async () => {
    await bukaPosisi(app, "pegawai", "jadwal");
    await tunggu(() => eksekusi<boolean>("return !!document.querySelector('[data-kalender] [data-hari]')"), 15000, "the calendar");
    await klikSaatDiam(app, "[aria-label='Tambah jadwal']");
    await tungguTeks(app, "Edit Jadwal");
    await ketikLabel(app, "Nama", SHIFT);
    await isiNilai("Jam mulai", "08:00");
    await isiNilai("Jam selesai", "16:00");
    await pilihDi(app, "Pilih tipe jadwal", "Pola");
    await ketikLabel(app, "Jumlah hari kerja", "2");
    await ketikLabel(app, "Jumlah hari libur", "1");
    await isiNilai("Tanggal mulai", `${tahun}-${duaAngka(bulan + 1)}-01`);
    await klikDiJendela(app, "Pegawai");
    await tungguTeks(app, "Pilih Pegawai");
    await klikDiJendela(app, PEGAWAI);
    await klikDiJendela(app, "Lanjutkan");
    await tunggu(async () => (await eksekusi<string>("return document.querySelector('[data-jumlah-pegawai]').textContent")) === "1", 10000, "one employee chosen");
    await tungguTeks(app, "Kerja");
    await app.tangkapLayar("jadwal-jendela-pola");
    await klikDiJendela(app, "Simpan");
    await tungguJendelaTertutup(app);

    const j = badan("/tendara/manajemen/unggah-jadwal");
    assert.equal(j.nama, SHIFT);
    assert.equal(j.tipe, "Pola");
    assert.deepEqual(j.pola, { kerja: 2, libur: 1 });
    assert.equal(j.mulai, new Date(tahun, bulan, 1, 8, 0).getTime() / 1000);
    assert.equal(j.durasi, 8 * 3600);
    assert.equal(j.kadaluwarsa, 0);
    assert.deepEqual(j["relasi-pegawai"], [niPegawai]);

    // The calendar downloads again after the save and draws the chip on the working days only.
    const bertanda = () =>
      eksekusi<number[]>(
        `return [...document.querySelectorAll("[data-kalender] [data-hari]")]
           .filter((c) => [...c.querySelectorAll("[data-chip]")].some((k) => k.textContent.includes(arguments[0])))
           .map((c) => Number(c.dataset.hari));`,
        [SHIFT],
      );
    const harapan = Array.from({ length: hariDalamBulan }, (_, i) => i + 1).filter(hariKerja);
    await tunggu(async () => (await bertanda()).length > 0, 15000, "the shift's chips");
    assert.deepEqual(await bertanda(), harapan);
    const chip = await eksekusi<string>(
      `return [...document.querySelectorAll("[data-chip]")].find((k) => k.textContent.includes(arguments[0])).textContent`,
      [SHIFT],
    );
    assert.match(chip, /08\.00 - 16\.00/);
    await app.tangkapLayar("jadwal-kalender");
  });

  it("the session start offers the shift only at a moment it covers, and the employee signs in with the PIN", async () => {
    await tungguJendelaTertutup(app);
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-keluar]");
    await klikSaatDiam(app, "[data-tur=nav-keluar-akhiri-sesi]");
    await isiUangTunai(app, "100000");
    await tungguJalur(app, "/pemilihan-pengguna");

    const pada = (hari: number, jam: number, menit = 0) => new Date(tahun, bulan, hari, jam, menit).getTime();
    const teks = `${SHIFT} (08.00) - (16.00)`;
    const kasus: [string, number, boolean][] = [
      ["the first day, before the shift's start", pada(1, 7, 30), false],
      ["the first day, during the shift", pada(1, 9), true],
      ["the third day, an off day", pada(3, 9), false],
      ["the fourth day, working again", pada(4, 9), true],
    ];
    for (const [nama, ms, ada] of kasus) {
      await aturJam(ms);
      assert.equal((await jadwalDitawarkan()).includes(teks), ada, nama);
    }

    // Still on the fourth: the employee picks the shift and signs in with the PIN set by the owner.
    const niJadwal = await eksekusi<string>(
      `const s = document.querySelectorAll("select")[1];
       const o = [...s.options].find((x) => x.textContent === arguments[0]);
       s.value = o.value; s.dispatchEvent(new Event("change", { bubbles: true })); return o.value;`,
      [teks],
    );
    await app.tangkapLayar("jadwal-pilih-pengguna");
    await klikTeks(app, "Masuk");
    await isiPin(app, PIN);
    await isiUangTunai(app, "50000");
    await tungguJalur(app, "/utama");
    const s = badan("/modul/tendara/unggah-sesi-mulai");
    assert.equal(s.ni, niPegawai);
    assert.equal(s.tipe, "Kasir");
    assert.equal(s["ni-jadwal"], niJadwal);
    assert.equal(app.pengaturan().TipePengguna?.value, "Kasir");
    await aturJam(null);
  });

  it("a cashier's settings have no outlet tab and the information screen three rows", async () => {
    await tungguJendelaTertutup(app);
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-pengaturan]");
    await tungguTeks(app, "Perangkat");
    assert.equal(await eksekusi<boolean>("return document.body.innerText.includes('Tempat Usaha')"), false);
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-informasi]");
    await tungguTeks(app, "Pusat Bantuan & Layanan");
    for (const t of ["Website VORMEL", "Website Tendara", "Pusat Layanan"]) assert.ok(await eksekusi<boolean>("return document.body.innerText.includes(arguments[0])", [t]), t);
    assert.equal(await eksekusi<boolean>("return document.body.innerText.includes('Tur Fitur Kasir')"), false);
  });
});
