import { fireEvent, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi, PilihanSatuan } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import { angkaDariTeks, teksAngka } from "../../../komponen/isian-angka";
import EditBahanBaku from "./edit";
import { FORM_KOSONG, muatanUnggah, periksaForm } from "./edit.data";

beforeEach(() => {
  window.scrollTo = () => {};
});

const SAH: { nama: string; harga: number; satuan: PilihanSatuan; stok: number } = { nama: "Gula", harga: 1, satuan: { Berat: "Gram" }, stok: 0 };

describe("raw material checks, in order", () => {
  it.each<[string, string, typeof SAH, string | null]>([
    ["no account comes first", "", { nama: "", harga: 0, satuan: {}, stok: -1 }, "Sesi tidak valid"],
    ["a 2-character name before a missing price", "akun", { nama: "Ab", harga: 0, satuan: {}, stok: -1 }, "Nama tidak boleh kurang dari 3 karakter"],
    ["no price before no unit", "akun", { ...SAH, harga: 0, satuan: {} }, "Harga tidak boleh kosong"],
    ["a negative price", "akun", { ...SAH, harga: -5 }, "Harga tidak boleh kosong"],
    ["no unit before a negative stock", "akun", { ...SAH, satuan: {}, stok: -1 }, "Satuan tidak boleh kosong"],
    ["a kind without a unit name", "akun", { ...SAH, satuan: { Berat: "" } }, "Satuan tidak boleh kosong"],
    ["a negative stock", "akun", { ...SAH, stok: -1 }, "Stok tidak boleh kurang dari 0"],
    ["stock 0 saves", "akun", SAH, null],
  ])("%s", (_n, akun, form, pesan) => {
    expect(periksaForm(akun, form)).toBe(pesan);
  });

  it.each<[string, number]>([
    ["12", 12],
    ["12abc", 12],
    ["abc", 0],
    ["", 0],
  ])("number field text %j reads %d", (teks, n) => {
    expect(angkaDariTeks(teks)).toBe(n);
  });

  it("a number field shows nothing while 0 or less", () => {
    expect([teksAngka(0), teksAngka(-3), teksAngka(7)]).toEqual(["", "", "7"]);
  });

  it("no status goes as None, a chosen one unchanged", () => {
    expect(muatanUnggah("", "tu", { ...FORM_KOSONG, ...SAH }).tipe).toBe("None");
    expect(muatanUnggah("", "tu", { ...FORM_KOSONG, ...SAH, tipe: "Aktif" }).tipe).toBe("Aktif");
  });
});

const STORED = {
  ni: "b1", "ni-tempat-usaha": "tu", "relasi-penyedia": ["p2"], sku: null, nama: "Kopi bubuk", deskripsi: null, harga: 15000,
  satuan: { Berat: "Kilogram" }, stok: 4, "stok-minimum": 1, lokasi: null, "kode-batang": "899", "kode-cepat-tanggap": null, tipe: "Aktif",
};

function backend(unggah: unknown[], penyedia: HasilApi = balasan(200, [{ ni: "p1", nama: "Toko A" }, { ni: "p2", nama: "Toko B" }])) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/modul/tendara/unduh-status-umum":
        return balasan(200, ["Aktif", "Nonaktif"]);
      case "/modul/tendara/unduh-satuan":
        return balasan(200, [{ Jumlah: "" }, { Berat: "" }]);
      case "/modul/tendara/unduh-satuan-jumlah":
        return balasan(200, ["Pcs"]);
      case "/modul/tendara/unduh-satuan-berat":
        return balasan(200, ["Gram", "Kilogram"]);
      case "/tendara/manajemen/unduh-penyedia":
        return penyedia;
      case "/tendara/manajemen/unduh-satu-bahan-baku":
        return balasan(200, [STORED]);
      case "/tendara/manajemen/unggah-bahan-baku":
        unggah.push(a.muatan);
        return balasan(200, [{ ni: "b1" }]);
      default:
        return "G";
    }
  };
}

const tampil = (alamat: string) => tampilRute("/manajemen/bahan-baku/edit", EditBahanBaku, alamat).riwayat;

const kolom = (label: string) => {
  const l = [...document.querySelectorAll("form label")].find((x) => x.textContent!.replace(" *", "*").trim() === label)!;
  return document.getElementById(l.getAttribute("for")!) as HTMLInputElement;
};
const ketik = (label: string, v: string) => {
  const k = kolom(label);
  k.value = v;
  fireEvent.input(k);
};
const pilih = (teksPertama: string, nilai: string) => {
  const s = [...document.querySelectorAll("select")].find((el) => el.options[0]?.textContent === teksPertama)!;
  s.value = nilai;
  fireEvent.change(s);
};

