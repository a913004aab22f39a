import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, Etalase, HasilApi, ProdukEtalase, StokEtalase } from "@tendara/contract";
import { createSignal, type Accessor } from "solid-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan, selesaikanMikro } from "../../../../uji/bantu";
import { teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import { LAMA_NOTIFIKASI_MS } from "../../../komponen/Notifikasi";
import { daftarStruk, simpanStruk } from "../../../penyimpanan";
import { PESAN_DICETAK_ULANG } from "./JendelaCetakUlang";
import { susunStrukOffline } from "../../../dasar/struk-escpos";
import { kirimAntrean, namaEntri, perbaruiJumlahAntrean, type EntriAntrean } from "./antrean";
import { badanTransaksi } from "./kasir.data";
import { formAwal } from "./pesanan";
import { TAHAN_HAPUS_MS } from "./PanelPesanan";
import TampilanKasir from "./TampilanKasir";

beforeEach(async () => {
  // The unsent sales are the program's, kept across views: each test starts with the queue it stored.
  await perbaruiJumlahAntrean();
  window.scrollTo = () => {};
  // Product pictures come from the media host; none is needed here.
  vi.stubGlobal("fetch", vi.fn(async () => new Response(new Uint8Array([1]))));
});
afterEach(() => vi.useRealTimers());

function produk(ni: string, nama: string, harga: number, lain: Partial<ProdukEtalase> = {}): ProdukEtalase {
  return {
    ni, nama, harga, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, gambar: null,
    "relasi-kategori-produk": [], "relasi-varian": [], "relasi-bahan-baku": [], "relasi-varian-bahan-baku": [], ...lain,
  };
}

const ETALASE: Etalase = {
  "kategori-produk": [
    { ni: "makanan", nama: "Makanan", sub: [{ ni: "roti", nama: "Roti" }] },
    { ni: "minuman", nama: "Minuman", sub: [] },
  ],
  varian: [{ ni: "ukuran", nama: "Ukuran", sub: [{ ni: "s", nama: "S" }, { ni: "l", nama: "L" }] }],
  produk: [
    produk("habis", "Croissant", 12000),
    produk("roti", "Roti Bakar", 15000, { "relasi-kategori-produk": [{ ni: "makanan" }, { ni: "roti" }] }),
    produk("kopi", "Kopi Susu", 18000, {
      "relasi-kategori-produk": [{ ni: "minuman" }],
      "relasi-varian": [{ ni: "ukuran", harga: 0 }, { ni: "s", harga: 0 }, { ni: "l", harga: 6000 }],
      "relasi-bahan-baku": [{ ni: "biji", jumlah: 2 }],
    }),
    produk("keripik", "Keripik", 10000, { "pembelian-minimum": 3 }),
  ],
};
const STOK: StokEtalase = {
  produk: [{ ni: "habis", stok: 0 }, { ni: "roti", stok: 2 }, { ni: "keripik", stok: 30 }],
  "bahan-baku": [{ ni: "biji", stok: 10 }],
};
const STRUK = [27, 64, 84, 101, 110, 100, 97, 114, 97, 10];
const bita = (teks: string) => [...new TextEncoder().encode(teks)];

interface Skrip {
  etalase?: HasilApi;
  stok?: HasilApi;
  unggah?: () => HasilApi | Promise<HasilApi>;
}

function backend(s: Skrip = {}) {
  // The backend's count of today's sales: the next order's number follows it.
  let terjual = 6;
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-etalase":
        return s.etalase ?? balasan(200, [ETALASE]);
      case "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase":
        return s.stok ?? balasan(200, [STOK]);
      case "/modul/tendara/unduh-nomor-transaksi-harian":
        return balasan(200, [terjual + 1]);
      case "/modul/tendara/unduh-satuan-harga":
        return balasan(200, ["Persen", "Rupiah"]);
      case "/tendara/utama/unggah-transaksi-produk":
        if (s.unggah) return s.unggah();
        terjual++;
        return balasan(200, [{ ni: "t1", nomor: terjual, kembalian: 5000, total: 15000, struk: STRUK }]);
      default:
        return "G";
    }
  };
}

function tampil(koneksi?: Accessor<boolean>) {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={() => <TampilanKasir ni-tempat-usaha="tu-1" koneksi={koneksi?.()} />} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return riwayat;
}

const grid = () => document.querySelector<HTMLElement>("[data-tur=kasir-daftar-produk]")!;
/** The cards on show: a leaving card is pinned where it stood while it fades. */
const tampak = () => [...grid().querySelectorAll<HTMLElement>("[data-kunci]")].filter((e) => e.style.position !== "absolute").map((e) => e.dataset.kunci);
const kartu = (nama: string) => within(grid()).getByText(nama).closest("button")!;
const sisa = (nama: string) => kartu(nama).querySelector("[data-tersedia]")!.textContent;
const panel = () => document.querySelector<HTMLElement>("[data-panel-pesanan]")!;
const baris = () =>
  [...panel().querySelectorAll("[data-baris]")].map((b) => `${b.querySelector("p")!.textContent} ×${b.querySelector("[data-jumlah]")!.textContent}`);
const jendela = () => within(document.getElementById("jendela")!);
const unggahan = () => jembatan.panggilanDari("api").filter((a) => a.alamat === "/tendara/utama/unggah-transaksi-produk");
const ALAMAT_STOK = "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase";
const unduhanStok = () => jembatan.panggilanDari("api").filter((a) => a.alamat === ALAMAT_STOK).length;

