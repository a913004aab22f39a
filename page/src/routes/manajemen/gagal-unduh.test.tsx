// Every editor opened on an existing record: a download that failed must not open a form whose
// "Simpan" would write blanks over the record; only "not there" opens the empty form.
import { screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import type { Component } from "solid-js";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../../uji/bantu";
import { jembatan } from "../../../uji/siapkan";
import { tampilRute } from "../../../uji/rute";
import EditAdmin from "./admin/edit";
import EditBahanBaku from "./bahan-baku/edit";
import EditKategoriProduk from "./kategori-produk/edit";
import EditPegawai from "./pegawai/edit";
import EditPenyedia from "./penyedia/edit";
import EditProduk from "./produk/edit";
import EditTempatUsaha from "./tempat-usaha/edit";
import EditVarian from "./varian/edit";

beforeEach(() => {
  window.scrollTo = () => {};
});

/** Answers the lists the editors offer; the one-record download answers `satu`. */
function backend(unduhSatu: string, satu: HasilApi) {
  jembatan.api = (a: ArgumenApi) => {
    if (a.alamat === unduhSatu) return satu;
    if (a.alamat === "/modul/tendara/unduh-status-umum") return balasan(200, ["Aktif"]);
    if (a.alamat === "/modul/tendara/unduh-satuan") return balasan(200, [{ Jumlah: "" }]);
    if (a.alamat.startsWith("/modul/tendara/unduh-satuan-")) return balasan(200, ["Pcs"]);
    if (a.alamat === "/tendara/manajemen/unduh-wilayah") return balasan(200, [{ ni: "p1", nama: "Bali" }]);
    if (a.alamat === "/tendara/manajemen/unduh-penyedia") return balasan(200, []);
    if (a.alamat === "/modul/tendara/unduh-tipe-pengguna") return balasan(200, ["Kasir"]);
    return "G";
  };
}

const tampil = (jalur: string, komponen: Component, alamat: string) => void tampilRute(jalur, komponen, alamat);

const EDITOR: [string, string, Component, string][] = [
  ["category", "/manajemen/kategori-produk/edit", EditKategoriProduk, "/tendara/manajemen/unduh-satu-kategori-produk"],
  ["variant", "/manajemen/varian/edit", EditVarian, "/tendara/manajemen/unduh-satu-varian"],
  ["raw material", "/manajemen/bahan-baku/edit", EditBahanBaku, "/tendara/manajemen/unduh-satu-bahan-baku"],
  ["supplier", "/manajemen/penyedia/edit", EditPenyedia, "/tendara/manajemen/unduh-satu-penyedia"],
  ["product", "/manajemen/produk/edit", EditProduk, "/tendara/manajemen/unduh-satu-produk"],
  ["employee", "/manajemen/pegawai/edit", EditPegawai, "/tendara/manajemen/unduh-satu-pegawai"],
  ["location", "/manajemen/tempat-usaha/edit", EditTempatUsaha, "/tendara/manajemen/unduh-satu-tempat-usaha"],
];

const KASUS: [string, HasilApi, boolean][] = [
  ["the failure marker", "G", false],
  ["a 422 text", balasan(422, "Data tidak ditemukan"), false],
  ["no content", balasan(204), true],
];

describe("an editor opened on a record it could not download", () => {
  describe.each(EDITOR)("%s editor", (_n, jalur, komponen, unduhSatu) => {
    it.each(KASUS)("%s", async (_k, satu, bentuk) => {
      jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
      backend(unduhSatu, satu);
      tampil(jalur, komponen, `${jalur}?ni=r1`);
      await waitFor(() => expect(jembatan.panggilanDari("api").some((a) => a.alamat === unduhSatu)).toBe(true));
      if (bentuk) {
        await screen.findByText("Simpan", { selector: "button" });
        const kolom = [...document.querySelectorAll<HTMLInputElement>("form input:not([type=file])")];
        expect(kolom.length).toBeGreaterThan(0);
        expect(kolom.every((k) => k.value === "")).toBe(true);
      } else {
        await screen.findByText(/Galat di/);
        await selesaikan();
        expect(document.querySelector("form")).toBeNull();
        expect(screen.queryByText("Simpan")).toBeNull();
      }
      expect(jembatan.panggilanDari("api").filter((a) => String(a.alamat).includes("unggah"))).toEqual([]);
    });
  });

  it("the admin editor never downloads a record: it only ever creates, so it has nothing to overwrite", async () => {
    jembatan.isiToko({ Ni: "akun" });
    tampil("/manajemen/admin/edit", EditAdmin, "/manajemen/admin/edit?ni=r1");
    await screen.findByText("Simpan", { selector: "button" });
    await selesaikan();
    expect(jembatan.panggilanDari("api")).toEqual([]);
  });
});
