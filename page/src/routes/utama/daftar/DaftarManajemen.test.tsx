import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { createSignal } from "solid-js";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import DaftarManajemen from "./DaftarManajemen";
import type { PosisiDaftar } from "./daftar-manajemen";

beforeEach(() => {
  window.scrollTo = () => {};
  // The product cards' pictures are not this test's concern.
  vi.stubGlobal("fetch", vi.fn(async () => new Response(new Uint8Array([1]), { status: 200 })));
});

interface Kasus {
  posisi: PosisiDaftar;
  rute: string;
  editor: string;
  /** One record as the backend sends it, with `ni` "r-1", shown as "Satu". */
  rekaman: Record<string, unknown>;
  cari: string;
  teksKosong: string;
  tombol: string;
  tur: string | null;
  judul: string;
  deskripsi: string;
}

const TAB: Kasus[] = [
  {
    posisi: "Produk|Kategori", rute: "/tendara/manajemen/unduh-kategori-produk", editor: "/manajemen/kategori-produk/edit",
    rekaman: { ni: "r-1", nama: "Satu", sub: [{ ni: "s-1", nama: "Dingin" }] }, cari: "Cari kategori produk...", teksKosong: "Kategori produk",
    tombol: "Tambah Kategori Produk", tur: "tambah-kategori-produk",
    judul: "Belum ada kategori produk yang tersedia",
    deskripsi: "Kelompokkan produk berdasarkan kategori agar lebih mudah dicari dan dikelola saat penjualan.",
  },
  {
    posisi: "Produk|Varian", rute: "/tendara/manajemen/unduh-varian", editor: "/manajemen/varian/edit",
    rekaman: { ni: "r-1", nama: "Satu", sub: [{ ni: "s-1", nama: "Besar" }] }, cari: "Cari varian produk...", teksKosong: "Varian",
    tombol: "Tambah Varian", tur: "tambah-varian",
    judul: "Belum ada varian produk yang tersedia",
    deskripsi: "Punya ukuran atau rasa berbeda? Tambahkan varian supaya produkmu lebih lengkap dan mudah dijual.",
  },
  {
    posisi: "Produk|Daftar Produk", rute: "/tendara/manajemen/unduh-produk", editor: "/manajemen/produk/edit",
    rekaman: { ni: "r-1", nama: "Satu", gambar: null }, cari: "Cari produk...", teksKosong: "Produk",
    tombol: "Tambah Produk", tur: "tambah-produk",
    judul: "Belum ada produk yang tersedia",
    deskripsi: "Mulai jualan dengan menambahkan produk pertamamu dan transaksi akan tercatat otomatis.",
  },
  {
    posisi: "Persediaan|Penyedia", rute: "/tendara/manajemen/unduh-penyedia", editor: "/manajemen/penyedia/edit",
    rekaman: { ni: "r-1", nama: "Satu" }, cari: "Cari penyedia...", teksKosong: "Penyedia",
    tombol: "Tambah Penyedia", tur: null,
    judul: "Belum ada penyedia yang tersedia",
    deskripsi: "Penyedia yang tercatat dengan baik membantu memastikan stok selalu tersedia dan bisnismu terus berjalan.",
  },
  {
    posisi: "Persediaan|Bahan Baku", rute: "/tendara/manajemen/unduh-bahan-baku", editor: "/manajemen/bahan-baku/edit",
    rekaman: { ni: "r-1", nama: "Satu", satuan: { Berat: "Gram" } }, cari: "Cari bahan baku...", teksKosong: "Bahan baku",
    tombol: "Tambah Bahan baku", tur: null,
    judul: "Belum ada bahan baku yang tersedia",
    deskripsi: "Tambah bahan baku untuk memantau persediaan dan mendukung proses produksi dengan lebih akurat.",
  },
  {
    posisi: "Pegawai|Daftar Pegawai", rute: "/tendara/manajemen/unduh-pegawai", editor: "/manajemen/pegawai/edit",
    rekaman: { ni: "r-1", "nama-pengguna": "Satu" }, cari: "Cari pegawai...", teksKosong: "Pegawai",
    tombol: "Tambah Pegawai", tur: null,
    judul: "Wah, belum ada pegawai nih!",
    deskripsi: "Kamu tidak perlu jalan sendiri. Tambahkan pegawai untuk membantumu mengelola usaha agar semakin berkembang.",
  },
];

