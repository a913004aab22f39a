import { fireEvent, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { createSignal } from "solid-js";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { tampilRute } from "../../../../uji/rute";
import { isiUang, kolomUang } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import { lupakanPlatformUntukUji } from "../../../layanan/platform";
import { terapkanTema } from "../../../layanan/tema";
import TampilanPengaturan from "./TampilanPengaturan";

const KUNCI = { Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "akun-1", TipePengguna: "Admin", NiSesi: "sesi-9", PosisiNavigasi: "Pengaturan" };

const TEMPAT_USAHA = {
  ni: "tu-1", "ni-akun": "akun-1", "ni-wilayah": "desa-1", nama: "Kopi Senja", deskripsi: "Kedai kopi pinggir kota",
  "alamat-surel": "kopi@senja.test", "nomor-telepon": "0812-555", "detail-alamat": "Jl. Merdeka 1", gambar: { sumber: "gambar-1", deskripsi: "" },
  tipe: "Buka", "ni-provinsi": "p", "ni-kabupaten-atau-kota": "k", "ni-kecamatan": "c", "kode-pos": "40111",
};
const TANPA_ISI = { ...TEMPAT_USAHA, deskripsi: null, "alamat-surel": "", "nomor-telepon": null, "detail-alamat": null, gambar: null, tipe: "", "kode-pos": undefined };

function backend(tempatUsaha: HasilApi | Promise<HasilApi> = balasan(200, [TEMPAT_USAHA]), sesiSelesai: () => HasilApi | Promise<HasilApi> = () => balasan(200, null)) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/manajemen/unduh-satu-tempat-usaha":
        return tempatUsaha;
      case "/modul/tendara/unggah-sesi-selesai":
        return sesiSelesai();
      default:
        return "G";
    }
  };
}

function tampil(tipe: () => string | undefined = () => "Admin") {
  return tampilRute("/utama", () => <TampilanPengaturan ni-tempat-usaha="tu-1" tipe-pengguna={tipe()} />, "/utama", "/sebelumnya");
}

const tabs = () => [...document.querySelectorAll<HTMLElement>('[role="tab"]')].map((t) => t.textContent?.trim());
const terpilih = () => document.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]')?.dataset.tab;
const buka = (id: string) => fireEvent.click(document.querySelector(`[role="tab"][data-tab="${id}"]`)!);
const panggilan = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat);
const teks = (sel: string) => document.querySelector(sel)?.textContent;

beforeEach(() => {
  window.scrollTo = () => {};
  lupakanPlatformUntukUji();
  terapkanTema("terang");
  jembatan.atur("daftar_perangkat", () => ({ data: [] }));
  // The location picture comes from the media host.
  vi.stubGlobal("fetch", vi.fn(async () => new Response(new Uint8Array([137, 80, 78, 71]))));
});