async function siap() {
  await waitFor(() => expect(grid().querySelectorAll("[data-kunci]").length).toBe(4));
}

describe("showcase", () => {
  it("puts what is in stock first, and counts what the order holds", async () => {
    backend();
    tampil();
    await siap();
    expect([...grid().querySelectorAll("[data-kunci]")].map((e) => e.getAttribute("data-kunci"))).toEqual(["roti", "kopi", "keripik", "habis"]);
    expect([sisa("Roti Bakar"), sisa("Kopi Susu"), sisa("Croissant")]).toEqual(["2", "5", "0"]);
    expect(kartu("Croissant").hasAttribute("data-habis")).toBe(true);
    expect(kartu("Kopi Susu").dataset.tur).toBe("kasir-produk-varian");
    expect(kartu("Kopi Susu").textContent).toContain("2 Varian");
    expect(panel().querySelector("[data-nomor]")!.textContent).toBe("#00007");

    fireEvent.click(kartu("Roti Bakar"));
    fireEvent.click(kartu("Roti Bakar"));
    await waitFor(() => expect(sisa("Roti Bakar")).toBe("0"));
    // Plus stops at the stock; the grid keeps its order.
    expect(within(panel()).getByLabelText("Tambah").hasAttribute("disabled")).toBe(true);
    expect(grid().querySelector("[data-kunci]")!.getAttribute("data-kunci")).toBe("roti");
    fireEvent.click(kartu("Keripik"));
    await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×2", "Keripik ×3"]));
  });

  it("adds the chosen variant through the picker; closing it adds nothing", async () => {
    backend();
    tampil();
    await siap();
    fireEvent.click(kartu("Kopi Susu"));
    expect(await jendela().findByText("Pilih Varian")).toBeTruthy();
    fireEvent.keyUp(document, { key: "Escape" });
    await selesaikan();
    expect(baris()).toEqual([]);
    fireEvent.click(kartu("Kopi Susu"));
    await waitFor(() => expect(jendela().getAllByText("Pilih Varian").length).toBeGreaterThan(0));
    const pilih = async (teks: string) => {
      const tombol = await waitFor(() => [...document.querySelectorAll<HTMLButtonElement>("#jendela button")].filter((b) => b.textContent?.startsWith(teks) && !b.disabled).at(-1)!);
      fireEvent.click(tombol);
    };
    await pilih("L");
    await pilih("Tambah");
    await waitFor(() => expect(baris()).toEqual(["Kopi Susu ×1"]));
    expect(panel().textContent).toContain("Rp24.000,00");
    // A large cup is two beans of ten: 4 left after it.
    expect(sisa("Kopi Susu")).toBe("4");
  });

  it("filters by category", async () => {
    backend();
    tampil();
    await siap();
    const kolom = document.querySelector<HTMLElement>("[data-tur=kasir-kategori]")!;
    fireEvent.click(within(kolom).getByText("Makanan"));
    await waitFor(() => expect(tampak()).toEqual(["roti"]));
    expect(document.querySelector("[data-sub-kategori]")!.textContent).toBe("Roti");
    // A group without used sub-categories filters by itself.
    fireEvent.click(within(kolom).getByText("Minuman"));
    await waitFor(() => expect(tampak()).toEqual(["kopi"]));
    expect(document.querySelector("[data-sub-kategori]")).toBeNull();
    fireEvent.click(within(kolom).getByText("Semua"));
    await waitFor(() => expect(tampak()).toEqual(["roti", "kopi", "keripik", "habis"]));
  });

  // The card's badge and its click follow one count: the options the product offers.
  it.each<[string, ProdukEtalase, string | null, string[]]>([
    ["a group named without options: no badge, the click adds the first option", produk("teh", "Teh", 8000, { "relasi-varian": [{ ni: "ukuran", harga: 0 }] }), null, ["Teh S ×1"]],
    ["an option named without its group: a badge, the click opens the picker", produk("jus", "Jus", 9000, { "relasi-varian": [{ ni: "l", harga: 6000 }] }), "1 Varian", []],
  ])("%s", async (_n, p, lencana, harapan) => {
    backend({ etalase: balasan(200, [{ ...ETALASE, produk: [p] }]), stok: balasan(200, [{ produk: [{ ni: p.ni, stok: 9 }], "bahan-baku": [] }]) });
    tampil();
    await waitFor(() => expect(grid().querySelectorAll("[data-kunci]").length).toBe(1));
    const k = kartu(p.nama);
    expect(k.querySelector(".absolute")?.textContent ?? null).toBe(lencana);
    fireEvent.click(k);
    await selesaikan();
    expect(jendela().queryAllByText("Pilih Varian").length > 0).toBe(lencana !== null);
    const isi = [...panel().querySelectorAll("[data-baris]")].map((b) => [...b.querySelectorAll("p")].slice(0, 2).map((e) => e.textContent).join(" ") + " ×" + b.querySelector("[data-jumlah]")!.textContent);
    expect(isi).toEqual(harapan);
  });

  it.each<[string, Skrip, string]>([
    ["a failed catalogue replaces the whole view", { etalase: "G" }, "Galat di"],
    ["an empty catalogue offers to add products", { etalase: balasan(204) }, "Belum ada produk yang tersedia"],
    ["a catalogue without products is empty too", { etalase: balasan(200, [{ ...ETALASE, produk: [] }]) }, "Belum ada produk yang tersedia"],
  ])("%s", async (_n, skrip, teks) => {
    backend(skrip);
    tampil();
    expect(await screen.findByText(new RegExp(teks))).toBeTruthy();
    expect(document.querySelector("[data-panel-pesanan]")).toBeNull();
  });

  it("a failed stock download replaces only the grid", async () => {
    backend({ stok: "G" });
    tampil();
    const galat = await screen.findByText(/Galat di/);
    expect(galat.closest("[data-tur=kasir-etalase]")).not.toBeNull();
    expect(grid()).toBeNull();
    expect(document.querySelector("[data-tur=kasir-kategori]")).not.toBeNull();
    expect(panel()).not.toBeNull();
  });
});

