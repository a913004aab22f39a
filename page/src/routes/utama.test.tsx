import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../uji/bantu";
import { isiUang, kolomUang } from "../../uji/sesi";
import { jembatan } from "../../uji/siapkan";
import Utama, { SELANG_PROBE_MS } from "./utama";

const KUNCI = { Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "p-1", TipePengguna: "Kasir", NiSesi: "sesi-9" };

beforeEach(() => {
  window.scrollTo = () => {};
  // The probe reaches the backend; here it always answers 200 unless a test says otherwise.
  vi.stubGlobal("fetch", vi.fn(async () => new Response("ok", { status: 200 })));
});

function backend(pengguna: HasilApi = balasan(200, [{ ni: "p-1", "nama-pengguna": "Sari", tipe: "Kasir" }])) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-pengguna":
        return pengguna;
      case "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha":
        return balasan(200, [{ nama: "Kopi Senja", deskripsi: null }]);
      case "/modul/tendara/unggah-sesi-selesai":
        return balasan(200, [{ ni: "sesi-9" }]);
      case "/modul/akun/keluar-akun":
        return balasan(200, null, ["_koak=; Max-Age=0", "_kots=; Max-Age=0"]);
      default:
        // The Kasir view's own downloads are not this test's concern.
        return "G";
    }
  };
}

function tampil() {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  const hasil = render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={Utama} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return { ...hasil, riwayat };
}

const judul = () => document.querySelector("[data-judul]")?.textContent;
const entriMenu = () => [...document.querySelectorAll("nav li > button")].map((b) => b.textContent?.trim());

async function bukaMenu() {
  fireEvent.click(await screen.findByLabelText("Buka menu"));
  await screen.findByTitle("Tutup menu");
}

describe("entry checks", () => {
  it.each<[string, Record<string, string>, string]>([
    ["no account", { NiTempatUsaha: "tu-1", NiPengguna: "p-1" }, "/masuk"],
    ["no location", { Ni: "a", NiPengguna: "p-1" }, "/pemilihan-tempat-usaha"],
    ["no user", { Ni: "a", NiTempatUsaha: "tu-1" }, "/pemilihan-pengguna"],
  ])("%s sends the device to %s without drawing the screen", async (_n, kunci, tujuan) => {
    jembatan.isiToko(kunci);
    backend();
    const { riwayat } = tampil();
    await waitFor(() => expect(riwayat.get()).toBe(tujuan));
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).not.toContain("/tendara/utama/unduh-pengguna");
  });

  it("a user record that fails fills the screen with the error block", async () => {
    jembatan.isiToko(KUNCI);
    backend("G");
    tampil();
    expect(await screen.findByText(/Galat di/)).toBeTruthy();
  });
});

describe("position", () => {
  it("restores a stored position and mirrors every change", async () => {
    jembatan.isiToko({ ...KUNCI, TipePengguna: "Admin", PosisiNavigasi: "Produk|Varian" });
    backend(balasan(200, [{ ni: "akun-1", "nama-pengguna": "Pemilik", tipe: "Admin" }]));
    tampil();
    await waitFor(() => expect(judul()).toBe("Varian"));
    // The avatar names an administrator by type alone.
    expect(screen.getByLabelText("Buka menu").textContent).toBe("Admin");
    fireEvent.click(document.querySelector("[data-tur=header-kasir]")!);
    await waitFor(() => expect(judul()).toBe("Kasir"));
    await waitFor(() => expect(jembatan.nilaiToko("PosisiNavigasi")).toEqual({ value: "Kasir" }));
  });

  it("opens at Kasir without a stored position and stores it", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await waitFor(() => expect(judul()).toBe("Kasir"));
    await waitFor(() => expect(jembatan.nilaiToko("PosisiNavigasi")).toEqual({ value: "Kasir" }));
    expect(screen.getByLabelText("Buka menu").textContent).toBe("SariKasir");
  });
});

describe("menu", () => {
  it("a Kasir user sees exactly five entries; an option sets the position and closes the menu", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await bukaMenu();
    expect(entriMenu()).toEqual(["Kasir", "Transaksi", "Pengaturan", "Informasi", "Akhiri Sesi"]);
    expect(document.querySelector("nav")!.textContent).toContain("Kopi Senja");
    fireEvent.click(document.querySelector("[data-tur=nav-transaksi]")!);
    fireEvent.click(await waitFor(() => document.querySelector<HTMLElement>("[data-tur=nav-transaksi-ringkasan]")!));
    await waitFor(() => expect(judul()).toBe("Ringkasan"));
    // Closed: the page scrolls again (the menu itself may still be playing its exit).
    expect(document.body.style.overflow).toBe("");
  });

  it("a click on the open group collapses every group without changing the view", async () => {
    jembatan.isiToko({ ...KUNCI, TipePengguna: "Admin", PosisiNavigasi: "Produk|Kategori" });
    backend(balasan(200, [{ ni: "akun-1", "nama-pengguna": "Pemilik", tipe: "Admin" }]));
    tampil();
    await bukaMenu();
    const produk = document.querySelector<HTMLElement>("[data-tur=nav-produk]")!;
    // The menu opens with the position's group expanded.
    expect(produk.getAttribute("aria-expanded")).toBe("true");
    fireEvent.click(produk);
    await waitFor(() => expect(document.querySelectorAll("[aria-expanded=true]")).toHaveLength(0));
    expect(judul()).toBe("Kategori");
    fireEvent.click(document.querySelector("[data-tur=nav-pegawai]")!);
    expect(document.querySelector("[data-tur=nav-pegawai]")!.getAttribute("aria-expanded")).toBe("true");
    expect(produk.getAttribute("aria-expanded")).toBe("false");
  });

  it("Escape closes the menu and the page scrolls again", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await bukaMenu();
    expect(document.body.style.overflow).toBe("hidden");
    fireEvent.keyUp(document, { key: "Escape" });
    // Closed: the page scrolls again (the menu itself may still be playing its exit).
    await waitFor(() => expect(document.body.style.overflow).toBe(""));
  });
});

