import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi, Jadwal } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import Utama from "../../utama";
import KalenderJadwal from "./KalenderJadwal";

const UNDUH = "/tendara/manajemen/unduh-jadwal";
const UNDUH_SATU = "/tendara/manajemen/unduh-satu-jadwal";
const UNGGAH = "/tendara/manajemen/unggah-jadwal";
const PEGAWAI = "/tendara/manajemen/unduh-pegawai";

const detik = (d: Date) => Math.floor(d.getTime() / 1000);
const TANPA_HARI = { senin: false, selasa: false, rabu: false, kamis: false, jumat: false, sabtu: false, minggu: false };

// Today is Wednesday 4 June 2025; Monday the 2nd starts the week.
const HARI_INI = new Date(2025, 5, 4, 10, 0);
const jadwal = (ni: string, nama: string, lain: Partial<Jadwal>): Jadwal => ({
  ni, "ni-tempat-usaha": "tu", "relasi-pegawai": [], nama, mulai: detik(new Date(2025, 5, 2, 8, 0)), durasi: 9 * 3600,
  tipe: "Harian", mingguan: null, pola: null, kadaluwarsa: 0, ...lain,
});
const PAGI = jadwal("j1", "Pagi", {});
const AKHIR_PEKAN = jadwal("j2", "Akhir Pekan", {
  tipe: "Mingguan", mingguan: { ...TANPA_HARI, sabtu: true, minggu: true }, mulai: detik(new Date(2025, 5, 2, 7, 0)), durasi: 8 * 3600,
  kadaluwarsa: detik(new Date(2025, 5, 30, 15, 0)),
});
const SHIFT_A = jadwal("j3", "Shift A", {
  tipe: "Pola", pola: { kerja: 2, libur: 1 }, mulai: detik(new Date(2025, 5, 2, 22, 0)), durasi: -16 * 3600, "relasi-pegawai": ["p1"],
});
const DAFTAR = [PAGI, AKHIR_PEKAN, SHIFT_A];

interface Backend {
  daftar?: HasilApi | (() => HasilApi | Promise<HasilApi>);
  satu?: HasilApi;
  pegawai?: HasilApi;
  unggah?: HasilApi;
}

function backend(b: Backend = {}) {
  const unggah: unknown[] = [];
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case UNDUH:
        return typeof b.daftar === "function" ? b.daftar() : (b.daftar ?? balasan(200, DAFTAR));
      case UNDUH_SATU:
        return b.satu ?? balasan(200, [DAFTAR.find((j) => j.ni === (a.muatan as { ni: string }).ni)]);
      case PEGAWAI:
        return b.pegawai ?? balasan(200, [{ ni: "p1", "nama-pengguna": "Ani" }, { ni: "p2", "nama-pengguna": "Budi" }]);
      case UNGGAH:
        unggah.push(a.muatan);
        return b.unggah ?? balasan(200, [{ ni: "j9" }]);
      default:
        return "G";
    }
  };
  return unggah;
}

const panggilan = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat);
const sel = (hari: number) => document.querySelector<HTMLButtonElement>(`[data-hari="${hari}"]`)!;
const chip = (hari: number) => [...sel(hari).querySelectorAll("[data-chip]")].map((c) => c.textContent);
const panel = () => document.querySelector<HTMLElement>("[data-detail-jadwal]")!;
const tombolJadwal = () => [...panel().querySelectorAll("[data-tombol-jadwal]")].map((b) => [...b.children].map((c) => c.textContent));
/** The schedule window; a closed one stays in the layer, inert, while it plays its exit. */
const jendela = () => document.querySelector<HTMLElement>("#jendela [role=dialog]:not([inert])")!;
const lapisan = () => document.getElementById("jendela")!;
const tertutup = () => waitFor(() => expect(document.querySelector("#jendela [role=dialog]:not([inert])")).toBeNull());

function tampil() {
  jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
  return render(() => <KalenderJadwal ni-tempat-usaha="tu" />);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(HARI_INI);
});
afterEach(() => {
  vi.useRealTimers();
});