describe("order lines", () => {
  it("a hold on minus removes its line, and the click that ends the hold lowers no other line", async () => {
    backend();
    tampil();
    await siap();
    for (const nama of ["Roti Bakar", "Keripik", "Keripik", "Croissant"]) fireEvent.click(kartu(nama));
    await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×1", "Keripik ×4", "Croissant ×1"]));
    const minus = within(panel()).getAllByLabelText("Kurangi")[0]!;
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    fireEvent.pointerDown(minus);
    vi.advanceTimersByTime(TAHAN_HAPUS_MS);
    expect(baris()).toEqual(["Keripik ×4", "Croissant ×1"]);
    fireEvent.pointerUp(minus);
    fireEvent.click(minus);
    expect(baris()).toEqual(["Keripik ×4", "Croissant ×1"]);
    // The next plain click on the same button lowers the line it now shows.
    fireEvent.pointerDown(minus);
    fireEvent.pointerUp(minus);
    fireEvent.click(minus);
    vi.advanceTimersByTime(TAHAN_HAPUS_MS);
    expect(baris()).toEqual(["Keripik ×3", "Croissant ×1"]);
  });
});

describe("daily number", () => {
  it("is asked again when a new order gets its first line, so other tills' sales are counted", async () => {
    backend();
    const asli = jembatan.api;
    let lainTerjual = 0;
    jembatan.api = (a) => (a.alamat === "/modul/tendara/unduh-nomor-transaksi-harian" ? balasan(200, [7 + lainTerjual]) : asli(a));
    const nomor = () => panel().querySelector("[data-nomor]")?.textContent;
    const panggilanNomor = () => jembatan.panggilanDari("api").filter((a) => a.alamat === "/modul/tendara/unduh-nomor-transaksi-harian").length;
    tampil();
    await siap();
    await waitFor(() => expect(nomor()).toBe("#00007"));
    // Another till sells twice while this one waits.
    lainTerjual = 2;
    fireEvent.click(kartu("Roti Bakar"));
    await waitFor(() => expect(nomor()).toBe("#00009"));
    // Later lines of the same order ask nothing.
    fireEvent.click(kartu("Keripik"));
    await selesaikan();
    expect(panggilanNomor()).toBe(2);
    // An order emptied and begun again is a new order.
    // Both lines stand at their minimum: minus removes each.
    fireEvent.click(within(panel()).getAllByLabelText("Kurangi")[0]!);
    fireEvent.click(within(panel()).getAllByLabelText("Kurangi")[0]!);
    await waitFor(() => expect(baris()).toEqual([]));
    lainTerjual = 3;
    fireEvent.click(kartu("Roti Bakar"));
    await waitFor(() => expect(nomor()).toBe("#00010"));
  });
});

