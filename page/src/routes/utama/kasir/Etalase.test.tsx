import { fireEvent, render } from "@solidjs/testing-library";
import type { Etalase as DataEtalase, ProdukEtalase } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import Etalase from "./Etalase";
import { buatHitungTersedia, urutkanProduk } from "./etalase";

// The layout the grid measures, as a browser would report it: one column of 100 px rows in a
// 300 px scroll box (jsdom lays nothing out).
const TINGGI_KARTU = 100;
const TINGGI_GULIR = 300;
let pengamat: ResizeObserverCallback[] = [];

beforeEach(() => {
  vi.stubGlobal("fetch", vi.fn(() => new Promise<Response>(() => {})));
  pengamat = [];
  vi.stubGlobal(
    "ResizeObserver",
    class {
      constructor(f: ResizeObserverCallback) {
        pengamat.push(f);
      }
      observe() {
        for (const f of pengamat) f([], this as unknown as ResizeObserver);
      }
      disconnect() {}
    },
  );
  vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockReturnValue(TINGGI_KARTU);
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(TINGGI_GULIR);
});
afterEach(() => vi.restoreAllMocks());

// How often the products' categories were read: the search's per-keystroke work shows in it.
let bacaanKategori = 0;

function produk(i: number): ProdukEtalase {
  const kategori = [{ ni: i % 2 === 0 ? "genap" : "ganjil" }];
  return {
    ni: "p" + i, nama: "Produk " + i, harga: 1000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, gambar: null,
    get "relasi-kategori-produk"() {
      bacaanKategori++;
      return kategori;
    },
    "relasi-varian": [], "relasi-bahan-baku": [], "relasi-varian-bahan-baku": [],
  };
}

function pasang(jumlah: number) {
  const daftar = Array.from({ length: jumlah }, (_, i) => produk(i));
  const data: DataEtalase = {
    "kategori-produk": [{ ni: "genap", nama: "Genap", sub: [] }, { ni: "ganjil", nama: "Ganjil", sub: [] }],
    varian: [],
    produk: daftar,
  };
  const stok = { produk: daftar.map((p) => ({ ni: p.ni, stok: 5 })), "bahan-baku": [] };
  const tersedia = buatHitungTersedia(daftar, stok)([]);
  const pilih = vi.fn();
  const hasil = render(() => (
    <Etalase data={data} stok={() => [stok]} urut={urutkanProduk(daftar, tersedia)} tersedia={tersedia} pilih={pilih} />
  ));
  const grid = () => hasil.container.querySelector<HTMLElement>("[data-tur=kasir-daftar-produk]")!;
  const gulir = () => grid().parentElement!;
  const kunci = () => [...grid().querySelectorAll<HTMLElement>("[data-kunci]")].map((e) => e.dataset.kunci);
  return { ...hasil, grid, gulir, kunci, pilih };
}

describe("a long showcase", () => {
  it("draws only the rows near the view and keeps the rest as room", () => {
    const { grid, kunci } = pasang(200);
    // Rows 0–2 in view and 3 spare rows below.
    expect(kunci()).toEqual(["p0", "p1", "p2", "p3", "p4", "p5"]);
    expect(grid().style.paddingTop).toBe("0px");
    expect(grid().style.paddingBottom).toBe(`${(200 - 6) * TINGGI_KARTU}px`);
  });

  it("moves the drawn rows as it scrolls, and a drawn card still sells", () => {
    const { grid, gulir, kunci, pilih, getByText } = pasang(200);
    gulir().scrollTop = 1000;
    fireEvent.scroll(gulir());
    expect(kunci()).toEqual(["p7", "p8", "p9", "p10", "p11", "p12", "p13", "p14", "p15"]);
    expect(grid().style.paddingTop).toBe(`${7 * TINGGI_KARTU}px`);
    expect(grid().style.paddingBottom).toBe(`${(200 - 16) * TINGGI_KARTU}px`);
    fireEvent.click(getByText("Produk 12").closest("button")!);
    expect(pilih).toHaveBeenCalledWith(expect.objectContaining({ ni: "p12" }));
  });

  it("windows the filtered list, not the whole one", () => {
    const { kunci, getByText } = pasang(200);
    fireEvent.click(getByText("Ganjil"));
    expect(kunci()).toEqual(["p1", "p3", "p5", "p7", "p9", "p11"]);
  });

  it("filtered down to a few, mounts those few and checks each product once per keystroke", () => {
    const { kunci, getByText, getByLabelText } = pasang(200);
    fireEvent.click(getByText("Ganjil"));
    const kolom = getByLabelText("Cari produk") as HTMLInputElement;
    // Odd products whose name holds "produk" and "11": 11, 111, 113, 115, 117, 119.
    for (const [kueri, cocok] of [["produk 1", null], ["produk 11", ["p11", "p111", "p113", "p115", "p117", "p119"]], ["produk 113", ["p113"]]] as const) {
      bacaanKategori = 0;
      kolom.value = kueri;
      fireEvent.input(kolom);
      // One pass over the catalogue, then a little per drawn card; never a second pass over all.
      expect(bacaanKategori).toBeLessThan(200 + 20);
      if (cocok) expect(kunci()).toEqual(cocok);
    }
  });

  it("within a category, a query typed again and the empty one read no product's categories again", () => {
    const { kunci, getByText, getByLabelText } = pasang(200);
    fireEvent.click(getByText("Ganjil"));
    const kolom = getByLabelText("Cari produk") as HTMLInputElement;
    const ketik = (kueri: string) => {
      kolom.value = kueri;
      fireEvent.input(kolom);
    };
    ketik("produk 1");
    ketik("produk 11");
    for (const [kueri, awal] of [["produk 1", "p1"], ["", "p1"], ["produk 11", "p11"]] as const) {
      bacaanKategori = 0;
      ketik(kueri);
      expect(bacaanKategori).toBe(0);
      expect(kunci()[0]).toBe(awal);
    }
  });

  it("draws a short showcase whole", () => {
    const { kunci } = pasang(60);
    expect(kunci()).toHaveLength(60);
  });
});

describe("keyboard focus on the grid", () => {
  // Focus a key gives a card asks for its ring: the browser would otherwise hide it after a tap.
  it.each([
    { langkah: "ArrowDown in the search field", dari: "cari", tombol: "ArrowDown", ke: "p0" },
    { langkah: "Escape in the search field", dari: "cari", tombol: "Escape", ke: "p0" },
    { langkah: "ArrowDown on a card", dari: "p0", tombol: "ArrowDown", ke: "p1" },
  ])("$langkah focuses $ke with its ring shown", ({ dari, tombol, ke }) => {
    const { grid, container } = pasang(5);
    const asal = dari === "cari" ? container.querySelector<HTMLElement>("[data-cari-produk]")! : grid().querySelector<HTMLElement>(`[data-ni="${dari}"]`)!;
    asal.focus();
    const fokus = vi.spyOn(HTMLElement.prototype, "focus");
    fireEvent.keyDown(asal, { key: tombol });
    expect(document.activeElement).toBe(grid().querySelector(`[data-ni="${ke}"]`));
    expect(fokus.mock.contexts.at(-1)).toBe(document.activeElement);
    expect(fokus.mock.calls.at(-1)).toEqual([{ focusVisible: true }]);
  });
});
