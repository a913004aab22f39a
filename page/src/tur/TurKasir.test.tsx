import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { aturSubLangkahEditProduk, daftarkanLayarUtama, langkahTur, lepasLayarUtama, muatTur } from "../layanan/tur";
import TurKasir from "./TurKasir";

/** Boxes the page's elements report, by `data-tur` marker (jsdom lays nothing out). */
const kotak = new Map<string, { top: number; left: number; width: number; height: number }>();
const gulir = vi.fn();

function Layar() {
  return (
    <div>
      <button data-tur="header-kasir">Tendara</button>
      <button data-tur="header-menu">Admin</button>
    </div>
  );
}

async function tampil(langkah: string, jalur = "/utama") {
  jembatan.isiToko({ TurKasir: langkah });
  await muatTur();
  const riwayat = createMemoryHistory();
  riwayat.set({ value: jalur });
  render(() => (
    <MemoryRouter history={riwayat} root={(p) => (
      <>
        {p.children}
        <TurKasir />
      </>
    )}>
      <Route path="*" component={Layar} />
    </MemoryRouter>
  ));
  return riwayat;
}

const kartu = () => document.querySelector("[data-tur-kartu]:not([inert])");
const tahap = () => document.querySelector("[data-tur-tahap]")?.textContent;
const instruksi = () => document.querySelector("[data-tur-instruksi]")?.textContent;
const cincin = () => document.querySelector<HTMLElement>("[data-tur-cincin]");
const gelap = () => document.querySelector("[data-tur-gelap]");
const panel = () => document.querySelectorAll("[data-tur-panel]").length;
const letak = () => document.querySelector("[data-tur-letak]")?.getAttribute("data-tur-letak");

beforeEach(() => {
  kotak.clear();
  gulir.mockClear();
  // jsdom does not scroll.
  Element.prototype.scrollIntoView = gulir;
  lepasLayarUtama();
  aturSubLangkahEditProduk("pilih");
  daftarkanLayarUtama({ posisi: "Kasir", batangNavigasiTerbuka: false, aturPosisi: () => {} });
  const asli = Element.prototype.getBoundingClientRect;
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    const k = kotak.get(this.getAttribute("data-tur") ?? "");
    if (!k) return asli.call(this);
    return { ...k, x: k.left, y: k.top, right: k.left + k.width, bottom: k.top + k.height, toJSON: () => ({}) };
  });
});