describe("payment", () => {
  async function pesanRoti(diskon = "", koneksi?: Accessor<boolean>) {
    backend();
    tampil(koneksi);
    await siap();
    fireEvent.click(kartu("Roti Bakar"));
    await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×1"]));
    if (diskon) {
      const kolom = panel().querySelector<HTMLInputElement>("input[inputmode=numeric]")!;
      kolom.value = diskon;
      fireEvent.input(kolom);
    }
  }
  async function bukaTunai() {
    fireEvent.submit(panel());
    fireEvent.click(await jendela().findByText("Tunai"));
    await jendela().findByText("Pembayaran Tunai");
  }
  const tekan = (kunci: string) => fireEvent.keyDown(document, { key: kunci });

  it("counts the cash, sends the sale, shows the change, prints, and starts a fresh order", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
    jembatan.atur("kirim", () => true as const);
    await pesanRoti();
    await bukaTunai();
    for (const d of "20000") tekan(d);
    await waitFor(() => expect(document.querySelector("[data-diterima]")!.textContent).toBe("Rp20.000"));
    expect(document.querySelector("[data-kembalian]")!.textContent).toContain("Rp5.000");
    tekan("Enter");
    await jendela().findByText("Transaksi Berhasil!");
    expect(document.querySelector("[data-kembalian-akhir]")!.textContent).toBe("Rp5.000");
    expect(unggahan()).toHaveLength(1);
    expect(unggahan()[0]!.muatan).toMatchObject({
      "ni-sesi": "sesi-9",
      "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
      "pertukaran-tunai": { diterima: 20000, kembalian: 5000 },
      "detail-transaksi": [{ ni: "roti", varian: [], jumlah: 1 }],
    });
    await waitFor(() => expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: STRUK } }]));
    await waitFor(() => expect(baris()).toEqual([]));
    expect(teksNotifikasi()).toBe("Transaksi berhasil");
    // The stock was downloaded again.
    expect(jembatan.panggilanDari("api").filter((a) => a.alamat === "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase")).toHaveLength(2);
    // The fresh order carries the next number, not the one just sold.
    await waitFor(() => expect(panel().querySelector("[data-nomor]")!.textContent).toBe("#00008"));
    fireEvent.click(jendela().getByText("Cetak Struk"));
    await waitFor(() => expect(jembatan.panggilanDari("kirim")).toHaveLength(2));
    // The backend's receipt is kept once, under the sale's number, for "Cetak Ulang".
    const kept = await daftarStruk();
    expect(kept.map(({ nomor, total, data }) => ({ nomor, total, data }))).toEqual([{ nomor: "7", total: 15000, data: STRUK }]);
  });

  it("keeps the receipt even when no printer is chosen", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti("10");
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    await jendela().findByText("Transaksi Berhasil!");
    await waitFor(async () => expect((await daftarStruk()).map((e) => [e.nomor, e.total])).toEqual([["7", 13500]]));
    expect(jembatan.panggilanDari("kirim")).toEqual([]);
  });

  it("a receipt that fails late is said for its own full time, not what was left of \"Transaksi berhasil\"", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
    // The port takes its time before the service gives up on it.
    let jawabKirim: (h: null) => void = () => {};
    jembatan.atur("kirim", () => new Promise<null>((r) => (jawabKirim = r)));
    await pesanRoti();
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    tekan("Enter");
    for (let i = 0; i < 20 && teksNotifikasi() !== "Transaksi berhasil"; i++) await selesaikanMikro();
    expect(teksNotifikasi()).toBe("Transaksi berhasil");
    vi.advanceTimersByTime(1500);
    jawabKirim(null);
    await selesaikanMikro();
    expect(teksNotifikasi()).toBe("Struk gagal dicetak (/dev/ttyUSB0)");
    vi.advanceTimersByTime(LAMA_NOTIFIKASI_MS - 1);
    await selesaikanMikro();
    expect(teksNotifikasi()).toBe("Struk gagal dicetak (/dev/ttyUSB0)");
    // When it goes is the layer's own test (here the exit animation never ends).

  });

  it("says when the receipt did not print, and \"Cetak Struk\" tries again", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
    // The printer service answers null when the bytes did not reach the port.
    jembatan.atur("kirim", () => null);
    await pesanRoti();
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    await jendela().findByText("Transaksi Berhasil!");
    await waitFor(() => expect(teksNotifikasi()).toBe("Struk gagal dicetak (/dev/ttyUSB0)"));
    // The sale stands: the order was cleared all the same.
    await waitFor(() => expect(baris()).toEqual([]));
    // Another port chosen meanwhile: the second try goes there, and its failure names it.
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB1" });
    fireEvent.click(jendela().getByText("Cetak Struk"));
    await waitFor(() => expect(teksNotifikasi()).toBe("Struk gagal dicetak (/dev/ttyUSB1)"));
    jembatan.atur("kirim", () => true as const);
    fireEvent.click(jendela().getByText("Cetak Struk"));
    await waitFor(() => expect(jembatan.panggilanDari("kirim")).toHaveLength(3));
    expect(jembatan.panggilanDari("kirim").at(-1)).toEqual({ muatan: { alamat: "/dev/ttyUSB1", data: STRUK } });
  });

  it("keeps the figures when the stock fails to come back after a sale, and tries again when the connection returns", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    const [koneksi, setKoneksi] = createSignal(true);
    let stok: HasilApi = balasan(200, [STOK]);
    backend();
    const asli = jembatan.api;
    jembatan.api = (a) => (a.alamat === "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase" ? stok : asli(a));
    const unduhStok = () => jembatan.panggilanDari("api").filter((a) => a.alamat === "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase").length;
    tampil(koneksi);
    await siap();
    fireEvent.click(kartu("Roti Bakar"));
    await waitFor(() => expect(sisa("Roti Bakar")).toBe("1"));
    // The connection drops as the sale is paid; the stock cannot be had afterwards.
    stok = "API tidak dapat diakses (1)";
    setKoneksi(false);
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    await jendela().findByText("Transaksi Berhasil!");
    await waitFor(() => expect(teksNotifikasi()).toBe("Kesalahan server, silakan coba beberapa saat lagi"));
    // The showcase stays, with the figures last downloaded, and the order is a fresh one.
    expect(baris()).toEqual([]);
    expect(screen.queryByText(/Galat di/)).toBeNull();
    expect([sisa("Roti Bakar"), sisa("Keripik")]).toEqual(["2", "30"]);
    expect(unduhStok()).toBe(2);
    // Green again: the stock is asked for once more, and the order being built stays.
    fireEvent.click(kartu("Keripik"));
    stok = balasan(200, [{ ...STOK, produk: [{ ni: "habis", stok: 0 }, { ni: "roti", stok: 1 }, { ni: "keripik", stok: 29 }] }]);
    setKoneksi(true);
    await waitFor(() => expect(sisa("Roti Bakar")).toBe("1"));
    expect(unduhStok()).toBe(3);
    expect(baris()).toEqual(["Keripik ×3"]);
    expect(sisa("Keripik")).toBe("26");
    // Once the figures are fresh, a green indicator asks nothing more.
    setKoneksi(false);
    setKoneksi(true);
    await selesaikan();
    expect(unduhStok()).toBe(3);
  });

  it("refuses too little cash and keeps the window open", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti();
    await bukaTunai();
    for (const d of "10000") tekan(d);
    await waitFor(() => expect(jendela().getByText("Bayar (Uang Kurang)")).toBeTruthy());
    expect(document.querySelector("[data-kembalian]")!.textContent).toContain("- Rp5.000");
    tekan("Enter");
    await waitFor(() => expect(teksNotifikasi()).toBe("Uang yang diterima kurang"));
    expect(unggahan()).toEqual([]);
    expect(jendela().getByText("Pembayaran Tunai")).toBeTruthy();
  });

  it.each<[string, () => HasilApi | Promise<HasilApi>, string]>([
    ["a refusal shows the backend's text", () => balasan(422, "Stok Roti Bakar tidak cukup"), "Stok Roti Bakar tidak cukup"],
    ["nothing back is a server failure too", () => balasan(204), "Kesalahan server, silakan coba beberapa saat lagi"],
    // What the relay makes of a body that is not JSON: its bytes.
    ["a gateway's HTML page is a server failure", () => balasan(200, bita("<html><body>Login</body></html>")), "Kesalahan server, silakan coba beberapa saat lagi"],
    ["a plain-text 422 is a server failure", () => balasan(422, bita("Bad Gateway")), "Kesalahan server, silakan coba beberapa saat lagi"],
    ["a record without the change and the receipt is a server failure", () => balasan(200, [{ ni: "t1" }]), "Kesalahan server, silakan coba beberapa saat lagi"],
  ])("%s and keeps the order", async (_n, unggah, pesan) => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti();
    backend({ unggah });
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(baris()).toEqual(["Roti Bakar ×1"]);
    expect(document.querySelector("[data-penutup-unggah]")).toBeNull();
    expect(jendela().queryByText("Transaksi Berhasil!")).toBeNull();
    // Only a sale that got no reply at all can be kept offline.
    expect(document.querySelector("[data-gagal-terjangkau]")).toBeNull();
    expect(unggahan()).toHaveLength(1);
  });

  it("sends one sale however often Enter is pressed while it is on its way", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti();
    let lepas!: (h: HasilApi) => void;
    backend({ unggah: () => new Promise<HasilApi>((r) => (lepas = r)) });
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    tekan("Enter");
    await waitFor(() => expect(document.querySelector("[data-penutup-unggah]")).not.toBeNull());
    tekan("Enter");
    fireEvent.submit(panel());
    await selesaikan();
    expect(unggahan()).toHaveLength(1);
    expect((panel().querySelector("button[type=submit]") as HTMLButtonElement).disabled).toBe(true);
    lepas(balasan(200, [{ ni: "t1", nomor: 7, kembalian: 0, total: 15000, struk: STRUK }]));
    await jendela().findByText("Uang Pas (Tidak ada kembalian)");
    expect(jendela().getByText("Status Kembalian")).toBeTruthy();
  });

  it("the upload's cover never reloads the page, however long the backend takes", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti();
    backend({ unggah: () => new Promise<HasilApi>(() => {}) });
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    const { halaman } = await import("../../../layanan/platform");
    const muatUlang = vi.spyOn(halaman, "muatUlangDi").mockImplementation(() => {});
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    tekan("Enter");
    await vi.waitFor(() => expect(document.querySelector("[data-penutup-unggah]")).not.toBeNull());
    vi.advanceTimersByTime(120_000);
    expect(muatUlang).not.toHaveBeenCalled();
  });

  it("applies a percentage discount to the total and sends it", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
    await pesanRoti("10");
    await waitFor(() => expect(panel().querySelector("[data-total]")!.textContent).toBe("Rp13.500,00"));
    expect(panel().querySelector("[data-diskon]")!.textContent).toBe("Rp1.500,00");
    await bukaTunai();
    fireEvent.click(jendela().getByText(/^Uang Pas/));
    tekan("Enter");
    await waitFor(() => expect(unggahan()).toHaveLength(1));
    expect(unggahan()[0]!.muatan).toMatchObject({ diskon: { harga: 10, satuan: "Persen", jumlah: 0 }, "pertukaran-tunai": { diterima: 13500, kembalian: 0 } });
  });

  describe("a sale that gets no reply", () => {
    const HILANG: HasilApi = "API tidak dapat diakses (1)";
    const kunciDari = (a: Record<string, unknown>) => a["kunci-idempotensi"] as string;

    async function bayarTanpaBalasan(jawaban: () => HasilApi, koneksi?: Accessor<boolean>) {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
      jembatan.atur("kirim", () => true as const);
      await pesanRoti("", koneksi);
      backend({ unggah: jawaban });
      await bukaTunai();
      for (const d of "20000") tekan(d);
      vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
      tekan("Enter");
      // The tries back off for about half a minute before the failure shows.
      await vi.advanceTimersByTimeAsync(31_000);
      vi.useRealTimers();
    }

    it("is tried again under the same key, then offered offline with the order and payment kept", async () => {
      await bayarTanpaBalasan(() => HILANG);
      await waitFor(() => expect(document.querySelector("[data-gagal-terjangkau]")).not.toBeNull());
      expect(unggahan().length).toBe(5);
      expect(new Set(unggahan().map(kunciDari)).size).toBe(1);
      expect(kunciDari(unggahan()[0]!)).toMatch(/^[0-9a-f-]{36}$/);
      expect(new Set(unggahan().map((a) => JSON.stringify(a.muatan))).size).toBe(1);
      expect(teksNotifikasi()).toBe("Kesalahan server, silakan coba beberapa saat lagi");
      expect(jendela().getByText("Simpan & Cetak Offline")).toBeTruthy();
      expect(document.querySelector("[data-diterima]")!.textContent).toBe("Rp20.000");
      expect(baris()).toEqual(["Roti Bakar ×1"]);
      // Paying again for the same order and cash reuses the key.
      backend({ unggah: () => "G" });
      tekan("Enter");
      await waitFor(() => expect(unggahan()).toHaveLength(6));
      expect(kunciDari(unggahan()[5]!)).toBe(kunciDari(unggahan()[0]!));
    });

    it("recorded on a later try: one success, one receipt", async () => {
      let n = 0;
      await bayarTanpaBalasan(() => (++n < 3 ? HILANG : balasan(200, [{ ni: "t1", nomor: 7, kembalian: 5000, total: 15000, struk: STRUK }])));
      await jendela().findByText("Transaksi Berhasil!");
      expect(unggahan()).toHaveLength(3);
      expect(new Set(unggahan().map(kunciDari)).size).toBe(1);
      await waitFor(() => expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: STRUK } }]));
    });

    it("\"Simpan & Cetak Offline\" queues the body as it would be sent, prints the till's receipt, and sells on", async () => {
      await bayarTanpaBalasan(() => HILANG);
      // Stock 2, one in the order.
      expect(sisa("Roti Bakar")).toBe("1");
      fireEvent.click(await jendela().findByText("Simpan & Cetak Offline"));
      await jendela().findByText("Transaksi Berhasil!");
      expect(document.querySelector("[data-kembalian-akhir]")!.textContent).toBe("Rp5.000");
      const nama = jembatan.namaSimpanan("antrean");
      expect(nama).toHaveLength(1);
      const e = JSON.parse(jembatan.simpanan.get("antrean")!.get(nama[0]!)!) as EntriAntrean;
      expect(e.badan).toEqual(unggahan()[0]!.muatan);
      expect(e).toMatchObject({ kunci: kunciDari(unggahan()[0]!), "ni-sesi": "sesi-9", total: 15000, diterima: 20000, kembalian: 5000 });
      const struk = susunStrukOffline({
        namaToko: "",
        waktu: e.waktu,
        baris: [{ nama: "Roti Bakar", opsi: [], jumlah: 1, satuan: "Pcs", harga: 15000, subtotal: 15000 }],
        diskon: 0,
        total: 15000,
        tunai: 20000,
        kembalian: 5000,
      });
      await waitFor(() => expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: struk } }]));
      await waitFor(() => expect(baris()).toEqual([]));
      expect(teksNotifikasi()).toBe("Transaksi berhasil");
      // The backend does not count the unsent sale yet: the till takes it off itself.
      await selesaikan();
      expect(baris()).toEqual([]);
      expect(sisa("Roti Bakar")).toBe("1");
      fireEvent.click(jendela().getByText("Selesai"));
      fireEvent.click(kartu("Roti Bakar"));
      await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×1"]));
      expect(sisa("Roti Bakar")).toBe("0");
    });
    it("an offline sale asks no stock of a backend out of reach: no server failure covers it, and green asks again", async () => {
      const [koneksi, setKoneksi] = createSignal(true);
      await bayarTanpaBalasan(() => HILANG, koneksi);
      setKoneksi(false);
      // The stock is out of reach as well, as it is when the backend is.
      let stok: HasilApi = HILANG;
      const asli = jembatan.api;
      jembatan.api = (a) => (a.alamat === ALAMAT_STOK ? stok : asli(a));
      const sebelum = unduhanStok();
      fireEvent.click(await jendela().findByText("Simpan & Cetak Offline"));
      await jendela().findByText("Transaksi Berhasil!");
      await selesaikan();
      expect(teksNotifikasi()).toBe("Transaksi berhasil");
      expect(unduhanStok()).toBe(sebelum);
      expect(baris()).toEqual([]);
      // Taken off locally: stock 2, one sold offline.
      expect(sisa("Roti Bakar")).toBe("1");
      // Green again: the figures are asked for once; the unsent sale still counts until it is sent.
      stok = balasan(200, [STOK]);
      setKoneksi(true);
      await waitFor(() => expect(unduhanStok()).toBe(sebelum + 1));
      await selesaikan();
      expect(sisa("Roti Bakar")).toBe("1");
      expect(teksNotifikasi()).not.toContain("Kesalahan server");
    });
    it.each<[string, HasilApi, StokEtalase, string]>([
      // name, the backend's answer to the queued sale, its stock figures afterwards, Roti Bakar shown
      ["recorded: the backend's figures count it now", balasan(200, [{ kembalian: 0, struk: [] }]), { ...STOK, produk: [{ ni: "roti", stok: 1 }] }, "1"],
      ["refused: nothing was taken, the backend's figures stand", balasan(422, "Produk sudah dihapus"), STOK, "2"],
    ])("a sale kept offline stays off the figures after a restart until it leaves the queue; %s", async (_n, jawaban, stokSesudah, tampil2) => {
      // Sold offline before the restart: one Roti Bakar, still in the queue.
      const e: EntriAntrean = {
        waktu: 1000, kunci: "kunci-offline-0001-xxxx", "ni-sesi": "sesi-9", total: 15000, diterima: 15000, kembalian: 0,
        badan: badanTransaksi("tu-1", "sesi-9", formAwal(), [{ ni: "roti", nama: "Roti Bakar", harga: 15000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 1, varian: [] }]),
      };
      jembatan.simpanan.set("antrean", new Map([[namaEntri(e.waktu, e.kunci), JSON.stringify(e)]]));
      // Another location's unsent sale takes nothing from this one.
      const lain = { ...e, kunci: "kunci-offline-0002-xxxx", badan: { ...e.badan, "ni-tempat-usaha": "tu-2" } };
      jembatan.simpanan.get("antrean")!.set(namaEntri(2000, lain.kunci), JSON.stringify(lain));
      await perbaruiJumlahAntrean();
      backend();
      tampil();
      await waitFor(() => expect(sisa("Roti Bakar")).toBe("1"));
      const sebelum = unduhanStok();
      const asli = jembatan.api;
      let dikirim = 0;
      jembatan.api = (a) => {
        if (a.alamat === "/tendara/utama/unggah-transaksi-produk") return dikirim++ === 0 ? jawaban : balasan(200, [{ kembalian: 0, struk: [] }]);
        if (a.alamat === ALAMAT_STOK) return balasan(200, [stokSesudah]);
        return asli(a);
      };
      await kirimAntrean();
      await waitFor(() => expect(unduhanStok()).toBeGreaterThan(sebelum));
      await selesaikan();
      expect(sisa("Roti Bakar")).toBe(tampil2);
    });
  });

  describe("the order draft", () => {
    const ROTI = { ni: "roti", nama: "Roti Bakar", harga: 15000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 2, varian: [] };
    const simpanDraf = (d: Record<string, unknown>) => jembatan.simpanan.set("draf", new Map([["pesanan.json", JSON.stringify(d)]]));
    const drafTersimpan = () => {
      const isi = jembatan.simpanan.get("draf")?.get("pesanan.json");
      return isi === undefined ? null : (JSON.parse(isi) as { baris: { ni: string; jumlah: number }[]; form: { diskon: { harga: number } }; kunci: { kunci: string } | null });
    };
    const drafSesi = (sesi: string) => ({
      "ni-sesi": sesi,
      "ni-tempat-usaha": "tu-1",
      baris: [ROTI],
      form: { ...JSON.parse(JSON.stringify({ "tipe-pesanan": null, "nama-pemesan": "Budi", "metode-pembayaran": { tipe: "", bank: "" }, "pertukaran-tunai": { diterima: 0, kembalian: 0 }, "ni-kupon": "", diskon: { harga: 10, satuan: "Persen", jumlah: 0 }, layanan: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [] })) },
      kunci: null,
    });

    it.each<[string, string, boolean]>([
      ["is restored in the same session", "sesi-9", true],
      ["is not restored in another session", "sesi-lama", false],
    ])("%s", async (_n, sesi, dipulihkan) => {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
      simpanDraf(drafSesi(sesi));
      backend();
      tampil();
      await siap();
      if (dipulihkan) {
        await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×2"]));
        expect(panel().querySelector<HTMLInputElement>("input[inputmode=numeric]")!.value).toBe("10");
        expect(panel().querySelector<HTMLInputElement>("input:not([inputmode])")?.value ?? "Budi").toBe("Budi");
      } else {
        await selesaikan();
        expect(baris()).toEqual([]);
      }
    });

    it("follows every change, keeps the payment's key while it is unanswered, and is cleared by the sale", async () => {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
      await pesanRoti();
      await waitFor(() => expect(drafTersimpan()?.baris).toEqual([expect.objectContaining({ ni: "roti", jumlah: 1 })]));
      let lepas!: (h: HasilApi) => void;
      backend({ unggah: () => new Promise<HasilApi>((r) => (lepas = r)) });
      await bukaTunai();
      fireEvent.click(jendela().getByText(/^Uang Pas/));
      tekan("Enter");
      await waitFor(() => expect(unggahan()).toHaveLength(1));
      // On disk before the sale left: a kill now keeps the order and its key.
      expect(drafTersimpan()?.kunci?.kunci).toBe(unggahan()[0]!["kunci-idempotensi"]);
      lepas(balasan(200, [{ ni: "t1", nomor: 7, kembalian: 0, total: 15000, struk: STRUK }]));
      await jendela().findByText("Transaksi Berhasil!");
      await waitFor(() => expect(drafTersimpan()).toBeNull());
      await new Promise((r) => setTimeout(r, 300));
      expect(drafTersimpan()).toBeNull();
    });

    it("a restored key is sent again for the same payment", async () => {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
      backend();
      const badan = {
        "ni-tempat-usaha": "tu-1", "ni-sesi": "sesi-9", "tipe-pesanan": null, "nama-pemesan": "",
        "metode-pembayaran": { tipe: "tunai", bank: "tunai" }, "pertukaran-tunai": { diterima: 30000, kembalian: 0 }, "ni-kupon": "",
        diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, layanan: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [],
        "detail-transaksi": [{ ni: "roti", varian: [], satuan: { Jumlah: "Pcs" }, jumlah: 2 }],
      };
      simpanDraf({ ...drafSesi("sesi-9"), form: { ...drafSesi("sesi-9").form, "nama-pemesan": "", diskon: { harga: 0, satuan: "Persen", jumlah: 0 } }, kunci: { kunci: "kunci-lama-0000-0000-000000000000", sidik: JSON.stringify(badan) } });
      tampil();
      await siap();
      await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×2"]));
      await bukaTunai();
      fireEvent.click(jendela().getByText(/^Uang Pas/));
      tekan("Enter");
      await waitFor(() => expect(unggahan()).toHaveLength(1));
      expect(unggahan()[0]!["kunci-idempotensi"]).toBe("kunci-lama-0000-0000-000000000000");
    });

    it.each<[string, boolean]>([
      ["as it was", false],
      ["changed after the restart", true],
    ])("a payment left unanswered by a kill opens the cash window with its amount when the order is %s", async (_n, diubah) => {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
      jembatan.atur("kirim", () => true as const);
      backend({ unggah: () => balasan(200, [{ ni: "t1", nomor: 7, kembalian: 20000, total: 30000, struk: STRUK }]) });
      const tunai = { tipe: "tunai", bank: "tunai" };
      const badan = {
        "ni-tempat-usaha": "tu-1", "ni-sesi": "sesi-9", "tipe-pesanan": null, "nama-pemesan": "",
        "metode-pembayaran": tunai, "pertukaran-tunai": { diterima: 50000, kembalian: 20000 }, "ni-kupon": "",
        diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, layanan: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [],
        "detail-transaksi": [{ ni: "roti", varian: [], satuan: { Jumlah: "Pcs" }, jumlah: 2 }],
      };
      const form = { ...drafSesi("sesi-9").form, "nama-pemesan": "", diskon: badan.diskon, "metode-pembayaran": tunai, "pertukaran-tunai": badan["pertukaran-tunai"] };
      simpanDraf({ ...drafSesi("sesi-9"), form, kunci: { kunci: "kunci-lama-0000-0000-000000000000", sidik: JSON.stringify(badan) } });
      tampil();
      await siap();
      await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×2"]));
      if (diubah) {
        fireEvent.click(kartu("Keripik"));
        await waitFor(() => expect(baris()).toEqual(["Roti Bakar ×2", "Keripik ×3"]));
      }
      await bukaTunai();
      expect(document.querySelector("[data-diterima]")!.textContent).toBe(diubah ? "Rp0" : "Rp50.000");
      if (diubah) return;
      expect(document.querySelector("[data-kembalian]")!.textContent).toContain("Rp20.000");
      tekan("Enter");
      // The same body under the same key: the backend answers with the sale it recorded.
      await jendela().findByText("Transaksi Berhasil!");
      expect(unggahan()).toHaveLength(1);
      expect(unggahan()[0]!.muatan).toEqual(badan);
      expect(unggahan()[0]!["kunci-idempotensi"]).toBe("kunci-lama-0000-0000-000000000000");
      expect(document.querySelector("[data-kembalian-akhir]")!.textContent).toBe("Rp20.000");
      await waitFor(() => expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: STRUK } }]));
    });

    it("is removed when the view closes", async () => {
      jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9" });
      await pesanRoti();
      await waitFor(() => expect(drafTersimpan()).not.toBeNull());
      cleanup();
      await waitFor(() => expect(drafTersimpan()).toBeNull());
    });
  });
});

