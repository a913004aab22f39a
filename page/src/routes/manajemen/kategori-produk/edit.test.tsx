import { fireEvent, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import { itemDari, periksaGrupSub } from "../../../komponen/isian-sub";
import EditKategoriProduk from "./edit";

const tur = vi.hoisted(() => ({ kategori: 0, varian: 0 }));
vi.mock("../../../layanan/tur", () => ({
  kategoriDisimpan: () => (tur.kategori++, Promise.resolve(true)),
  varianDisimpan: () => (tur.varian++, Promise.resolve(true)),
}));

beforeEach(() => {
  window.scrollTo = () => {};
  tur.kategori = 0;
  tur.varian = 0;
});

const baris = (...nama: string[]) => itemDari(nama.map((n) => ({ ni: null, nama: n })));

describe("category checks, in order", () => {
  it.each<[string, string, string, ReturnType<typeof baris>, string | null]>([
    ["no account comes first", "", "", baris(""), "Sesi tidak valid"],
    ["an empty name before an empty sub-category", "akun", "", baris(""), "Nama kategori tidak boleh kosong"],
    ["no sub-categories is fine", "akun", "Minuman", [], null],
    ["one sub-category is enough", "akun", "Minuman", baris("Kopi"), null],
    ["an empty sub-category anywhere", "akun", "Minuman", baris("Kopi", "", "Teh"), "Nama sub kategori tidak boleh kosong"],
  ])("%s", (_n, akun, nama, items, pesan) => {
    expect(periksaGrupSub(akun, { nama, items }, "kategori")).toBe(pesan);
  });
});

const tampil = (alamat: string) => tampilRute("/manajemen/kategori-produk/edit", EditKategoriProduk, alamat).riwayat;

const ketik = (el: HTMLInputElement, v: string) => {
  el.value = v;
  fireEvent.input(el);
};

describe("category editor", () => {
  it("adds three sub-categories newest on top, uploads them in that order and tells the category step of the tour", async () => {
    const unggah: unknown[] = [];
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unggah-kategori-produk" ? (unggah.push(a.muatan), balasan(200, [{ ni: "k1" }])) : "G");
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const riwayat = tampil("/manajemen/kategori-produk/edit");
    screen.getByText("Tambah Kategori Produk");
    expect(document.querySelector("form")!.dataset.tur).toBe("form-edit-kategori-produk");
    ketik(document.querySelector<HTMLInputElement>("form input")!, "Makanan");
    fireEvent.click(screen.getByText("Tambah Sub Kategori Pertama"));
    for (const n of ["Ringan", "Berat", "Penutup"]) {
      if (n !== "Ringan") fireEvent.click(screen.getByText("Tambah Sub Kategori"));
      ketik(document.querySelector<HTMLInputElement>("[data-item-sub] input")!, n);
    }
    expect([...document.querySelectorAll("[data-nomor-item]")].map((s) => s.textContent)).toEqual(["#3", "#2", "#1"]);
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      {
        ni: "",
        "ni-tempat-usaha": "tu",
        nama: "Makanan",
        sub: [{ ni: null, nama: "Penutup" }, { ni: null, nama: "Berat" }, { ni: null, nama: "Ringan" }],
        dihapus: [],
      },
    ]);
    expect(tur).toEqual({ kategori: 1, varian: 0 });
  });

  it("a failed upload gives the server message and the tour is not told", async () => {
    jembatan.isiToko({ Ni: "akun" });
    const riwayat = tampil("/manajemen/kategori-produk/edit");
    ketik(document.querySelector<HTMLInputElement>("form input")!, "Minuman");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe("Kesalahan server, silakan coba beberapa saat lagi"));
    // No location stored: sent empty.
    expect(jembatan.panggilanDari("api")[0]!.muatan).toMatchObject({ "ni-tempat-usaha": "", nama: "Minuman", sub: [] });
    expect(tur.kategori).toBe(0);
    expect(riwayat.get()).toBe("/manajemen/kategori-produk/edit");
  });

  it("loading a stored category whose sub list is null shows the empty state under the Edit title", async () => {
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unduh-satu-kategori-produk" ? balasan(200, [{ ni: "k1", nama: "Minuman", sub: null }]) : "G");
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/kategori-produk/edit?ni=k1");
    await screen.findByText("Belum ada sub kategori");
    screen.getByText("Edit Kategori Produk");
    expect(document.querySelector<HTMLInputElement>("form input")!.value).toBe("Minuman");
  });
});
