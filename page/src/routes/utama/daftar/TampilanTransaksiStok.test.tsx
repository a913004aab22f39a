import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi, IkhtisarStok } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { pemutarLottie } from "../../../../uji/lottie-palsu";
import { jembatan } from "../../../../uji/siapkan";
import TampilanTransaksiStok from "./TampilanTransaksiStok";

const RUTE = "/tendara/manajemen/unduh-transaksi-stok";
const TOMBOL = "Tambah Transaksi Stok";

const IKHTISAR: IkhtisarStok = {
  penyedia: [{ ni: "s1", nama: "Toko Tani", "alamat-surel": "tani@contoh.id", "nomor-telepon": "08123" }],
  produk: [{ ni: "p1", sku: "KP-1", nama: "Kopi Susu", harga: 15000, satuan: { Jumlah: "Pcs" }, stok: 12 }],
  "bahan-baku": [
    { ni: "b1", sku: "BB-1", nama: "Gula", harga: 1250.5, satuan: { Berat: "Kilogram" }, stok: 2.5 },
    { ni: "b2", sku: "BB-2", nama: "Susu", harga: 20000, satuan: { Volume: "Liter" }, stok: 1000 },
  ],
};

beforeEach(() => {
  window.scrollTo = () => {};
});

function tampil(hasil: HasilApi) {
  jembatan.api = (a: ArgumenApi) => (a.alamat === RUTE ? hasil : "G");
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  const r = render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={() => <TampilanTransaksiStok ni-tempat-usaha="tu-1" />} />
      <Route path="*" component={() => <p>editor</p>} />
    </MemoryRouter>
  ));
  return { ...r, riwayat };
}

const bagian = () => [...document.querySelectorAll<HTMLElement>("[data-bagian]")].map((b) => b.dataset.bagian);
/** Each card as its label rows, "label: value", then its name. */
const kartuDi = (judul: string) =>
  [...document.querySelectorAll(`[data-bagian="${judul}"] [data-kartu-stok]`)].map((k) => [
    ...[...k.querySelectorAll("[data-baris]")].map((b) => b.textContent),
    k.querySelector("p")!.textContent,
  ]);

describe("stock overview", () => {
  it("sends the location id bare and shows the three sections with read-only cards", async () => {
    const { riwayat } = tampil(balasan(200, [IKHTISAR]));
    await waitFor(() => expect(bagian()).toEqual(["Penyedia", "Produk", "Bahan Baku"]));
    expect(jembatan.panggilanDari("api").map((a) => [a.alamat, a.muatan])).toEqual([[RUTE, "tu-1"]]);
    expect(kartuDi("Penyedia")).toEqual([["Surel: tani@contoh.id", "No. Telp: 08123", "Toko Tani"]]);
    expect(kartuDi("Produk")).toEqual([["Harga: Rp15.000", "Satuan: Jumlah (Pcs)", "Stok: 12", "Kopi Susu"]]);
    expect(kartuDi("Bahan Baku")).toEqual([
      ["Harga: Rp1.250,50", "Satuan: Berat (Kilogram)", "Stok: 2.5", "Gula"],
      ["Harga: Rp20.000", "Satuan: Volume (Liter)", "Stok: 1000", "Susu"],
    ]);
    for (const k of document.querySelectorAll("[data-kartu-stok]")) {
      expect(k.className).toContain("kartu-nonaktif");
      expect(k.closest("button")).toBeNull();
    }
    expect(document.querySelector('[data-bagian="Produk"] > .grid')!.className).toContain("grid-cols-5");
    fireEvent.click(screen.getByText(TOMBOL));
    await waitFor(() => expect(riwayat.get()).toBe("/manajemen/transaksi-stok/edit"));
  });

  it("an empty supplier list leaves out its section only", async () => {
    tampil(balasan(200, [{ ...IKHTISAR, penyedia: [] }]));
    await waitFor(() => expect(bagian()).toEqual(["Produk", "Bahan Baku"]));
    expect(screen.queryByText("Toko Tani")).toBeNull();
  });

  it.each<[string, unknown]>([
    ["an empty list", []],
    ["a record instead of a list", IKHTISAR],
  ])("%s shows no section, only the button", async (_n, body) => {
    tampil(balasan(200, body));
    expect(await screen.findByText(TOMBOL)).toBeTruthy();
    expect(bagian()).toEqual([]);
  });

  it("no content shows the still panel with its animation and texts, and no button", async () => {
    tampil(balasan(204));
    expect(await screen.findByText("Belum ada produk dan bahan baku yang tersedia")).toBeTruthy();
    expect(screen.getByText("Gunakan fitur ini untuk menambah, mengurangi, atau menyesuaikan stok sesuai kondisi aktual.")).toBeTruthy();
    expect(screen.getByText("Kamu bisa buat produk atau bahan baku terlebih dahulu")).toBeTruthy();
    expect(pemutarLottie.dibuat.map((p) => p.src)).toEqual(["/panduan/Discover.lottie"]);
    expect(screen.queryByText(TOMBOL)).toBeNull();
    expect(document.querySelector("button")).toBeNull();
  });

  it("the failure marker gives the error view without the button", async () => {
    tampil("G");
    expect(await screen.findByText(/^Galat di/)).toBeTruthy();
    expect(screen.queryByText(TOMBOL)).toBeNull();
  });
});