describe("Cetak Ulang", () => {
  const WAKTU = new Date(2026, 11, 14, 9, 5).getTime();
  const OFFLINE = [27, 64, 79, 10];

  async function buka() {
    await simpanStruk({ nomor: "7", waktu: WAKTU, total: 15000, data: STRUK });
    await simpanStruk({ nomor: null, waktu: WAKTU + 90_000, total: 13500.5, data: OFFLINE });
    jembatan.isiToko({ Ni: "akun-1", NiSesi: "sesi-9", MesinCetak: "/dev/ttyUSB0" });
    backend();
    tampil();
    await siap();
    fireEvent.click(within(panel()).getByLabelText("Cetak Ulang"));
    return await waitFor(() => {
      const r = [...document.querySelectorAll<HTMLButtonElement>("#jendela [data-struk]")];
      expect(r).toHaveLength(2);
      return r;
    });
  }

  it("lists the kept receipts newest first with number or offline, time and total", async () => {
    const baris = await buka();
    expect(baris.map((b) => [...b.querySelectorAll("span")].map((e) => e.textContent))).toEqual([
      ["offline", "14/12/2026 09:06", "Rp13.500,50"],
      ["#00007", "14/12/2026 09:05", "Rp15.000,00"],
    ]);
    // The newest has the focus: Enter prints it; Escape closes the window.
    await waitFor(() => expect(document.activeElement).toBe(baris[0]));
    fireEvent.keyUp(document, { key: "Escape" });
    await waitFor(() => expect(document.querySelector("#jendela [data-cetak-ulang]")?.closest("[inert]") ?? null).not.toBeNull());
  });

  it.each<[string, true | null, string]>([
    ["printed", true, PESAN_DICETAK_ULANG],
    ["not taken by the port", null, "Struk gagal dicetak (/dev/ttyUSB0)"],
  ])("prints the chosen one again and says so: %s", async (_n, jawab, pesan) => {
    jembatan.atur("kirim", () => jawab);
    const baris = await buka();
    fireEvent.click(baris[1]!);
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: STRUK } }]);
    // The window stays for another choice.
    fireEvent.click(baris[0]!);
    await waitFor(() => expect(jembatan.panggilanDari("kirim")).toHaveLength(2));
    expect(jembatan.panggilanDari("kirim")[1]).toEqual({ muatan: { alamat: "/dev/ttyUSB0", data: OFFLINE } });
  });

  it("says so when nothing is kept yet", async () => {
    backend();
    tampil();
    await siap();
    fireEvent.click(within(panel()).getByLabelText("Cetak Ulang"));
    expect(await jendela().findByText("Belum ada struk")).toBeTruthy();
  });
});