describe("the tour overlay", () => {
  it("shows only over the main screen and the editors, without ending the tour", async () => {
    const riwayat = await tampil("buat-kategori", "/pemilihan-pengguna");
    await new Promise((r) => setTimeout(r, 50));
    expect(kartu()).toBeNull();
    expect(gelap()).toBeNull();
    riwayat.set({ value: "/manajemen/produk/edit" });
    await waitFor(() => expect(tahap()).toBe("Tahap 3/8 • Langkah 1/5"));
    expect(langkahTur()).toBe("buat-kategori");
  });

  it("dims and blocks the whole screen when no target is on it", async () => {
    await tampil("buat-varian", "/manajemen/kategori-produk/edit");
    await waitFor(() => expect(gelap()).not.toBeNull());
    expect(cincin()).toBeNull();
    expect(panel()).toBe(0);
    expect(screen.getByText("Buat Varian Produk")).toBeTruthy();
    expect(letak()).toBe("kiri-bawah");
  });

  it("rings the first target that has a box, with the panels round it and its own instructions", async () => {
    kotak.set("header-menu", { top: 12, left: 880, width: 120, height: 40 });
    await tampil("buat-produk");
    await waitFor(() => expect(cincin()).not.toBeNull());
    const c = cincin()!;
    expect([c.style.top, c.style.left, c.style.width, c.style.height]).toEqual(["4px", "872px", "136px", "56px"]);
    expect(c.getAttribute("data-sorotan")).toBe("[data-tur='header-menu']");
    expect(panel()).toBe(4);
    expect(instruksi()).toBe("Mari kenali alur produk di Tendara! Klik tombol menu di pojok kanan atas untuk membuka Daftar Produk.");
    expect(tahap()).toBe("Tahap 1/8 • Langkah 1/5");
    expect(document.querySelector("[data-tur-kemajuan]")?.getAttribute("data-tur-kemajuan")).toBe("3");
    // Near the top edge: scrolled to the middle once for this description, not on every later measurement.
    await new Promise((r) => setTimeout(r, 700));
    expect(gulir.mock.calls).toEqual([[{ behavior: "smooth", block: "center" }]]);
  });

  it("steps aside while a window is open: no darkening, the card at the top right", async () => {
    kotak.set("header-menu", { top: 12, left: 880, width: 120, height: 40 });
    await tampil("buat-produk");
    await waitFor(() => expect(cincin()).not.toBeNull());
    const jendela = document.createElement("div");
    jendela.setAttribute("role", "dialog");
    document.getElementById("jendela")!.append(jendela);
    try {
      await waitFor(() => expect(cincin()).toBeNull());
      expect(gelap()).toBeNull();
      expect(panel()).toBe(0);
      expect(letak()).toBe("kanan-atas");
    } finally {
      jendela.remove();
    }
    await waitFor(() => expect(cincin()).not.toBeNull());
  });

  it("Escape minimises only while the menu is closed; the pill restores the card, and so does a new step", async () => {
    await tampil("lihat-produk-di-kasir");
    await waitFor(() => expect(kartu()).not.toBeNull());

    daftarkanLayarUtama({ posisi: "Kasir", batangNavigasiTerbuka: true, aturPosisi: () => {} });
    fireEvent.keyUp(document, { key: "Escape" });
    await new Promise((r) => setTimeout(r, 20));
    expect(document.querySelector("[data-tur-pil]")).toBeNull();

    daftarkanLayarUtama({ posisi: "Kasir", batangNavigasiTerbuka: false, aturPosisi: () => {} });
    fireEvent.keyUp(document, { key: "Escape" });
    await waitFor(() => expect(document.querySelector("[data-tur-pil]")?.textContent).toBe("Tur Fitur (2/8)"));
    expect(gelap()).toBeNull();
    expect(cincin()).toBeNull();
    expect(letak()).toBe("kiri-bawah");

    fireEvent.click(document.querySelector("[data-tur-pil]")!);
    await waitFor(() => expect(kartu()).not.toBeNull());

    fireEvent.click(kartu()!.querySelector("[aria-label='Perkecil panduan']")!);
    await waitFor(() => expect(document.querySelector("[data-tur-pil]")).not.toBeNull());
    // "Lanjut" is on the card, so the step moves on from outside here, as an editor's save would.
    jembatan.isiToko({ TurKasir: "buat-kategori" });
    await muatTur();
    await waitFor(() => expect(tahap()).toBe("Tahap 3/8 • Langkah 1/5"));
    expect(document.querySelector("[data-tur-pil]")).toBeNull();
  });

  it("Lanjut moves to the next step and stores it; the skip button finishes the tour", async () => {
    kotak.set("kasir-daftar-produk", { top: 80, left: 140, width: 800, height: 600 });
    await tampil("lihat-produk-di-kasir");
    const aksi = await waitFor(() => {
      const b = document.querySelector<HTMLButtonElement>("[data-tur-aksi]");
      expect(b?.textContent).toBe("Lanjut");
      return b!;
    });
    fireEvent.click(aksi);
    await waitFor(() => expect(jembatan.nilaiToko("TurKasir")).toEqual({ value: "buat-kategori" }));
    await waitFor(() => expect(document.querySelector("[data-tur-aksi]")).toBeNull());

    fireEvent.click(kartu()!.querySelector("[aria-label='Lewati tur']")!);
    await waitFor(() => expect(jembatan.nilaiToko("TurKasir")).toEqual({ value: "selesai" }));
    await waitFor(() => expect(kartu()).toBeNull());
    expect(gelap()).toBeNull();
  });

  it("Selesai on the last step is the green button and finishes the tour", async () => {
    await tampil("lihat-varian-di-kasir");
    const aksi = await waitFor(() => {
      const b = kartu()?.querySelector<HTMLButtonElement>("[data-tur-aksi]");
      expect(b?.textContent).toBe("Selesai");
      return b!;
    });
    expect(aksi.className).toContain("bg-green-600");
    fireEvent.click(aksi);
    await waitFor(() => expect(jembatan.nilaiToko("TurKasir")).toEqual({ value: "selesai" }));
    expect(langkahTur()).toBe("selesai");
  });

  it("keeps following a target that is still sliding in after the last timed measurement", async () => {
    // A menu entry that slides 200 px to its place over 900 ms by a transform: no watcher fires.
    const mulai = performance.now();
    const kotakGeser = { top: 200, width: 120, height: 40 };
    Object.defineProperty(kotakGeser, "left", { get: () => 400 + 200 * Math.max(0, 1 - (performance.now() - mulai) / 900), enumerable: true });
    kotak.set("header-menu", kotakGeser as { top: number; left: number; width: number; height: number });
    await tampil("buat-produk");
    await new Promise((r) => setTimeout(r, 1200));
    expect(cincin()?.style.left).toBe("392px");
  });
});
