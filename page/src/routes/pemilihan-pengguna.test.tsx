import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi, Jadwal } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../uji/bantu";
import { isiPin, isiUang, kolomUang, teksNotifikasi } from "../../uji/sesi";
import { jembatan } from "../../uji/siapkan";
import PemilihanPengguna from "./pemilihan-pengguna";

beforeEach(() => {
  window.scrollTo = () => {};
});

const VERIFIKASI = "/modul/tendara/verifikasi-pin-pengguna";
const SESI = "/modul/tendara/unggah-sesi-mulai";
const PEGAWAI = [
  { ni: "p1", "nama-pengguna": "Budi" },
  { ni: "p2", "nama-pengguna": "Sari" },
];

/** A local time of day `hari` days from today, in whole seconds. */
function detik(hari: number, jam: number): number {
  const d = new Date();
  d.setDate(d.getDate() + hari);
  d.setHours(jam, 0, 0, 0);
  return Math.floor(d.getTime() / 1000);
}

const jadwal = (ni: string, nama: string, lain: Partial<Jadwal>) =>
  ({ ni, nama, mulai: detik(-1, 8), durasi: 8 * 3600, kadaluwarsa: 0, tipe: "Harian", mingguan: null, pola: null, ...lain }) as Jadwal;

const JADWAL = [
  jadwal("j1", "Pagi", {}),
  jadwal("j2", "Besok", { mulai: detik(2, 8) }),
  jadwal("j3", "Lewat", { mulai: detik(-10, 8), kadaluwarsa: detik(-2, 8) }),
  jadwal("j4", "Mingguan", { tipe: "Mingguan", mingguan: null }),
];

interface Balasan {
  pegawai?: HasilApi;
  jadwal?: HasilApi;
  verifikasi?: HasilApi;
  sesi?: HasilApi;
}

function backend(b: Balasan = {}) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha":
        return balasan(200, [{ nama: "Kopi Senja", deskripsi: "Cabang Dago" }]);
      case "/tendara/manajemen/unduh-pegawai":
        return b.pegawai ?? balasan(200, PEGAWAI);
      case "/tendara/manajemen/unduh-jadwal":
        return b.jadwal ?? balasan(200, JADWAL);
      case VERIFIKASI:
        return b.verifikasi ?? balasan(200, [{ ni: "p2" }]);
      case SESI:
        return b.sesi ?? balasan(200, ["sesi-3"]);
      default:
        return "G";
    }
  };
}

const kiriman = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat).map((a) => a.muatan);
const tersimpan = () => ["NiPengguna", "TipePengguna", "NiSesi"].map((k) => jembatan.nilaiToko(k));
const pilihan = (s: HTMLSelectElement) => [...s.options].map((o) => o.textContent);

function tampil() {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/pemilihan-pengguna" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/pemilihan-pengguna" component={PemilihanPengguna} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return riwayat;
}

async function dropdown(teksPertama: string): Promise<HTMLSelectElement> {
  let s: HTMLSelectElement | undefined;
  await waitFor(() => {
    s = [...document.querySelectorAll("select")].find((el) => el.options[0]?.textContent === teksPertama);
    expect(s).toBeDefined();
  });
  return s!;
}

function pilih(s: HTMLSelectElement, nilai: string) {
  s.value = nilai;
  fireEvent.change(s);
}

