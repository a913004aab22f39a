import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { KONFIGURASI_PALSU } from "../../../../uji/jembatan-palsu";
import { jembatan } from "../../../../uji/siapkan";
import { mulaiTur } from "../../../layanan/tur";
import TampilanInformasi from "./TampilanInformasi";
import { barisInformasi, hostDanJalur, namaHost, teksKaki } from "./informasi";

vi.mock("../../../layanan/tur", async (asli) => ({ ...(await asli<typeof import("../../../layanan/tur")>()), mulaiTur: vi.fn(async () => {}) }));

const baris = () => [...document.querySelectorAll<HTMLElement>("[data-baris]")];
const judulBaris = () => baris().map((b) => b.querySelector("[data-judul-baris]")?.textContent);
const chip = (id: string) => document.querySelector(`[data-baris="${id}"] [data-chip]`)?.textContent;

beforeEach(() => {
  jembatan.atur("opener.open_url", () => null);
  vi.mocked(mulaiTur).mockClear();
});

describe("addresses as chips", () => {
  it.each<[string, string, string]>([
    ["https://vormel.example", "vormel.example", "vormel.example"],
    ["https://vormel.example/", "vormel.example", "vormel.example"],
    ["https://vormel.example/produk/tendara", "vormel.example", "vormel.example/produk/tendara"],
    ["https://vormel.example/produk/tendara/", "vormel.example", "vormel.example/produk/tendara"],
    ["http://localhost:8547/produk/tendara", "localhost:8547", "localhost:8547/produk/tendara"],
    ["bukan alamat", "bukan alamat", "bukan alamat"],
  ])("%s → %s, %s", (alamat, host, hostJalur) => {
    expect(namaHost(alamat)).toBe(host);
    expect(hostDanJalur(alamat)).toBe(hostJalur);
  });

  it("rows lead where the deployment says; the mailbox through a mail link", () => {
    const k = { situsWeb: "https://vormel.example", halamanProduk: "https://vormel.example/produk/tendara", surelDukungan: "bantuan@vormel.example" };
    expect(barisInformasi(k, false).map((b) => [b.chip, b.aksi])).toEqual([
      ["vormel.example", { jenis: "buka", alamat: "https://vormel.example" }],
      ["vormel.example/produk/tendara", { jenis: "buka", alamat: "https://vormel.example/produk/tendara" }],
      ["bantuan@vormel.example", { jenis: "buka", alamat: "mailto:bantuan@vormel.example" }],
    ]);
    expect(barisInformasi(k, true).at(-1)).toMatchObject({ judul: "Tur Fitur Kasir", chip: "Mulai Tur", aksi: { jenis: "tur" } });
    expect(barisInformasi(null, true).map((b) => b.id)).toEqual(["tur"]);
  });

  it.each<[string, string]>([
    ["2025-06-01T10:00:00", "©2025 VORMEL"],
    ["2031-12-31T23:59:00", "©2031 VORMEL"],
  ])("the footer of %s reads %s", (waktu, teks) => {
    expect(teksKaki(new Date(waktu))).toBe(teks);
  });
});

describe("information view", () => {
  it("a cashier sees the product and three rows", async () => {
    jembatan.isiToko({ TipePengguna: "Kasir" });
    render(() => <TampilanInformasi />);
    await waitFor(() => expect(judulBaris()).toEqual(["Website VORMEL", "Website Tendara", "Pusat Layanan"]));
    expect(screen.getByAltText("Tendara Logo").getAttribute("src")).toBe("/teks-logo-tendara.png");
    expect(screen.getByRole("heading", { name: "Tendara" })).toBeTruthy();
    await waitFor(() => expect(document.querySelector("[data-versi]")?.textContent).toBe("v0.6.1"));
    expect(screen.getByText("Point of Sales").tagName).toBe("EM");
    expect(screen.getByText("Point of Sales").parentElement!.textContent).toBe(
      "Aplikasi sistem Point of Sales untuk mempermudah proses transaksi penjualan dan manajemen stok toko.",
    );
    expect(screen.getByText("Pusat Bantuan & Layanan")).toBeTruthy();
    expect(screen.getByText("Tautan resmi dan kontak bantuan operasional VORMEL")).toBeTruthy();
    expect(chip("situs")).toBe("backend.test");
    expect(chip("produk")).toBe("backend.test/produk/tendara");
    expect(chip("layanan")).toBe(KONFIGURASI_PALSU.surelDukungan);
    expect(document.querySelector('[data-baris="tur"]')).toBeNull();
  });

  it("the rows open the website, the product page and a mail to support", async () => {
    jembatan.isiToko({ TipePengguna: "Kasir" });
    render(() => <TampilanInformasi />);
    await waitFor(() => expect(baris()).toHaveLength(3));
    for (const b of baris()) fireEvent.click(b);
    await waitFor(() =>
      expect(jembatan.panggilanDari("opener.open_url")).toEqual([
        { url: KONFIGURASI_PALSU.situsWeb },
        { url: KONFIGURASI_PALSU.halamanProduk },
        { url: "mailto:" + KONFIGURASI_PALSU.surelDukungan },
      ]),
    );
  });

  it("an administrator gets a fourth row that starts the tour", async () => {
    jembatan.isiToko({ TipePengguna: "Admin" });
    render(() => <TampilanInformasi />);
    await waitFor(() => expect(judulBaris()).toEqual(["Website VORMEL", "Website Tendara", "Pusat Layanan", "Tur Fitur Kasir"]));
    expect(chip("tur")).toBe("Mulai Tur");
    expect(screen.getByText("Mulai panduan interaktif buat produk, kategori produk, dan varian")).toBeTruthy();
    fireEvent.click(document.querySelector('[data-baris="tur"]')!);
    expect(mulaiTur).toHaveBeenCalledTimes(1);
    expect(jembatan.panggilanDari("opener.open_url")).toEqual([]);
  });

  it("the footer takes its year from the device clock", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    try {
      vi.setSystemTime(new Date("2031-03-04T08:00:00"));
      jembatan.isiToko({ TipePengguna: "Kasir" });
      render(() => <TampilanInformasi />);
      expect(document.querySelector("[data-kaki]")?.textContent).toBe("©2031 VORMEL");
    } finally {
      vi.useRealTimers();
    }
  });
});