describe("schedule calendar", () => {
  it("is the main screen's view at the position Pegawai|Jadwal, for the stored location", async () => {
    vi.stubGlobal("fetch", vi.fn(async () => new Response("ok", { status: 200 })));
    backend();
    const lama = jembatan.api;
    jembatan.api = (a: ArgumenApi) =>
      a.alamat === "/tendara/utama/unduh-pengguna" ? balasan(200, [{ ni: "akun", "nama-pengguna": "Pemilik", tipe: "Admin" }]) : lama(a);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu", NiPengguna: "akun", TipePengguna: "Admin", NiSesi: "s1", PosisiNavigasi: "Pegawai|Jadwal" });
    const riwayat = createMemoryHistory();
    riwayat.set({ value: "/utama" });
    render(() => (
      <MemoryRouter history={riwayat}>
        <Route path="/utama" component={Utama} />
      </MemoryRouter>
    ));
    await screen.findByText("Detail Jadwal");
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    expect(panggilan(UNDUH).map((a) => a.muatan)).toEqual(["tu"]);
  });

  it("shows the month with a chip per schedule on its days, today's badge and today's details", async () => {
    backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    expect([document.querySelector("[data-tahun]")!.textContent, document.querySelector("[data-bulan]")!.textContent]).toEqual(["2025", "Juni"]);
    const kepala = [...document.querySelectorAll("[data-kalender] > div:not([data-kosong])")].slice(0, 7).map((d) => d.textContent);
    expect(kepala).toEqual(["Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"]);
    // June 2025 starts on a Sunday: six blanks first.
    expect(document.querySelectorAll("[data-kosong]")).toHaveLength(12);
    expect(chip(1)).toEqual([]);
    expect(chip(2)).toEqual(["Pagi08.00 - 17.00", "Shift A22.00 - 06.00"]);
    expect(chip(4)).toEqual(["Pagi08.00 - 17.00"]);
    expect(chip(7)).toEqual(["Pagi08.00 - 17.00", "Akhir Pekan07.00 - 15.00"]);
    expect(chip(8)).toEqual(["Pagi08.00 - 17.00", "Akhir Pekan07.00 - 15.00", "Shift A22.00 - 06.00"]);
    expect(chip(9)).toEqual(["Pagi08.00 - 17.00", "Shift A22.00 - 06.00"]);
    expect([...document.querySelectorAll("[data-hari-ini]")].map((b) => b.textContent)).toEqual(["4"]);
    expect(sel(4).classList.contains("bg-slate-300")).toBe(true);
    expect(tombolJadwal()).toEqual([["Pagi", "2/6/2025", "08.00 - 17.00", "∞"]]);
    expect(panggilan(UNDUH).map((a) => a.muatan)).toEqual(["tu"]);
  });

  it("today's badge moves on after midnight while the calendar stays open, also into the next month", async () => {
    vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
    vi.setSystemTime(new Date(2025, 5, 4, 23, 59, 30));
    backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    const hariIni = () => [...document.querySelectorAll("[data-hari-ini]")].map((b) => b.textContent);
    expect(hariIni()).toEqual(["4"]);
    vi.advanceTimersByTime(60_000);
    await waitFor(() => expect(hariIni()).toEqual(["5"]));
    // The selected day stays where it was.
    expect(sel(4).classList.contains("bg-slate-300")).toBe(true);
    vi.setSystemTime(new Date(2025, 6, 1, 0, 0, 30));
    vi.advanceTimersByTime(60_000);
    await waitFor(() => expect(hariIni()).toEqual([]));
    // The year buttons follow the new today's month.
    fireEvent.click(screen.getByLabelText("Tahun berikutnya"));
    expect([document.querySelector("[data-tahun]")!.textContent, document.querySelector("[data-bulan]")!.textContent]).toEqual(["2026", "Juli"]);
  });

  it("a click selects a day and lists its schedules with their end dates", async () => {
    backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    fireEvent.click(sel(8));
    expect(tombolJadwal()).toEqual([
      ["Pagi", "2/6/2025", "08.00 - 17.00", "∞"],
      ["Akhir Pekan", "2/6/2025", "07.00 - 15.00", "30/6/2025"],
      ["Shift A", "2/6/2025", "22.00 - 06.00", "∞"],
    ]);
    expect([sel(8).classList.contains("bg-slate-300"), sel(4).classList.contains("bg-slate-300")]).toEqual([true, false]);
    // A blank cell does nothing.
    fireEvent.click(document.querySelector("[data-kosong]")!);
    expect(tombolJadwal()).toHaveLength(3);
  });

  it("navigates months and years; the selected day stays and is highlighted only in its month", async () => {
    backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    fireEvent.click(sel(8));
    const judul = () => `${document.querySelector("[data-bulan]")!.textContent} ${document.querySelector("[data-tahun]")!.textContent}`;
    const klik = (label: string) => fireEvent.click(screen.getByLabelText(label));
    klik("Bulan berikutnya");
    expect(judul()).toBe("Juli 2025");
    expect(document.querySelector("[data-terpilih]")).toBeNull();
    expect(tombolJadwal()).toHaveLength(3);
    klik("Tahun sebelumnya");
    expect(judul()).toBe("Juni 2024");
    expect(document.querySelector("[data-terpilih]")).toBeNull();
    expect(chip(8)).toEqual([]);
    klik("Tahun berikutnya");
    expect(judul()).toBe("Juni 2025");
    expect(document.querySelector("[data-terpilih]")!.getAttribute("data-hari")).toBe("8");
    for (let i = 0; i < 6; i++) klik("Bulan sebelumnya");
    expect(judul()).toBe("Desember 2024");
    // Navigating downloads nothing.
    expect(panggilan(UNDUH)).toHaveLength(1);
  });

  it.each<[string, HasilApi, boolean]>([
    ["no content leaves the list empty", balasan(204), false],
    ["the failure marker shows the error view", "G", true],
  ])("%s", async (_n, hasil, galat) => {
    backend({ daftar: hasil });
    tampil();
    await waitFor(() => expect(panel().querySelector('[role="status"]')).toBeNull());
    expect(tombolJadwal()).toEqual([]);
    expect(within(panel()).queryByText(/Galat di/) !== null).toBe(galat);
    expect(within(panel()).queryByText("Tidak ada data")).toBeNull();
    expect(document.querySelectorAll("[data-chip]")).toHaveLength(0);
  });

  it("shows the loading indicator in the details while downloading", async () => {
    let jawab: ((h: HasilApi) => void) | undefined;
    backend({ daftar: () => new Promise<HasilApi>((r) => (jawab = r)) });
    tampil();
    await waitFor(() => expect(jawab).toBeDefined());
    expect(panel().querySelector('[role="status"]')).not.toBeNull();
    expect(tombolJadwal()).toEqual([]);
    jawab!(balasan(200, DAFTAR));
    await waitFor(() => expect(tombolJadwal()).toHaveLength(1));
  });

  it("caps the details panel at the calendar's height, measured again after each download", async () => {
    let tinggi = 640;
    vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.hasAttribute("data-kolom-kalender") ? tinggi : 0;
    });
    backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    expect(panel().style.maxHeight).toBe("640px");
    tinggi = 720;
    fireEvent.click(sel(8));
    fireEvent.click(within(panel()).getByText("Pagi"));
    await waitFor(() => expect(within(jendela()).getByText("Edit Jadwal")).toBeTruthy());
    fireEvent.submit(jendela().querySelector("form")!);
    await waitFor(() => expect(panggilan(UNDUH)).toHaveLength(2));
    await waitFor(() => expect(panel().style.maxHeight).toBe("720px"));
  });
});

