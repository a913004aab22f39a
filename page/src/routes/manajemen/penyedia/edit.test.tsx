import { fireEvent, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import EditPenyedia from "./edit";
import { periksaForm } from "./edit.data";

beforeEach(() => {
  window.scrollTo = () => {};
});

describe("supplier checks, in order", () => {
  it.each<[string, string, string, string | null]>([
    ["no account comes first", "", "", "Sesi tidak valid"],
    ["an empty name", "akun", "", "Nama tidak boleh kosong"],
    ["a one-character name saves", "akun", "A", null],
  ])("%s", (_n, akun, nama, pesan) => {
    expect(periksaForm(akun, { nama })).toBe(pesan);
  });
});

function backend(unggah: unknown[], status: HasilApi = balasan(200, ["Aktif"])) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/modul/tendara/unduh-status-umum":
        return status;
      case "/tendara/manajemen/unduh-satu-penyedia":
        return balasan(200, [
          { ni: "p1", "ni-tempat-usaha": "tu", nama: "Toko Lama", deskripsi: null, "alamat-surel": null, "nomor-telepon": "0812", "detail-alamat": null, tipe: "" },
        ]);
      case "/tendara/manajemen/unggah-penyedia":
        unggah.push(a.muatan);
        return balasan(200, [{ ni: "p1" }]);
      default:
        return "G";
    }
  };
}

const tampil = (alamat: string) => tampilRute("/manajemen/penyedia/edit", EditPenyedia, alamat).riwayat;

const kolom = (label: string) => {
  const l = [...document.querySelectorAll("form label")].find((x) => x.textContent!.replace(" *", "*").trim() === label)!;
  return document.getElementById(l.getAttribute("for")!) as HTMLInputElement | HTMLTextAreaElement;
};
const ketik = (label: string, v: string) => {
  const k = kolom(label);
  k.value = v;
  fireEvent.input(k);
};

describe("supplier editor", () => {
  it("a supplier with a name and an e-mail without an at sign saves with an empty status, even when the statuses failed", async () => {
    const unggah: unknown[] = [];
    backend(unggah, "G");
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const riwayat = tampil("/manajemen/penyedia/edit");
    screen.getByText("Tambah Penyedia");
    await screen.findByText(/Galat di/);
    ketik("Nama*", "B");
    ketik("Alamat surel", "bukan-surel");
    ketik("Detail alamat", "Jl. Mawar 1\nBandung");
    expect(kolom("Detail alamat").tagName).toBe("TEXTAREA");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      { ni: "", "ni-tempat-usaha": "tu", nama: "B", deskripsi: "", "alamat-surel": "bukan-surel", "nomor-telepon": "", "detail-alamat": "Jl. Mawar 1\nBandung", tipe: "" },
    ]);
  });

  it("an existing supplier keeps the Tambah title, loads nulls as empty texts and sends the status unchanged", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/penyedia/edit?ni=p1");
    await waitFor(() => expect(kolom("Nama*").value).toBe("Toko Lama"));
    screen.getByText("Tambah Penyedia");
    expect([kolom("Deskripsi").value, kolom("Nomor telepon").value, kolom("Detail alamat").value]).toEqual(["", "0812", ""]);
    await waitFor(() => expect(document.querySelector("select")?.options).toHaveLength(2));
    const s = document.querySelector("select")!;
    s.value = "Aktif";
    fireEvent.change(s);
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect(unggah[0]).toEqual({ ni: "p1", "ni-tempat-usaha": "tu", nama: "Toko Lama", deskripsi: "", "alamat-surel": "", "nomor-telepon": "0812", "detail-alamat": "", tipe: "Aktif" });
  });
});
