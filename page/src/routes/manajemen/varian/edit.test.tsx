import { fireEvent, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import { itemDari, periksaGrupSub } from "../../../komponen/isian-sub";
import EditVarian from "./edit";

const tur = vi.hoisted(() => ({ selesai: Promise.resolve(false) as Promise<boolean>, dipanggil: 0 }));
vi.mock("../../../layanan/tur", () => ({
  kategoriDisimpan: () => Promise.resolve(false),
  varianDisimpan: () => {
    tur.dipanggil++;
    return tur.selesai;
  },
}));

beforeEach(() => {
  window.scrollTo = () => {};
  tur.selesai = Promise.resolve(false);
  tur.dipanggil = 0;
});

const baris = (...nama: string[]) => itemDari(nama.map((n) => ({ ni: null, nama: n })));

describe("variant checks, in order", () => {
  it.each<[string, string, string, ReturnType<typeof baris>, string | null]>([
    ["no account comes first", "", "", [], "Sesi tidak valid"],
    ["an empty name before too few options", "akun", "", [], "Nama varian tidak boleh kosong"],
    ["both names empty: the record's name first", "akun", "", baris("", ""), "Nama varian tidak boleh kosong"],
    ["one option", "akun", "Ukuran", baris("S"), "Jumlah pilihan varian tidak boleh kurang dari 2"],
    ["too few options before an empty option name", "akun", "Ukuran", baris(""), "Jumlah pilihan varian tidak boleh kurang dari 2"],
    ["an emptied option", "akun", "Ukuran", baris("S", ""), "Nama sub varian tidak boleh kosong"],
    ["two options save", "akun", "Ukuran", baris("S", "M"), null],
    ["names of spaces are accepted", "akun", " ", baris(" ", " "), null],
  ])("%s", (_n, akun, nama, items, pesan) => {
    expect(periksaGrupSub(akun, { nama, items }, "varian")).toBe(pesan);
  });
});

function backend(unggah: unknown[], jawab: HasilApi = balasan(200, [{ ni: "v1" }])) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/manajemen/unduh-satu-varian":
        return balasan(200, [{ ni: "v1", nama: "Ukuran", sub: [{ ni: "s", nama: "S" }, { ni: "m", nama: "M" }, { ni: "l", nama: "L" }] }]);
      case "/tendara/manajemen/unggah-varian":
        unggah.push(a.muatan);
        return jawab;
      default:
        return "G";
    }
  };
}

const tampil = (alamat: string) => tampilRute("/manajemen/varian/edit", EditVarian, alamat);

const kolomSub = () => [...document.querySelectorAll<HTMLInputElement>("[data-item-sub] input")];
const hapus = (i: number) => fireEvent.click(document.querySelectorAll("[data-item-sub]")[i]!.querySelector('button[title="Hapus item"]')!);
const ketik = (el: HTMLInputElement, v: string) => {
  el.value = v;
  fireEvent.input(el);
};
const notifikasi = () => document.getElementById("notifikasi")!.textContent;

describe("variant editor", () => {
  it("loads S, M, L; removing M and adding XL uploads XL, S, L and M's id, tells the tour and goes back", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    let lepas!: (v: boolean) => void;
    tur.selesai = new Promise((r) => (lepas = r));
    const { riwayat } = tampil("/manajemen/varian/edit?ni=v1");
    await screen.findByText("Edit Varian");
    await waitFor(() => expect(kolomSub().map((k) => k.value)).toEqual(["S", "M", "L"]));
    expect(document.querySelector<HTMLInputElement>("[data-tur=form-edit-varian] > section input")!.value).toBe("Ukuran");
    expect([...document.querySelectorAll("[data-nomor-item]")].map((s) => s.textContent)).toEqual(["#3", "#2", "#1"]);
    hapus(1);
    fireEvent.click(screen.getByText("Tambah Pilihan Varian"));
    ketik(kolomSub()[0]!, "XL");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(tur.dipanggil).toBe(1));
    // Going back waits for the tour.
    await selesaikan();
    expect(riwayat.get()).toBe("/manajemen/varian/edit?ni=v1");
    lepas(false);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      {
        ni: "v1",
        "ni-tempat-usaha": "tu",
        nama: "Ukuran",
        sub: [{ ni: null, nama: "XL" }, { ni: "s", nama: "S" }, { ni: "l", nama: "L" }],
        dihapus: ["m"],
      },
    ]);
    expect(jembatan.panggilanDari("api")[0]).toMatchObject({ alamat: "/tendara/manajemen/unduh-satu-varian", muatan: { ni: "v1", "ni-tempat-usaha": "tu" } });
  });

  it("a refused upload shows the server's text and keeps the form, removals included", async () => {
    const unggah: unknown[] = [];
    backend(unggah, balasan(422, "Varian dipakai produk"));
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const { riwayat } = tampil("/manajemen/varian/edit?ni=v1");
    await waitFor(() => expect(kolomSub()).toHaveLength(3));
    hapus(0);
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Varian dipakai produk"));
    expect(tur.dipanggil).toBe(0);
    expect(riwayat.get()).toBe("/manajemen/varian/edit?ni=v1");
    await screen.findByText("Simpan", { selector: "button" });
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(2));
    expect(unggah[1]).toMatchObject({ sub: [{ ni: "m", nama: "M" }, { ni: "l", nama: "L" }], dihapus: ["s"] });
  });

  it("a new variant: one option is refused before any upload, two save under an empty id", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const { riwayat } = tampil("/manajemen/varian/edit");
    screen.getByText("Tambah Varian");
    ketik(document.querySelector<HTMLInputElement>("form input")!, "Suhu");
    fireEvent.click(screen.getByText("Tambah Pilihan Varian Pertama"));
    ketik(kolomSub()[0]!, "Dingin");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Jumlah pilihan varian tidak boleh kurang dari 2"));
    await screen.findByText("Simpan", { selector: "button" });
    fireEvent.click(screen.getByText("Tambah Pilihan Varian"));
    ketik(kolomSub()[0]!, "Panas");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      { ni: "", "ni-tempat-usaha": "tu", nama: "Suhu", sub: [{ ni: null, nama: "Panas" }, { ni: null, nama: "Dingin" }], dihapus: [] },
    ]);
    expect(jembatan.panggilanDari("api").map((a) => a.alamat)).toEqual(["/tendara/manajemen/unggah-varian"]);
  });
});