describe("tabs by role and platform", () => {
  it("an administrator on the desktop sees all four tabs, the location first and selected", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await waitFor(() => expect(tabs()).toEqual(["Tempat Usaha", "Perangkat", "Tampilan", "Pembaruan"]));
    expect(terpilih()).toBe("tempat-usaha");
  });

  it("a cashier never sees the location tab and starts at the printer", async () => {
    jembatan.isiToko({ ...KUNCI, TipePengguna: "Kasir", NiPengguna: "p-1" });
    backend();
    tampil(() => "Kasir");
    await waitFor(() => expect(tabs()).toEqual(["Perangkat", "Tampilan", "Pembaruan"]));
    expect(terpilih()).toBe("perangkat");
    expect(await screen.findByText("Mesin Cetak Struk")).toBeTruthy();
    await selesaikan();
    expect(panggilan("/tendara/manajemen/unduh-satu-tempat-usaha")).toEqual([]);
  });

  it("on a mobile platform there is no update tab and the display tab offers keep-awake", async () => {
    jembatan.platform = "android";
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await waitFor(() => expect(tabs()).toEqual(["Tempat Usaha", "Perangkat", "Tampilan"]));
    buka("tema");
    const baris = await waitFor(() => {
      const b = document.querySelector<HTMLElement>("[data-layar-menyala]");
      expect(b).not.toBeNull();
      return b!;
    });
    expect(baris.textContent).toContain("Layar Selalu Menyala");
    expect(baris.textContent).toContain("Cegah layar perangkat tidur otomatis saat kasir aktif.");
    fireEvent.click(screen.getByRole("button", { name: "Nonaktif" }));
    await waitFor(() => expect(jembatan.nilaiToko("LayarSelaluMenyala")).toEqual({ value: "true" }));
    expect(screen.getByRole("button", { name: "Aktif" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Aktif" }));
    await waitFor(() => expect(jembatan.nilaiToko("LayarSelaluMenyala")).toEqual({ value: "false" }));
  });

  it("on the desktop the display tab has no keep-awake row", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await waitFor(() => expect(tabs()).toContain("Pembaruan"));
    buka("tema");
    await screen.findByText("Mode Terang");
    expect(document.querySelector("[data-layar-menyala]")).toBeNull();
  });
});

describe("the initial tab follows a late user type", () => {
  it("moves to the location when the user turns out an administrator, and off it when not", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const [tipe, setTipe] = createSignal<string | undefined>("");
    tampil(tipe);
    await waitFor(() => expect(tabs()).toEqual(["Perangkat", "Tampilan", "Pembaruan"]));
    expect(terpilih()).toBe("perangkat");

    setTipe("Admin");
    await waitFor(() => expect(terpilih()).toBe("tempat-usaha"));
    expect(tabs()[0]).toBe("Tempat Usaha");
    expect(await screen.findByText("Kopi Senja")).toBeTruthy();

    setTipe("Kasir");
    await waitFor(() => expect(terpilih()).toBe("perangkat"));
    expect(tabs()).not.toContain("Tempat Usaha");
  });

  it("leaves a tab the user chose alone", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const [tipe, setTipe] = createSignal<string | undefined>("Kasir");
    tampil(tipe);
    await waitFor(() => expect(tabs()).toContain("Tampilan"));
    buka("tema");
    setTipe("Admin");
    await waitFor(() => expect(tabs()[0]).toBe("Tempat Usaha"));
    expect(terpilih()).toBe("tema");
  });

  it("without a type from the main screen, reads the stored one", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil(() => undefined);
    await waitFor(() => expect(terpilih()).toBe("tempat-usaha"));
    await screen.findByText("Kopi Senja");
  });
});

describe("location tab", () => {
  it("asks once with the location and the account, and shows the card", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await screen.findByText("Kopi Senja");
    expect(panggilan("/tendara/manajemen/unduh-satu-tempat-usaha").map((a) => a.muatan)).toEqual([{ ni: "tu-1", "ni-akun": "akun-1" }]);
    expect(teks("[data-status]")).toBe("Buka");
    expect(teks("[data-deskripsi]")).toBe("Kedai kopi pinggir kota");
    expect(teks("[data-alamat]")).toBe("Jl. Merdeka 1");
    expect(teks("[data-kode-pos]")).toBe("Kode Pos: 40111");
    expect(teks("[data-telepon]")).toBe("0812-555");
    expect(teks("[data-surel]")).toBe("kopi@senja.test");
    for (const j of ["Alamat Usaha", "Nomor Telepon", "Alamat Surel (Email)"]) expect(screen.getByText(j)).toBeTruthy();
    // The picture, not the shop icon.
    await waitFor(() => expect(document.querySelector("[data-kartu-tempat-usaha] [data-gambar]")).not.toBeNull());
    expect(document.querySelector("[data-ikon-toko]")).toBeNull();

    // Another tab and back: no second download.
    buka("tema");
    buka("tempat-usaha");
    await screen.findByText("Kopi Senja");
    await selesaikan();
    expect(panggilan("/tendara/manajemen/unduh-satu-tempat-usaha")).toHaveLength(1);
  });

  it("a location with nothing filled in shows the fallbacks and no postal line", async () => {
    jembatan.isiToko(KUNCI);
    backend(balasan(200, [TANPA_ISI]));
    tampil();
    await screen.findByText("Kopi Senja");
    expect(teks("[data-status]")).toBe("Aktif");
    expect(teks("[data-deskripsi]")).toBe("Tidak ada deskripsi tempat usaha.");
    expect(teks("[data-alamat]")).toBe("Alamat belum diatur");
    expect(teks("[data-telepon]")).toBe("Belum ada nomor telepon");
    expect(teks("[data-surel]")).toBe("Belum ada surel");
    expect(document.querySelector("[data-kode-pos]")).toBeNull();
    expect(document.body.textContent).not.toContain("Kode Pos");
    expect(document.querySelector("[data-ikon-toko]")).not.toBeNull();
  });

  it.each<[string, HasilApi, () => void]>([
    ["a failure shows the error view", "G", () => expect(screen.getByText(/Galat di/)).toBeTruthy()],
    ["no content shows Tidak ada data", balasan(204, null), () => expect(screen.getByText("Tidak ada data")).toBeTruthy()],
    ["an empty list shows nothing", balasan(200, []), () => expect(document.body.textContent).not.toMatch(/Galat di|Tidak ada data/)],
  ])("%s", async (_n, hasil, periksa) => {
    jembatan.isiToko(KUNCI);
    backend(hasil);
    tampil();
    await waitFor(() => expect(panggilan("/tendara/manajemen/unduh-satu-tempat-usaha")).toHaveLength(1));
    await selesaikan();
    expect(document.querySelector("[data-kartu-tempat-usaha]")).toBeNull();
    expect(document.querySelector('[role="status"]')).toBeNull();
    periksa();
  });

  it("opens the location editor for this location", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const { riwayat } = tampil();
    fireEvent.click(await screen.findByText("Ubah Informasi Tempat Usaha"));
    await waitFor(() => expect(riwayat.get()).toBe("/manajemen/tempat-usaha/edit?ni=tu-1"));
  });
});