describe("raw material editor", () => {
  it("a new raw material: fields, unit, suppliers from the window; uploaded with None for no status", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const riwayat = tampil("/manajemen/bahan-baku/edit");
    screen.getByText("Tambah Bahan Baku");
    await waitFor(() => expect(document.querySelectorAll("select")).toHaveLength(2));
    ketik("SKU", "GL-1");
    ketik("Nama*", "Gula pasir");
    ketik("Harga*", "12500");
    ketik("Stok", "7");
    ketik("Lokasi (Rak A lantai 2, Kotak kayu di pojok, dll)", "Rak A");
    ketik("Kode cepat tanggap (QR Code)", "QR-9");
    pilih("Pilih satuan *", "Gram");
    fireEvent.click(screen.getByText("Penyedia"));
    await screen.findByText("Pilih Penyedia");
    fireEvent.click(screen.getByText("Toko B"));
    fireEvent.click(screen.getByText("Lanjutkan"));
    await waitFor(() => expect(document.querySelector("[data-jumlah-penyedia]")!.textContent).toBe("1"));
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      {
        ni: "", "ni-tempat-usaha": "tu", "relasi-penyedia": ["p2"], sku: "GL-1", nama: "Gula pasir", deskripsi: "", harga: 12500,
        satuan: { Berat: "Gram" }, stok: 7, "stok-minimum": 0, lokasi: "Rak A", "kode-batang": "", "kode-cepat-tanggap": "QR-9", tipe: "None",
      },
    ]);
    expect(jembatan.panggilanDari("api").find((a) => a.alamat === "/tendara/manajemen/unduh-penyedia")!.muatan).toBe("tu");
  });

  it("loads a stored raw material with null texts as empty ones and sends it back under its id", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/bahan-baku/edit?ni=b1");
    await screen.findByText("Edit Bahan Baku");
    await waitFor(() => expect(kolom("Nama*").value).toBe("Kopi bubuk"));
    expect([kolom("SKU").value, kolom("Harga*").value, kolom("Kode batang (Bar Code)").value]).toEqual(["", "15000", "899"]);
    await waitFor(() => expect(document.querySelectorAll("select")).toHaveLength(2));
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect(unggah[0]).toEqual({
      ni: "b1", "ni-tempat-usaha": "tu", "relasi-penyedia": ["p2"], sku: "", nama: "Kopi bubuk", deskripsi: "", harga: 15000,
      satuan: { Berat: "Kilogram" }, stok: 4, "stok-minimum": 1, lokasi: "", "kode-batang": "899", "kode-cepat-tanggap": "", tipe: "Aktif",
    });
  });

  it.each<[string, string | null, HasilApi, number | null, string]>([
    ["a stock left alone sends the stock as it is at saving (a sale came in meanwhile)", null, balasan(200, [{ ...STORED, stok: 1 }]), 1, ""],
    ["a stock typed is sent as typed", "9", balasan(200, [{ ...STORED, stok: 1 }]), 9, ""],
    ["a stock that cannot be read again stops the save", null, "G", null, "Kesalahan server, silakan coba beberapa saat lagi"],
  ])("%s", async (_n, ketikStok, kedua, stok, pesan) => {
    const unggah: unknown[] = [];
    backend(unggah);
    const asli = jembatan.api;
    let unduhSatu = 0;
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unduh-satu-bahan-baku" && unduhSatu++ > 0 ? kedua : asli(a));
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/bahan-baku/edit?ni=b1");
    await waitFor(() => expect(kolom("Stok").value).toBe("4"));
    if (ketikStok !== null) ketik("Stok", ketikStok);
    await waitFor(() => expect(document.querySelectorAll("select")).toHaveLength(2));
    fireEvent.submit(document.querySelector("form")!);
    if (stok === null) {
      await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe(pesan));
      expect(unggah).toEqual([]);
      expect(kolom("Stok").value).toBe("4");
    } else {
      await waitFor(() => expect(unggah).toHaveLength(1));
      expect(unggah[0]).toMatchObject({ ni: "b1", nama: "Kopi bubuk", stok });
    }
  });

  it("choosing the unit placeholder again after a unit leaves no unit", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/bahan-baku/edit");
    await waitFor(() => expect(document.querySelectorAll("select")).toHaveLength(2));
    ketik("Nama*", "Gula pasir");
    ketik("Harga*", "12500");
    pilih("Pilih satuan *", "Gram");
    pilih("Pilih satuan *", "");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe("Satuan tidak boleh kosong"));
    expect(unggah).toEqual([]);
  });

  it.each<[string, HasilApi]>([
    ["no content", balasan(204)],
    ["a failed download", "G"],
  ])("Penyedia with %s says there are none", async (_n, penyedia) => {
    backend([], penyedia);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/bahan-baku/edit");
    fireEvent.click(screen.getByText("Penyedia"));
    await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe("Tidak ada penyedia yang tersedia"));
    expect(screen.queryByText("Pilih Penyedia")).toBeNull();
  });

  it("Penyedia with an empty list opens the window with nothing to choose", async () => {
    backend([], balasan(200, []));
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/bahan-baku/edit");
    fireEvent.click(screen.getByText("Penyedia"));
    await screen.findByText("Pilih Penyedia");
    expect(document.querySelector('[data-kolom="pilihan"]')!.children).toHaveLength(0);
  });
});
