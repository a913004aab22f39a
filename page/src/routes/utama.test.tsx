import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../uji/bantu";
import { isiUang, kolomUang, teksNotifikasi } from "../../uji/sesi";
import { jembatan } from "../../uji/siapkan";
import Utama, { SELANG_PROBE_MS } from "./utama";
import { PESAN_DITOLAK_DIHAPUS } from "./utama/JendelaDitolak";
import { simpanKeAntrean } from "./utama/kasir/antrean";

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
    // Its own key, so a repeat is recorded once.
    expect(selesai?.["kunci-idempotensi"]).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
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

describe("sales kept offline", () => {
  afterEach(() => vi.useRealTimers());

  function antrekan(n: number) {
    const folder = new Map<string, string>();
    for (let i = 1; i <= n; i++) {
      const kunci = `kunci-antre-${i}-0000-000000000000`;
      folder.set(`00000000000000${i}-${kunci}.json`, JSON.stringify({ waktu: i, kunci, "ni-sesi": "sesi-lama", badan: { "ni-sesi": "sesi-lama", urutan: i }, total: 1000, diterima: 1000, kembalian: 0 }));
    }
    jembatan.simpanan.set("antrean", folder);
  }
  /** The backend as `backend()` has it, with sales either recorded or never answered. */
  function backendJual(terjangkau: () => boolean) {
    backend();
    const dasar = jembatan.api;
    jembatan.api = (a) => {
      if (a.alamat !== "/tendara/utama/unggah-transaksi-produk") return dasar(a);
      return terjangkau() ? balasan(200, [{ ni: "t", nomor: 1, kembalian: 0, total: 1000, struk: [] }]) : "API tidak dapat diakses (1)";
    };
  }
  const jumlahTampil = () => document.querySelector("[data-belum-terkirim]")?.textContent ?? null;
  const penjualan = () => jembatan.panggilanDari("api").filter((a) => a.alamat === "/tendara/utama/unggah-transaksi-produk");

  it("are counted beside the indicator, and sent in order under their keys when it turns green", async () => {
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    let hijau = false;
    vi.stubGlobal("fetch", vi.fn(async () => (hijau ? new Response("ok", { status: 200 }) : Promise.reject(new TypeError("Load failed")))));
    jembatan.atur("koneksi", () => null);
    jembatan.isiToko(KUNCI);
    antrekan(2);
    backendJual(() => hijau);
    tampil();
    await waitFor(() => expect(jumlahTampil()).toBe("2 belum terkirim"));
    expect(document.querySelector("[data-koneksi]")?.getAttribute("data-koneksi")).toBe("tidak");
    expect(penjualan()).toEqual([]);
    hijau = true;
    vi.advanceTimersByTime(SELANG_PROBE_MS);
    await waitFor(() => expect(jumlahTampil()).toBeNull());
    expect(penjualan().map((a) => [(a.muatan as { urutan: number }).urutan, a["kunci-idempotensi"]])).toEqual([
      [1, "kunci-antre-1-0000-000000000000"],
      [2, "kunci-antre-2-0000-000000000000"],
    ]);
    expect(jembatan.namaSimpanan("antrean")).toEqual([]);
  });

  it("kept while the indicator still showed green are sent at the next green probe", async () => {
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    let terjangkau = true;
    vi.stubGlobal("fetch", vi.fn(async () => new Response("ok", { status: 200 })));
    jembatan.isiToko(KUNCI);
    backendJual(() => terjangkau);
    tampil();
    await waitFor(() => expect(document.querySelector("[data-koneksi]")?.getAttribute("data-koneksi")).toBe("ya"));
    // The sale's upload found the backend out of reach before any probe did.
    terjangkau = false;
    await simpanKeAntrean({ waktu: 1, kunci: "kunci-antre-1-0000-000000000000", "ni-sesi": "s", badan: { urutan: 1 } as never, total: 1000, diterima: 1000, kembalian: 0 });
    await waitFor(() => expect(jumlahTampil()).toBe("1 belum terkirim"));
    terjangkau = true;
    vi.advanceTimersByTime(SELANG_PROBE_MS);
    await waitFor(() => expect(jumlahTampil()).toBeNull());
    expect(penjualan().map((a) => a["kunci-idempotensi"])).toEqual(["kunci-antre-1-0000-000000000000"]);
  });

  it.each<[string, boolean]>([
    ["Kembali stays in the session", false],
    ["Lanjutkan ends it and keeps the sales", true],
  ])("ending the session with unsent sales asks first: %s", async (_n, lanjut) => {
    jembatan.isiToko(KUNCI);
    antrekan(1);
    backendJual(() => false);
    const { riwayat } = tampil();
    await waitFor(() => expect(jumlahTampil()).toBe("1 belum terkirim"));
    await bukaMenu();
    fireEvent.click(document.querySelector("[data-tur=nav-akhiri-sesi]")!);
    await isiUang("");
    const konfirmasi = await waitFor(() => document.querySelector<HTMLFormElement>("[data-konfirmasi-belum-terkirim]")!);
    expect(konfirmasi.textContent).toContain("1 penjualan belum terkirim ke server.");
    // Nothing has gone yet.
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).not.toContain("/modul/tendara/unggah-sesi-selesai");
    if (lanjut) fireEvent.submit(konfirmasi);
    else fireEvent.click([...konfirmasi.querySelectorAll("button")].find((b) => b.textContent === "Kembali")!);
    await selesaikan();
    await waitFor(() => expect(riwayat.get()).toBe(lanjut ? "/pemilihan-pengguna" : "/utama"));
    expect(jembatan.panggilanDari("api").map((a) => a.alamat).includes("/modul/tendara/unggah-sesi-selesai")).toBe(lanjut);
    expect(jembatan.nilaiToko("NiSesi")).toEqual(lanjut ? undefined : { value: "sesi-9" });
    expect(jembatan.namaSimpanan("antrean")).toHaveLength(1);
  });
});