/** The backend answers `rute` with `hasil` and everything else with the failure marker. */
function backend(rute: string, hasil: HasilApi | ((muatan: unknown) => HasilApi | Promise<HasilApi>)) {
  jembatan.api = (a: ArgumenApi) => (a.alamat === rute ? (typeof hasil === "function" ? hasil(a.muatan) : hasil) : "G");
}

function tampil(posisi: PosisiDaftar, ni: () => string = () => "tu-1") {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  const hasil = render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={() => <DaftarManajemen posisi={posisi} ni-tempat-usaha={ni()} />} />
      <Route path="*" component={() => <p>editor</p>} />
    </MemoryRouter>
  ));
  return { ...hasil, riwayat };
}

const panggilan = () => jembatan.panggilanDari("api").map((a) => ({ alamat: a.alamat, muatan: a.muatan }));
const tombolTambah = (teks: string) => screen.getByText(teks).closest("button")!;
/** Names of the cards on show, leaving ones (pinned while they play their exit) left out. */
const kartuTampil = () =>
  [...document.querySelectorAll<HTMLElement>("[data-kunci]")].filter((el) => el.style.position !== "absolute").map((el) => el.dataset.kunci!.split("|")[1]);
const nomorTampil = () => [...document.querySelectorAll<HTMLElement>("[data-nomor]")].map((k) => `${k.dataset.nomor} ${k.textContent}`);

describe.each(TAB)("the $posisi tab", (k) => {
  it("sends the location id bare, lists the reply, and opens a record's editor with ?ni=", async () => {
    backend(k.rute, balasan(200, [k.rekaman]));
    const { riwayat } = tampil(k.posisi);
    const kartu = await screen.findByText("Satu");
    expect(panggilan()).toEqual([{ alamat: k.rute, muatan: "tu-1" }]);
    const tambah = tombolTambah(k.tombol);
    expect(tambah.className).toContain("tombol-terang-biru");
    expect(tambah.getAttribute("data-tur")).toBe(k.tur);
    fireEvent.click(kartu);
    await waitFor(() => expect(riwayat.get()).toBe(`${k.editor}?ni=r-1`));
  });

  it("the add button opens the editor bare", async () => {
    backend(k.rute, balasan(200, [k.rekaman]));
    const { riwayat } = tampil(k.posisi);
    await screen.findByText("Satu");
    fireEvent.click(tombolTambah(k.tombol));
    await waitFor(() => expect(riwayat.get()).toBe(k.editor));
  });

  it("no content gives the empty state, which opens the editor bare", async () => {
    backend(k.rute, balasan(204));
    const { riwayat } = tampil(k.posisi);
    const judul = await screen.findByText(k.judul);
    expect(screen.getByText(k.deskripsi)).toBeTruthy();
    expect(screen.queryByText(k.tombol)).toBeNull();
    fireEvent.click(judul.closest("[data-tur=kosong-dan-tambah]")!);
    await waitFor(() => expect(riwayat.get()).toBe(k.editor));
  });

  it("an empty list gives the no-match line and the add button", async () => {
    backend(k.rute, balasan(200, []));
    tampil(k.posisi);
    await waitFor(() => expect(document.querySelector("[data-tidak-ditemukan]")?.textContent).toBe(`${k.teksKosong} "" tidak ditemukan`));
    expect(tombolTambah(k.tombol)).toBeTruthy();
    expect(screen.queryByText(k.judul)).toBeNull();
  });

  it("the failure marker gives the error view", async () => {
    backend(k.rute, "G");
    tampil(k.posisi);
    expect(await screen.findByText(/^Galat di/)).toBeTruthy();
    expect(screen.queryByText(k.tombol)).toBeNull();
  });

  it("searches with its own placeholder and names its records in the no-match line", async () => {
    const lima = ["Satu", "Dua", "Tiga", "Empat", "Lima"].map((nama, i) =>
      k.posisi === "Pegawai|Daftar Pegawai" ? { ni: `r-${i}`, "nama-pengguna": nama } : { ...k.rekaman, ni: `r-${i}`, nama },
    );
    backend(k.rute, balasan(200, lima));
    tampil(k.posisi);
    const cari = await screen.findByPlaceholderText(k.cari);
    fireEvent.input(cari, { target: { value: "zzz" } });
    await waitFor(() => expect(document.querySelector("[data-tidak-ditemukan]")?.textContent).toBe(`${k.teksKosong} "zzz" tidak ditemukan`));
  });
});

