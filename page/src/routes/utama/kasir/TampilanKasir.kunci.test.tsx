// The till from the keyboard and a barcode scanner, on the Kasir view itself.
import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, Etalase, ProdukEtalase } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import TampilanKasir from "./TampilanKasir";

let jam = 0;
beforeEach(() => {
  window.scrollTo = () => {};
  vi.stubGlobal("fetch", vi.fn(async () => new Response(new Uint8Array([1]))));
  // The scan rule reads this clock; each test moves it by hand.
  jam = 10_000;
  vi.spyOn(performance, "now").mockImplementation(() => jam);
});
afterEach(() => vi.restoreAllMocks());

function produk(ni: string, nama: string, lain: Partial<ProdukEtalase> = {}): ProdukEtalase {
  return {
    ni, nama, harga: 1000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, gambar: null,
    "relasi-kategori-produk": [], "relasi-varian": [], "relasi-bahan-baku": [], "relasi-varian-bahan-baku": [], ...lain,
  };
}

const ETALASE: Etalase = {
  "kategori-produk": [{ ni: "makanan", nama: "Makanan", sub: [] }],
  varian: [{ ni: "ukuran", nama: "Ukuran", sub: [{ ni: "s", nama: "S" }, { ni: "l", nama: "L" }] }],
  produk: [
    produk("kopi", "Kopi Susu", {
      "kode-batang": "8990001000012",
      "relasi-varian": [{ ni: "ukuran", harga: 0 }, { ni: "s", harga: 0 }, { ni: "l", harga: 6000 }],
    }),
    produk("creme", "Crème Brûlée", { "relasi-kategori-produk": [{ ni: "makanan" }], sku: "PRD-2" }),
    produk("roti", "Roti Bakar", { "relasi-kategori-produk": [{ ni: "makanan" }], "kode-cepat-tanggap": "QR-ROTI" }),
    produk("keripik", "Keripik", { "pembelian-minimum": 3, "kode-batang": "8990001000029" }),
  ],
};

function tampil() {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-etalase":
        return balasan(200, [ETALASE]);
      case "/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase":
        return balasan(200, [{ produk: [{ ni: "kopi", stok: 9 }, { ni: "keripik", stok: 4 }, { ni: "roti", stok: 9 }, { ni: "creme", stok: 9 }], "bahan-baku": [] }]);
      case "/modul/tendara/unduh-nomor-transaksi-harian":
        return balasan(200, [1]);
      case "/modul/tendara/unduh-satuan-harga":
        return balasan(200, ["Persen", "Rupiah"]);
      default:
        return "G";
    }
  };
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={() => <TampilanKasir ni-tempat-usaha="tu-1" />} />
    </MemoryRouter>
  ));
}

const grid = () => document.querySelector<HTMLElement>("[data-tur=kasir-daftar-produk]")!;
const tampak = () => [...grid().querySelectorAll<HTMLElement>("[data-kunci]")].filter((e) => e.style.position !== "absolute").map((e) => e.dataset.kunci);
const kartu = (ni: string) => grid().querySelector<HTMLElement>(`[data-ni="${ni}"]`)!;
const cari = () => document.querySelector<HTMLInputElement>("[data-cari-produk]")!;
const baris = () =>
  [...document.querySelectorAll("[data-panel-pesanan] [data-baris]")].map(
    (b) => `${b.querySelector("p")!.textContent} ×${b.querySelector("[data-jumlah]")!.textContent}`,
  );
const jendela = () => within(document.getElementById("jendela")!);
/** One key, a person's pace after the one before. */
const tekan = (key: string, lain: KeyboardEventInit = {}, jeda = 200) => {
  jam += jeda;
  fireEvent.keyDown(document.activeElement ?? document.body, { key, bubbles: true, cancelable: true, ...lain });
};
/** Types `teks` then Enter with `jeda` ms between keys, as a scanner (fast) or a person (slow). */
function ketik(teks: string, jeda: number) {
  for (const k of teks) tekan(k, {}, jeda);
  tekan("Enter", {}, jeda);
}
async function siap() {
  await waitFor(() => expect(tampak()).toHaveLength(4));
  (document.activeElement as HTMLElement | null)?.blur();
}