describe("sales the backend refused", () => {
  const WAKTU = new Date(2026, 11, 14, 9, 5).getTime();
  const entri = (i: number, waktu: number, total: number, alasan: string) => {
    const kunci = `kunci-tolak-${i}-0000-000000000000`;
    return [`00000000000000${i}-${kunci}.json`, JSON.stringify({ waktu, kunci, "ni-sesi": "sesi-9", badan: { urutan: i }, total, diterima: total, kembalian: 0, alasan })] as const;
  };
  const tolakan = () =>
    jembatan.simpanan.set(
      "ditolak",
      new Map([entri(1, WAKTU, 15000, "Produk sudah dihapus"), entri(2, WAKTU + 90_000, 13500.5, "Stok Roti Bakar tidak cukup")]),
    );
  const tombolDitolak = () => document.querySelector<HTMLButtonElement>("[data-ditolak]");
  const daftar = () => document.querySelector("#jendela [data-daftar-ditolak]:not([inert] *)");
  const barisDitolak = () =>
    [...document.querySelectorAll("#jendela [data-daftar-ditolak] li")].map((li) => [...li.querySelectorAll("span, [data-alasan]")].map((e) => e.textContent?.trim()));
  const lepasEscape = () => fireEvent.keyUp(document, { key: "Escape" });

  async function buka() {
    jembatan.isiToko(KUNCI);
    tolakan();
    backend();
    tampil();
    await waitFor(() => expect(tombolDitolak()?.textContent).toBe("2 ditolak"));
    fireEvent.click(tombolDitolak()!);
    await waitFor(() => expect(barisDitolak()).toHaveLength(2));
  }

  it("are counted in the header as a button that lists each, newest first, with time, total and the backend's text", async () => {
    await buka();
    expect(document.querySelector("#jendela h2")?.textContent).toBe("Penjualan Ditolak");
    expect(barisDitolak()).toEqual([
      ["14/12/2026 09:06", "Rp13.500,50", "Stok Roti Bakar tidak cukup"],
      ["14/12/2026 09:05", "Rp15.000,00", "Produk sudah dihapus"],
    ]);
    // From the keyboard: "Tutup" has the focus, Tab reaches each sale's delete, Escape closes.
    await waitFor(() => expect(document.activeElement?.textContent?.trim()).toBe("Tutup"));
    expect([...daftar()!.querySelectorAll("li button")].map((b) => b.getAttribute("aria-label"))).toEqual(["Hapus penjualan", "Hapus penjualan"]);
    lepasEscape();
    await waitFor(() => expect(daftar()).toBeNull());
    expect(jembatan.namaSimpanan("ditolak")).toHaveLength(2);
  });

  it("none kept: no count in the header", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await screen.findByLabelText("Buka menu");
    await selesaikan();
    expect(tombolDitolak()).toBeNull();
  });

  it("one goes only after the cashier confirms; Batal and Escape keep it", async () => {
    await buka();
    const hapusYangLama = () => fireEvent.click(daftar()!.querySelectorAll<HTMLButtonElement>("li button")[1]!);
    const konfirmasi = () => document.querySelector<HTMLElement>("#jendela [data-konfirmasi-hapus-ditolak]:not([inert] *)");

    hapusYangLama();
    await waitFor(() => expect(konfirmasi()?.textContent).toContain("Penjualan Rp15.000,00 (14/12/2026 09:05) dihapus dari perangkat ini"));
    // The safe choice has the focus.
    await waitFor(() => expect(document.activeElement?.textContent).toBe("Batal"));
    fireEvent.click(document.activeElement!);
    await waitFor(() => expect(konfirmasi()).toBeNull());
    hapusYangLama();
    await waitFor(() => expect(konfirmasi()).not.toBeNull());
    // Escape closes the question only, not the list beneath it.
    lepasEscape();
    await waitFor(() => expect(konfirmasi()).toBeNull());
    expect(daftar()).not.toBeNull();
    expect(jembatan.namaSimpanan("ditolak")).toHaveLength(2);

    hapusYangLama();
    await waitFor(() => expect(konfirmasi()).not.toBeNull());
    fireEvent.click([...konfirmasi()!.querySelectorAll("button")].find((b) => b.textContent === "Hapus")!);
    await waitFor(() => expect(barisDitolak()).toEqual([["14/12/2026 09:06", "Rp13.500,50", "Stok Roti Bakar tidak cukup"]]));
    expect(teksNotifikasi()).toBe(PESAN_DITOLAK_DIHAPUS);
    expect(jembatan.namaSimpanan("ditolak")).toEqual([entri(2, 0, 0, "")[0]]);
    expect(tombolDitolak()?.textContent).toBe("1 ditolak");

    fireEvent.click(daftar()!.querySelector<HTMLButtonElement>("li button")!);
    await waitFor(() => expect(konfirmasi()).not.toBeNull());
    fireEvent.click([...konfirmasi()!.querySelectorAll("button")].find((b) => b.textContent === "Hapus")!);
    await waitFor(() => expect(daftar()?.textContent).toContain("Tidak ada penjualan ditolak"));
    expect(tombolDitolak()).toBeNull();
  });

  it("a queued sale the backend refuses when the connection returns shows up in the count", async () => {
    jembatan.isiToko(KUNCI);
    const kunci = "kunci-antre-1-0000-000000000000";
    jembatan.simpanan.set("antrean", new Map([[`000000000000001-${kunci}.json`, JSON.stringify({ waktu: 1, kunci, "ni-sesi": "sesi-9", badan: { urutan: 1 }, total: 1000, diterima: 1000, kembalian: 0 })]]));
    backend();
    const dasar = jembatan.api;
    jembatan.api = (a) => (a.alamat === "/tendara/utama/unggah-transaksi-produk" ? balasan(422, "Produk sudah dihapus") : dasar(a));
    tampil();
    await waitFor(() => expect(tombolDitolak()?.textContent).toBe("1 ditolak"));
    expect(document.querySelector("[data-belum-terkirim]")).toBeNull();
    fireEvent.click(tombolDitolak()!);
    await waitFor(() => expect(barisDitolak().map((b) => b[2])).toEqual(["Produk sudah dihapus"]));
  });
});