describe("numbered cards", () => {
  it("a category keeps its number and sub rows while a search hides the ones before it", async () => {
    backend(
      "/tendara/manajemen/unduh-kategori-produk",
      balasan(200, [
        { ni: "e", nama: "Es", sub: [] },
        { ni: "c", nama: "Coklat", sub: [{ ni: "c1", nama: "Susu" }, { ni: "c2", nama: "Hitam" }] },
        { ni: "a", nama: "Apel", sub: [] },
        { ni: "d", nama: "Dawet", sub: [] },
        { ni: "b", nama: "Bakso", sub: [] },
      ]),
    );
    const { riwayat } = tampil("Produk|Kategori");
    fireEvent.input(await screen.findByPlaceholderText("Cari kategori produk..."), { target: { value: "coklat" } });
    await waitFor(() => expect(kartuTampil()).toEqual(["Coklat"]));
    const kartu = screen.getByText("Coklat").closest<HTMLElement>("[data-nomor]")!;
    expect(kartu.dataset.nomor).toBe("3");
    expect([...kartu.querySelectorAll("[data-sub]")].map((s) => s.textContent)).toEqual(["3.1Susu", "3.2Hitam"]);
    fireEvent.click(kartu);
    await waitFor(() => expect(riwayat.get()).toBe("/manajemen/kategori-produk/edit?ni=c"));
  });

  it("employees are numbered, sorted and searched by their user names", async () => {
    backend(
      "/tendara/manajemen/unduh-pegawai",
      balasan(200, ["Rina", "Budi", "Tono", "Ayu", "Sari"].map((n) => ({ ni: `p-${n}`, "nama-pengguna": n }))),
    );
    tampil("Pegawai|Daftar Pegawai");
    await screen.findByText("Ayu");
    expect(nomorTampil()).toEqual(["1 1Ayu", "2 2Budi", "3 3Rina", "4 4Sari", "5 5Tono"]);
    fireEvent.input(screen.getByPlaceholderText("Cari pegawai..."), { target: { value: " AR " } });
    await waitFor(() => expect(kartuTampil()).toEqual(["Sari"]));
    expect(screen.getByText("Sari").closest<HTMLElement>("[data-nomor]")!.dataset.nomor).toBe("4");
  });
});

describe("downloads", () => {
  it("downloads again when the location id changes and drops the reply for the old one", async () => {
    const [ni, setNi] = createSignal("tu-1");
    let lepasLama: (r: HasilApi) => void = () => {};
    backend("/tendara/manajemen/unduh-penyedia", (muatan) =>
      muatan === "tu-1" ? new Promise<HasilApi>((r) => (lepasLama = r)) : balasan(200, [{ ni: "s-2", nama: "Baru" }]),
    );
    tampil("Persediaan|Penyedia", ni);
    await waitFor(() => expect(panggilan()).toHaveLength(1));
    setNi("tu-2");
    expect(await screen.findByText("Baru")).toBeTruthy();
    lepasLama(balasan(200, [{ ni: "s-1", nama: "Lama" }]));
    await selesaikan();
    expect(screen.queryByText("Lama")).toBeNull();
    expect(panggilan().map((p) => p.muatan)).toEqual(["tu-1", "tu-2"]);
  });
});