describe("leaving the location", () => {
  const DIHAPUS = ["NiPengguna", "TipePengguna", "PosisiNavigasi", "NiSesi", "NiTempatUsaha"];

  it("ends the session with the closing cash, waits for the reply, forgets five keys and replaces the route", async () => {
    jembatan.isiToko(KUNCI);
    let jawab!: (h: HasilApi) => void;
    backend(balasan(200, [TEMPAT_USAHA]), () => new Promise((s) => (jawab = s)));
    const { riwayat } = tampil();
    fireEvent.click(await screen.findByText("Ganti Tempat Usaha"));
    await isiUang("125000");

    await waitFor(() => expect(panggilan("/modul/tendara/unggah-sesi-selesai")).toHaveLength(1));
    const muatan = panggilan("/modul/tendara/unggah-sesi-selesai")[0]!.muatan as Record<string, unknown>;
    expect(muatan).toMatchObject({ ni: "sesi-9", "ni-tempat-usaha": "tu-1", "uang-tunai": 125000, catatan: null });
    expect(Math.abs((muatan.selesai as number) - Date.now() / 1000)).toBeLessThan(5);
    // Nothing is forgotten before the backend has answered.
    await selesaikan();
    expect(jembatan.nilaiToko("NiSesi")).toEqual({ value: "sesi-9" });
    expect(riwayat.get()).toBe("/utama");

    jawab(balasan(422, "Sesi sudah berakhir"));
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    for (const k of DIHAPUS) expect(jembatan.nilaiToko(k)).toBeUndefined();
    expect(jembatan.nilaiToko("Ni")).toEqual({ value: "akun-1" });
    // Replaced, not pushed: a step back does not return to the settings.
    riwayat.back();
    expect(riwayat.get()).toBe("/sebelumnya");
  });

  it("without an open session sends nothing, yet forgets the keys and goes to the location choice", async () => {
    const { NiSesi: _, ...tanpaSesi } = KUNCI;
    jembatan.isiToko(tanpaSesi);
    backend();
    const { riwayat } = tampil();
    fireEvent.click(await screen.findByText("Ganti Tempat Usaha"));
    await isiUang("0");
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    expect(panggilan("/modul/tendara/unggah-sesi-selesai")).toEqual([]);
    for (const k of DIHAPUS) expect(jembatan.nilaiToko(k)).toBeUndefined();
  });

  it("an unreachable backend does not keep the device at the location", async () => {
    jembatan.isiToko(KUNCI);
    backend(balasan(200, [TEMPAT_USAHA]), () => "G");
    const { riwayat } = tampil();
    fireEvent.click(await screen.findByText("Ganti Tempat Usaha"));
    await isiUang("5000");
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    expect(jembatan.nilaiToko("NiTempatUsaha")).toBeUndefined();
  });

  it("Kembali closes the cash window and nothing else happens", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    const { riwayat } = tampil();
    fireEvent.click(await screen.findByText("Ganti Tempat Usaha"));
    const kolom = await kolomUang();
    fireEvent.click([...kolom.closest("form")!.querySelectorAll("button")].find((b) => b.textContent === "Kembali")!);
    await selesaikan();
    expect(panggilan("/modul/tendara/unggah-sesi-selesai")).toEqual([]);
    expect(jembatan.nilaiToko("NiSesi")).toEqual({ value: "sesi-9" });
    expect(riwayat.get()).toBe("/utama");
  });
});