describe("ways out", () => {
  it("Akhiri Sesi asks for the closing cash, sends the session end and lands on the user choice", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const { riwayat } = tampil();
    await bukaMenu();
    fireEvent.click(document.querySelector("[data-tur=nav-akhiri-sesi]")!);
    await isiUang("");
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-pengguna"));
    const selesai = jembatan.panggilanDari("api").find((a) => a.alamat === "/modul/tendara/unggah-sesi-selesai");
    // An empty amount is 0; the session was read before the keys went.
    expect(selesai?.muatan).toEqual({ ni: "sesi-9", "ni-tempat-usaha": "tu-1", selesai: expect.any(Number), "uang-tunai": 0, catatan: null });
    for (const k of ["NiSesi", "NiPengguna", "TipePengguna", "PosisiNavigasi"]) expect(jembatan.nilaiToko(k)).toBeUndefined();
    expect(jembatan.nilaiToko("NiTempatUsaha")).toEqual({ value: "tu-1" });
  });

  it("Kembali in the cash window changes nothing", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const { riwayat } = tampil();
    await bukaMenu();
    fireEvent.click(document.querySelector("[data-tur=nav-akhiri-sesi]")!);
    const kolom = await kolomUang();
    fireEvent.click([...kolom.closest("form")!.querySelectorAll("button")].find((b) => b.textContent === "Kembali")!);
    await selesaikan();
    expect(riwayat.get()).toBe("/utama");
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).not.toContain("/modul/tendara/unggah-sesi-selesai");
    expect(jembatan.nilaiToko("NiSesi")).toEqual({ value: "sesi-9" });
  });

  it("Keluarkan Akun ends the session too and signs the account out", async () => {
    jembatan.isiToko({ ...KUNCI, TipePengguna: "Admin", _koak: "k", _kots: "t" });
    backend(balasan(200, [{ ni: "akun-1", "nama-pengguna": "Pemilik", tipe: "Admin" }]));
    const { riwayat } = tampil();
    await bukaMenu();
    fireEvent.click(document.querySelector("[data-tur=nav-keluar]")!);
    fireEvent.click(await waitFor(() => document.querySelector<HTMLElement>("[data-tur=nav-keluar-keluarkan-akun]")!));
    await isiUang("150000");
    await waitFor(() => expect(riwayat.get()).toBe("/masuk"));
    await selesaikan();
    const alamat = jembatan.panggilanDari("api").map((a) => a.alamat);
    expect(alamat).toContain("/modul/tendara/unggah-sesi-selesai");
    expect(alamat).toContain("/modul/akun/keluar-akun");
    expect(jembatan.panggilanDari("api").find((a) => a.alamat === "/modul/tendara/unggah-sesi-selesai")?.muatan).toMatchObject({ "uang-tunai": 150000 });
    for (const k of ["Ni", "NiTempatUsaha", "NiPengguna", "TipePengguna", "NiSesi", "_koak", "_kots"]) expect(jembatan.nilaiToko(k)).toBeUndefined();
  });
});

describe("connection indicator", () => {
  afterEach(() => vi.useRealTimers());

  it("turns green on 200, stays green on a 500, and turns red when nothing answers", async () => {
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    const jawaban: (() => Promise<Response>)[] = [
      async () => new Response("ok", { status: 200 }),
      async () => new Response("no", { status: 500 }),
      () => Promise.reject(new TypeError("Load failed")),
    ];
    vi.stubGlobal("fetch", vi.fn(() => (jawaban.shift() ?? jawaban[0]!)()));
    jembatan.atur("koneksi", () => null);
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    const status = () => document.querySelector("[data-koneksi]")?.getAttribute("data-koneksi");
    await waitFor(() => expect(status()).toBe("ya"));
    vi.advanceTimersByTime(SELANG_PROBE_MS);
    await selesaikan();
    expect(status()).toBe("ya");
    vi.advanceTimersByTime(SELANG_PROBE_MS);
    await waitFor(() => expect(status()).toBe("tidak"));
  });
});