describe("search on the showcase", () => {
  it("/ and F2 focus it from the view, not from another field; it ignores case and accents", async () => {
    tampil();
    await siap();
    expect(cari().placeholder).toBe("Cari produk");
    tekan("/");
    expect(document.activeElement).toBe(cari());
    cari().blur();
    tekan("F2");
    expect(document.activeElement).toBe(cari());

    fireEvent.input(cari(), { target: { value: "CREME brulee" } });
    await waitFor(() => expect(tampak()).toEqual(["creme"]));
    fireEvent.input(cari(), { target: { value: "qr-roti" } });
    await waitFor(() => expect(tampak()).toEqual(["roti"]));

    // Escape empties it and gives focus back to the grid.
    tekan("Escape");
    await waitFor(() => expect(tampak()).toHaveLength(4));
    expect(cari().value).toBe("");
    expect(document.activeElement?.getAttribute("data-ni")).toBe("kopi");

    const nama = document.querySelector<HTMLInputElement>("[data-panel-pesanan] input")!;
    nama.focus();
    tekan("/");
    expect(document.activeElement).toBe(nama);
  });

  it("filters within the chosen category", async () => {
    tampil();
    await siap();
    fireEvent.click(within(document.querySelector("[data-tur=kasir-kategori]")!).getByText("Makanan"));
    fireEvent.input(cari(), { target: { value: "r" } });
    await waitFor(() => expect(tampak()).toEqual(["creme", "roti"]));
    fireEvent.input(cari(), { target: { value: "kopi" } });
    await waitFor(() => expect(tampak()).toEqual([]));
  });
});

describe("moving and adding with keys", () => {
  it("arrows move the grid's one tab stop; up from the first row goes to the search field", async () => {
    tampil();
    await siap();
    expect([...grid().querySelectorAll("[data-ni]")].filter((e) => e.getAttribute("tabindex") === "0").map((e) => e.getAttribute("data-ni"))).toEqual(["kopi"]);
    kartu("kopi").focus();
    // Without layout the grid counts as one column: down is the next card.
    tekan("ArrowDown");
    expect(document.activeElement).toBe(kartu("creme"));
    tekan("End");
    expect(document.activeElement).toBe(kartu("keripik"));
    tekan("ArrowRight");
    expect(document.activeElement).toBe(kartu("keripik"));
    expect(kartu("keripik").getAttribute("tabindex")).toBe("0");
    expect(kartu("kopi").getAttribute("tabindex")).toBe("-1");
    tekan("Home");
    tekan("ArrowUp");
    expect(document.activeElement).toBe(cari());
    tekan("ArrowDown");
    expect(document.activeElement).toBe(kartu("kopi"));
  });

  it("+, - and Delete change the last line by the panel's rules; F9 and Ctrl+Enter are Bayar", async () => {
    tampil();
    await siap();
    tekan("F9");
    await waitFor(() => expect(teksNotifikasi()).toContain("Belum ada yang dipesan"));
    fireEvent.click(kartu("roti"));
    fireEvent.click(kartu("keripik"));
    expect(baris()).toEqual(["Roti Bakar ×1", "Keripik ×3"]);
    tekan("+");
    expect(baris()).toEqual(["Roti Bakar ×1", "Keripik ×4"]);
    // Stock 4: the plus rule stops it.
    tekan("+");
    expect(baris()).toEqual(["Roti Bakar ×1", "Keripik ×4"]);
    tekan("-");
    expect(baris()).toEqual(["Roti Bakar ×1", "Keripik ×3"]);
    // At its minimum purchase the line goes.
    tekan("-");
    expect(baris()).toEqual(["Roti Bakar ×1"]);
    tekan("Delete");
    expect(baris()).toEqual([]);

    fireEvent.click(kartu("roti"));
    tekan("Enter", { ctrlKey: true });
    await waitFor(() => expect(jendela().getByText("Pilih Metode Pembayaran")).toBeTruthy());
    // Cash has focus: Enter takes it.
    expect(document.activeElement?.textContent).toContain("Tunai");
    // Under a window the view's keys do nothing.
    tekan("Delete");
    expect(baris()).toEqual(["Roti Bakar ×1"]);
  });

  it("in the picker the arrows choose an option and Enter is Tambah", async () => {
    tampil();
    await siap();
    fireEvent.click(kartu("kopi"));
    await waitFor(() => expect(jendela().getByText("Pilih Varian")).toBeTruthy());
    tekan("ArrowRight");
    expect(jendela().getByText("L").closest("button")!.getAttribute("aria-pressed")).toBe("true");
    expect(document.querySelector("[data-grup-aktif]")).not.toBeNull();
    tekan("Tab");
    tekan("Enter");
    await waitFor(() => expect(baris()).toEqual(["Kopi Susu ×1"]));
    expect(document.querySelector("[data-panel-pesanan] [data-baris] p + p")!.textContent).toBe("L");
  });
});