describe("display tab", () => {
  it("marks the current theme, and choosing a card applies and stores it", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await waitFor(() => expect(tabs()).toContain("Tampilan"));
    buka("tema");
    const terang = await waitFor(() => {
      const k = document.querySelector<HTMLElement>('[data-tema="terang"]');
      expect(k).not.toBeNull();
      return k!;
    });
    const gelap = document.querySelector<HTMLElement>('[data-tema="gelap"]')!;
    expect(terang.textContent).toContain("Tampilan cerah dan kontras tajam, ideal untuk ruangan terang atau operasional kasir siang hari.");
    expect(gelap.textContent).toContain("Tampilan gelap elegan yang teduh di mata, hemat energi, dan nyaman untuk penggunaan minim cahaya.");
    expect(terang.getAttribute("aria-pressed")).toBe("true");
    expect(gelap.getAttribute("aria-pressed")).toBe("false");

    fireEvent.click(gelap);
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    await waitFor(() => expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" }));
    expect(gelap.getAttribute("aria-pressed")).toBe("true");
    expect(gelap.className).toContain("border-terang-biru");
    expect(terang.className).toContain("opacity-80");
    // The dark card stays dark and the light one light whatever the page's theme.
    expect(terang.className).toContain("bg-white");
    expect(gelap.className).toContain("bg-slate-900");

    // The active one again: stored again, nothing visible changes.
    await selesaikan();
    const simpanSebelum = jembatan.jumlahSimpan.get("tendara.json") ?? 0;
    fireEvent.click(gelap);
    await waitFor(() => expect(jembatan.jumlahSimpan.get("tendara.json")).toBe(simpanSebelum + 1));
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" });
  });
});