describe("user choice", () => {
  it("asks with the stored location, offers only the schedules that apply now and shows the heading", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend();
    tampil();
    expect(pilihan(await dropdown("Pilih pegawai *"))).toEqual(["Pilih pegawai *", "Budi", "Sari"]);
    expect(pilihan(await dropdown("Pilih jadwal"))).toEqual(["Pilih jadwal", "Pagi (08.00) - (16.00)"]);
    screen.getByText("Kopi Senja");
    screen.getByText("Cabang Dago");
    expect(new Set(jembatan.panggilanDari("api").map((a) => a.muatan))).toEqual(new Set(["tu-1"]));
    expect(screen.getByText("Masuk sebagai admin").getAttribute("href")).toBe("/masuk-admin");
  });

  it("shows no schedule dropdown when the backend has none", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend({ jadwal: balasan(204) });
    tampil();
    await dropdown("Pilih pegawai *");
    await waitFor(() => expect(jembatan.panggilanDari("api")).toHaveLength(3));
    expect(document.querySelectorAll("select")).toHaveLength(1);
  });

  it("without employees offers the employee editor and the admin sign-in", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend({ pegawai: balasan(204) });
    const riwayat = tampil();
    await screen.findByText("Wah, belum ada pegawai nih!");
    fireEvent.click(screen.getByText("Masuk Sebagai Admin"));
    await waitFor(() => expect(riwayat.get()).toBe("/masuk-admin"));
  });

  it.each<[string, string, string]>([
    ["with the chosen schedule", "j1", "j1"],
    ["without a schedule", "", ""],
  ])("starts an employee session %s", async (_n, niJadwal, dikirim) => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend();
    const riwayat = tampil();
    pilih(await dropdown("Pilih pegawai *"), "p2");
    pilih(await dropdown("Pilih jadwal"), niJadwal);
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await screen.findByText("Untuk melanjutkan, silakan masukkan PIN pegawai. Hal ini diperlukan untuk mengetahui bahwa ini memang Anda.");
    await isiPin("246810");
    await isiUang("75000");
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    const identitas = { ni: "p2", "ni-tempat-usaha": "tu-1", "nama-pengguna": "Sari", pin: "246810", tipe: "Kasir" };
    expect(kiriman(VERIFIKASI)).toEqual([identitas]);
    expect(kiriman(SESI)).toEqual([
      { ...identitas, perangkat: expect.stringMatching(/^linux-x86_64-.+/), "ni-jadwal": dikirim, mulai: expect.any(Number), "uang-tunai": 75000, catatan: null },
    ]);
    expect(tersimpan()).toEqual([{ value: "p2" }, { value: "Kasir" }, { value: "sesi-3" }]);
  });

  // Each refusal in the order the screen checks; nothing is stored and the screen stays.
  it.each<[string, Record<string, string>, string, Balasan, string, boolean]>([
    ["no account comes first", { NiTempatUsaha: "tu-1" }, "", {}, "Sesi tidak valid", false],
    ["no location before an empty PIN", { Ni: "akun" }, "", {}, "Tempat usaha tidak valid", false],
    ["an empty PIN", { Ni: "akun", NiTempatUsaha: "tu-1" }, "", {}, "Pin tidak boleh kosong", false],
    ["a refused PIN shows the backend's text", { Ni: "akun", NiTempatUsaha: "tu-1" }, "111111", { verifikasi: balasan(422, "PIN salah") }, "PIN salah", false],
    ["a failed PIN check", { Ni: "akun", NiTempatUsaha: "tu-1" }, "111111", { verifikasi: "G" }, "Kesalahan server, silakan coba beberapa saat lagi", false],
    ["a refused session start", { Ni: "akun", NiTempatUsaha: "tu-1" }, "111111", { sesi: balasan(422, "Jadwal tidak berlaku") }, "Jadwal tidak berlaku", true],
    ["a failed session start", { Ni: "akun", NiTempatUsaha: "tu-1" }, "111111", { sesi: "G" }, "Kesalahan server, silakan coba beberapa saat lagi", true],
  ])("%s", async (_n, toko, pin, b, pesan, sampaiUang) => {
    jembatan.isiToko(toko);
    backend(b);
    const riwayat = tampil();
    pilih(await dropdown("Pilih pegawai *"), "p1");
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await isiPin(pin);
    if (sampaiUang) await isiUang("1000");
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(kiriman(VERIFIKASI)).toHaveLength(pin === "" ? 0 : 1);
    expect(kiriman(SESI)).toHaveLength(sampaiUang ? 1 : 0);
    expect(tersimpan()).toEqual([undefined, undefined, undefined]);
    expect(riwayat.get()).toBe("/pemilihan-pengguna");
    await waitFor(() => screen.getByText("Masuk", { selector: "button" }));
  });

  it("refuses to go on without an employee and opens no PIN window", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend();
    tampil();
    await dropdown("Pilih pegawai *");
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await waitFor(() => expect(teksNotifikasi()).toBe("Belum ada pegawai yang dipilih"));
    expect(document.getElementById("jendela")!.textContent).toBe("");
    screen.getByText("Masuk", { selector: "button" });
  });

  it("a lost account at the cash step keeps the cash window open; the same window then goes on", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu-1" });
    backend();
    const riwayat = tampil();
    pilih(await dropdown("Pilih pegawai *"), "p1");
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await isiPin("123456");
    const kolom = await kolomUang();
    jembatan.toko.get("tendara.json")!.delete("Ni");
    await isiUang("5000");
    await waitFor(() => expect(teksNotifikasi()).toBe("Sesi tidak valid"));
    expect(kiriman(SESI)).toEqual([]);
    expect(tersimpan()).toEqual([undefined, undefined, undefined]);
    jembatan.isiToko({ Ni: "akun" });
    fireEvent.submit(kolom.closest("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(kiriman(SESI)).toMatchObject([{ ni: "p1", "uang-tunai": 5000 }]);
  });
});