describe("back from the picker", () => {
  // Keys carry on with the ring on the card; a tap leaves the engine's own rule, which hides it.
  it.each([
    { cara: "keys", tutup: () => tekan("Enter"), opsi: [{ focusVisible: true }] },
    {
      cara: "a tap on Tambah",
      tutup: () => {
        const b = jendela().getByText("Tambah").closest("button")!;
        fireEvent.pointerDown(b);
        fireEvent.click(b);
      },
      opsi: [undefined],
    },
  ])("closed by $cara, focus goes back to the card", async ({ tutup, opsi }) => {
    tampil();
    await siap();
    fireEvent.click(kartu("kopi"));
    await waitFor(() => expect(jendela().getByText("Pilih Varian")).toBeTruthy());
    tekan("ArrowRight");
    const fokus = vi.spyOn(HTMLElement.prototype, "focus");
    tutup();
    await waitFor(() => expect(document.activeElement).toBe(kartu("kopi")));
    expect(baris()).toEqual(["Kopi Susu ×1"]);
    expect(fokus.mock.contexts.at(-1)).toBe(kartu("kopi"));
    expect(fokus.mock.calls.at(-1)).toEqual(opsi);
  });
});

describe("barcode scanner", () => {
  it("a fast burst ending in Enter adds the product; the same keys typed slowly do not", async () => {
    tampil();
    await siap();
    kartu("creme").focus();
    ketik("8990001000029", 120);
    expect(baris()).toEqual([]);
    ketik("8990001000029", 8);
    expect(baris()).toEqual(["Keripik ×3"]);
    // An SKU with a "-" in it: the "-" is part of the code, not the minus key.
    ketik(" PRD-2", 8);
    expect(baris()).toEqual(["Keripik ×3", "Crème Brûlée ×1"]);
    ketik("QR-ROTI", 8);
    expect(baris()).toEqual(["Keripik ×3", "Crème Brûlée ×1", "Roti Bakar ×1"]);
  });

  it("a product with options opens the picker; an unknown code is said", async () => {
    tampil();
    await siap();
    ketik("8990001000012", 5);
    await waitFor(() => expect(jendela().getByText("Pilih Varian")).toBeTruthy());
    expect(baris()).toEqual([]);
    tekan("Escape");
    fireEvent.keyUp(document.activeElement ?? document.body, { key: "Escape", bubbles: true });
    await waitFor(() => expect(document.querySelector("#jendela [role=dialog]:not([inert])")).toBeNull());

    ketik("1234567", 5);
    await waitFor(() => expect(teksNotifikasi()).toContain("Produk dengan kode 1234567 tidak ditemukan"));
    expect(baris()).toEqual([]);
  });
});