describe("update tab", () => {
  const fase = () => document.querySelector<HTMLElement>("[data-fase]")?.dataset.fase;

  async function bukaPembaruan() {
    await waitFor(() => expect(tabs()).toContain("Pembaruan"));
    buka("pembaruan");
    await waitFor(() => expect(teks("[data-versi]")).toBe("Tendara v0.6.1"));
  }

  it("checks, finds nothing newer, and checks again", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await bukaPembaruan();
    expect(screen.getByText("Terpasang")).toBeTruthy();
    expect(screen.getByText("Klik tombol di bawah untuk memeriksa ketersediaan pembaruan dari server VORMEL.")).toBeTruthy();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    expect(await screen.findByText("Aplikasi Sudah Versi Terbaru")).toBeTruthy();
    expect(screen.getByText("Tendara v0.6.1 adalah versi paling mutakhir. Tidak ada pembaruan baru yang diperlukan.")).toBeTruthy();
    fireEvent.click(screen.getByText("Periksa Kembali"));
    await waitFor(() => expect(jembatan.panggilanDari("updater.check")).toHaveLength(2));
  });

  it("downloads with progress, then restarts the program", async () => {
    jembatan.isiToko(KUNCI);
    jembatan.pembaruan = { version: "0.7.0", body: "Baris satu\nBaris dua" };
    let selesai!: () => void;
    jembatan.atur("updater.download_and_install", () => new Promise<null>((s) => (selesai = () => s(null))));
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    expect(await screen.findByText("Versi Baru v0.7.0 Tersedia!")).toBeTruthy();
    expect(screen.getByText("Update Baru")).toBeTruthy();
    expect(teks("[data-catatan-rilis]")).toContain("Baris satu\nBaris dua");

    fireEvent.click(screen.getByText("Unduh & Pasang Pembaruan Sekarang"));
    await screen.findByText("Mengunduh dan Memasang Pembaruan...");
    await waitFor(() => expect(jembatan.panggilanDari("updater.download_and_install")).toHaveLength(1));
    expect(teks("[data-persen]")).toBe("0%");
    expect(document.querySelector<HTMLElement>("[data-batang]")!.style.width).toBe("5%");
    expect(teks("[data-terunduh]")).toBe("0 MB terunduh");

    jembatan.pancarkan("updater://progress", { event: "Started", data: { contentLength: 10_485_760 } });
    jembatan.pancarkan("updater://progress", { event: "Progress", data: { chunkLength: 5_242_880 } });
    await waitFor(() => expect(teks("[data-persen]")).toBe("50%"));
    expect(document.querySelector<HTMLElement>("[data-batang]")!.style.width).toBe("50%");
    expect(teks("[data-terunduh]")).toBe("5.0 MB terunduh");
    expect(teks("[data-total]")).toBe("Total: 10.0 MB");

    jembatan.pancarkan("updater://progress", { event: "Finished", data: {} });
    expect(await screen.findByText("Pembaruan Berhasil Dipasang!")).toBeTruthy();
    selesai();
    fireEvent.click(screen.getByText("Mulai Ulang Aplikasi Sekarang"));
    await waitFor(() => expect(jembatan.panggilanDari("app.restart")).toHaveLength(1));
  });

  it("an update this program cannot install itself says why and offers no download", async () => {
    const alasan = "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt).";
    jembatan.isiToko(KUNCI);
    jembatan.pembaruan = { version: "0.7.0", body: "Baris satu", "tidak-dapat-dipasang": alasan };
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    expect(await screen.findByText("Versi Baru v0.7.0 Tersedia!")).toBeTruthy();
    expect(teks("[data-tidak-dapat-dipasang]")).toBe(alasan);
    expect(teks("[data-catatan-rilis]")).toContain("Baris satu");
    expect(document.body.textContent).not.toContain("Unduh & Pasang");
    expect(document.body.textContent).not.toContain("Pembaruan siap diunduh dan dipasang ke perangkat Anda.");
    expect(jembatan.panggilanDari("updater.download_and_install")).toHaveLength(0);
  });

  it("a download of unknown size shows 0 %, a 5 % bar and no total", async () => {
    jembatan.isiToko(KUNCI);
    jembatan.pembaruan = { version: "0.7.0", body: "" };
    jembatan.atur("updater.download_and_install", () => new Promise<null>(() => {}));
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    await screen.findByText("Versi Baru v0.7.0 Tersedia!");
    expect(document.querySelector("[data-catatan-rilis]")).toBeNull();
    fireEvent.click(screen.getByText("Unduh & Pasang Pembaruan Sekarang"));
    await waitFor(() => expect(jembatan.panggilanDari("updater.download_and_install")).toHaveLength(1));
    jembatan.pancarkan("updater://progress", { event: "Started", data: {} });
    jembatan.pancarkan("updater://progress", { event: "Progress", data: { chunkLength: 2_097_152 } });
    await waitFor(() => expect(teks("[data-terunduh]")).toBe("2.0 MB terunduh"));
    expect(teks("[data-persen]")).toBe("0%");
    expect(document.querySelector<HTMLElement>("[data-batang]")!.style.width).toBe("5%");
    expect(document.querySelector("[data-total]")).toBeNull();
    expect(document.body.textContent).not.toContain("Total: ");
  });

  it("a failed install shows the service's message, and Coba Lagi checks again", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    jembatan.isiToko(KUNCI);
    jembatan.pembaruan = { version: "0.7.0", body: "" };
    jembatan.atur("updater.download_and_install", () => Promise.reject(new Error("Tanda tangan pembaruan tidak sah.")));
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    fireEvent.click(await screen.findByText("Unduh & Pasang Pembaruan Sekarang"));
    expect(await screen.findByText("Gagal Memproses Pembaruan")).toBeTruthy();
    expect(teks("[data-galat]")).toBe("Tanda tangan pembaruan tidak sah.");
    fireEvent.click(screen.getByText("Coba Lagi"));
    await waitFor(() => expect(jembatan.panggilanDari("updater.check")).toHaveLength(2));
    await screen.findByText("Versi Baru v0.7.0 Tersedia!");
  });

  it("a check without a message shows the fallback text", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    jembatan.isiToko(KUNCI);
    jembatan.atur("updater.check", () => Promise.reject(new Error("")));
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    await screen.findByText("Gagal Memproses Pembaruan");
    expect(teks("[data-galat]")).toBe("Tidak dapat memeriksa pembaruan dari server.");
  });

  it("starts over at siap when the tab is shown again", async () => {
    jembatan.isiToko(KUNCI);
    backend();
    tampil();
    await bukaPembaruan();
    fireEvent.click(screen.getByText("Periksa Pembaruan Sekarang"));
    await screen.findByText("Aplikasi Sudah Versi Terbaru");
    buka("tema");
    buka("pembaruan");
    await waitFor(() => expect(fase()).toBe("siap"));
    expect(screen.getByText("Periksa Pembaruan Sekarang")).toBeTruthy();
  });
});