// ---- the schedule window ----

const kolom = (label: string) => {
  const l = [...jendela().querySelectorAll("label[for]")].find((x) => x.textContent!.replace(" *", "*").trim() === label)!;
  return document.getElementById(l.getAttribute("for")!) as HTMLInputElement;
};
const ketik = (label: string, v: string) => {
  const k = kolom(label);
  k.value = v;
  fireEvent.input(k);
};
const pilihTipe = (v: string) => {
  const s = [...jendela().querySelectorAll("select")].find((el) => el.options[0]?.textContent === "Pilih tipe jadwal *")!;
  s.value = v;
  fireEvent.change(s);
};
const ringkasan = () => [...jendela().querySelectorAll("[data-ringkasan] li")].map((li) => li.textContent);
const simpan = () => fireEvent.submit(jendela().querySelector("form")!);

async function bukaBaru() {
  await waitFor(() => expect(chip(2)).toHaveLength(2));
  fireEvent.click(screen.getByLabelText("Tambah jadwal"));
  await waitFor(() => expect(within(jendela()).getByText("Edit Jadwal")).toBeTruthy());
}

describe("schedule window", () => {
  it("opens an existing pattern schedule, shows its days, and saved unchanged sends the same pattern", async () => {
    const unggah = backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    fireEvent.click(sel(8));
    fireEvent.click(within(panel()).getByText("Shift A"));
    await waitFor(() => expect(kolom("Nama*").value).toBe("Shift A"));
    expect(panggilan(UNDUH_SATU).map((a) => a.muatan)).toEqual([{ ni: "j3", "ni-tempat-usaha": "tu" }]);
    expect([kolom("Jam mulai*").value, kolom("Jam selesai*").value, kolom("Jumlah hari kerja*").value, kolom("Jumlah hari libur*").value]).toEqual(["22:00", "06:00", "2", "1"]);
    expect([kolom("Tanggal mulai*").value, kolom("Tanggal selesai").value, kolom("Tanggal selesai").min]).toEqual(["2025-06-02", "", "2025-06-02"]);
    expect(jendela().querySelector("[data-jumlah-pegawai]")!.textContent).toBe("1");
    expect(ringkasan()).toEqual(["Kerja 2 hari dan libur 1 hari", "Jam 22:00 - 06:00", "Dari 2025-06-02"]);
    simpan();
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect(unggah[0]).toEqual({ ...SHIFT_A, mingguan: { senin: true, selasa: true, rabu: true, kamis: true, jumat: true, sabtu: false, minggu: false } });
    // Saved: the calendar downloads again and the window closes.
    await waitFor(() => expect(panggilan(UNDUH)).toHaveLength(2));
    await tertutup();
  });

  it("a new weekly schedule: checks in the window, employees from the choice window, then uploaded", async () => {
    const unggah = backend();
    tampil();
    await bukaBaru();
    expect(ringkasan()).toEqual(["Setiap hari", "Jam  - ", "Dari "]);
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe("Nama jadwal tidak boleh kosong"));
    ketik("Nama*", "Akhir pekan");
    ketik("Jam mulai*", "07:00");
    ketik("Jam selesai*", "15:00");
    ketik("Tanggal mulai*", "2025-06-07");
    ketik("Tanggal selesai", "2025-06-30");
    pilihTipe("Mingguan");
    for (const h of ["Senin", "Selasa", "Rabu", "Kamis", "Jumat"]) fireEvent.click(within(jendela()).getByLabelText(h));
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe("Harap pilih minimum satu hari"));
    expect(kolom("Nama*").value).toBe("Akhir pekan");
    fireEvent.click(within(jendela()).getByLabelText("Minggu"));
    fireEvent.click(within(jendela()).getByLabelText("Sabtu"));
    expect(ringkasan()).toEqual(["Setiap hari Sabtu, Minggu", "Jam 07:00 - 15:00", "Dari 2025-06-07 sampai 2025-06-30"]);
    fireEvent.click(within(jendela()).getByText("Pegawai"));
    await waitFor(() => expect(within(lapisan()).getByText("Pilih Pegawai")).toBeTruthy());
    fireEvent.click(within(lapisan()).getByText("Budi"));
    fireEvent.click(within(lapisan()).getByText("Lanjutkan"));
    await waitFor(() => expect(jendela().querySelector("[data-jumlah-pegawai]")!.textContent).toBe("1"));
    simpan();
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect(unggah[0]).toEqual({
      ni: "", "ni-tempat-usaha": "tu", "relasi-pegawai": ["p2"], nama: "Akhir pekan", mulai: detik(new Date(2025, 5, 7, 7, 0)), durasi: 8 * 3600,
      tipe: "Mingguan", mingguan: { ...TANPA_HARI, sabtu: true, minggu: true }, pola: { kerja: 0, libur: 0 },
      kadaluwarsa: detik(new Date(2025, 5, 30, 15, 0)),
    });
    await waitFor(() => expect(panggilan(UNDUH)).toHaveLength(2));
  });

  it("a 22.00–06.00 shift whose end date is its start date is refused before anything is sent; the next day saves", async () => {
    const unggah = backend();
    tampil();
    await bukaBaru();
    ketik("Nama*", "Malam");
    ketik("Jam mulai*", "22:00");
    ketik("Jam selesai*", "06:00");
    ketik("Tanggal mulai*", "2025-06-05");
    ketik("Tanggal selesai", "2025-06-05");
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe("Tanggal selesai harus setelah waktu mulai"));
    expect(unggah).toEqual([]);
    expect(kolom("Tanggal selesai").value).toBe("2025-06-05");
    ketik("Tanggal selesai", "2025-06-06");
    simpan();
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect((unggah[0] as Jadwal).kadaluwarsa).toBe(detik(new Date(2025, 5, 6, 6, 0)));
  });

  it("a start date after the end date empties the end date; Reset empties both", async () => {
    backend();
    tampil();
    await bukaBaru();
    ketik("Tanggal mulai*", "2025-06-02");
    ketik("Tanggal selesai", "2025-06-10");
    ketik("Tanggal mulai*", "2025-06-11");
    expect([kolom("Tanggal mulai*").value, kolom("Tanggal selesai").value]).toEqual(["2025-06-11", ""]);
    ketik("Tanggal selesai", "2025-06-20");
    fireEvent.click(within(jendela()).getByText("Reset"));
    expect([kolom("Tanggal mulai*").value, kolom("Tanggal selesai").value]).toEqual(["", ""]);
  });

  it("an end date emptied by hand saves a schedule without end", async () => {
    const unggah = backend();
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    fireEvent.click(sel(8));
    fireEvent.click(within(panel()).getByText("Akhir Pekan"));
    await waitFor(() => expect(kolom("Tanggal selesai").value).toBe("2025-06-30"));
    ketik("Tanggal selesai", "");
    expect(ringkasan().at(-1)).toBe("Dari 2025-06-02");
    simpan();
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect((unggah[0] as Jadwal).kadaluwarsa).toBe(0);
  });

  it("a refused upload keeps the window and its content; Kembali closes it without saving", async () => {
    const unggah = backend({ unggah: balasan(422, "Pegawai tidak valid") });
    tampil();
    await bukaBaru();
    ketik("Nama*", "Pagi");
    ketik("Jam mulai*", "08:00");
    ketik("Jam selesai*", "16:00");
    ketik("Tanggal mulai*", "2025-06-02");
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe("Pegawai tidak valid"));
    expect(kolom("Nama*").value).toBe("Pagi");
    expect(panggilan(UNDUH)).toHaveLength(1);
    fireEvent.click(within(jendela()).getByText("Kembali"));
    await tertutup();
    expect(unggah).toHaveLength(1);
    expect(panggilan(UNDUH)).toHaveLength(1);
  });

  it.each<[string, HasilApi]>([
    ["no content", balasan(204)],
    ["a failed download", "G"],
  ])("Pegawai with %s says there are none", async (_n, pegawai) => {
    backend({ pegawai });
    tampil();
    await bukaBaru();
    fireEvent.click(within(jendela()).getByText("Pegawai"));
    await waitFor(() => expect(teksNotifikasi()).toBe("Tidak ada pegawai yang tersedia"));
    expect(within(lapisan()).queryByText("Pilih Pegawai")).toBeNull();
  });

  it("a schedule that could not be downloaded shows the failure, not a form that would save defaults over it", async () => {
    backend({ satu: "G" });
    tampil();
    await waitFor(() => expect(chip(2)).toHaveLength(2));
    fireEvent.click(within(panel()).getByText("Pagi"));
    await waitFor(() => expect(within(jendela()).getByText("Kesalahan server, silakan coba beberapa saat lagi")).toBeTruthy());
    expect(jendela().querySelector("form")).toBeNull();
    fireEvent.click(within(jendela()).getByText("Kembali"));
    await tertutup();
    await selesaikan();
    expect(panggilan(UNGGAH)).toEqual([]);
  });
});
