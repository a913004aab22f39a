// The settings and information views inside the main screen, at their positions.
import { waitFor } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { tampilRute } from "../../../../uji/rute";
import { jembatan } from "../../../../uji/siapkan";
import Utama from "../../utama";

beforeEach(() => {
  window.scrollTo = () => {};
  vi.stubGlobal("fetch", vi.fn(async () => new Response("ok", { status: 200 })));
  jembatan.atur("daftar_perangkat", () => ({ data: [] }));
});

function backend(tipe: string) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-pengguna":
        return balasan(200, [{ ni: "p-1", "nama-pengguna": "Sari", tipe }]);
      case "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha":
        return balasan(200, [{ nama: "Kopi Senja", deskripsi: null }]);
      default:
        return "G";
    }
  };
}

function tampil(posisi: string, tipe: string) {
  jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "p-1", TipePengguna: tipe, NiSesi: "sesi-1", PosisiNavigasi: posisi });
  backend(tipe);
  tampilRute("/utama", Utama, "/utama");
}

const tabs = () => [...document.querySelectorAll('[data-tampilan="pengaturan"] [role="tab"]')].map((t) => t.textContent?.trim());
const baris = () => [...document.querySelectorAll('[data-tampilan="informasi"] [data-baris]')].map((b) => b.getAttribute("data-baris"));

describe("settings and information in the main screen", () => {
  it.each<[string, string[]]>([
    ["Admin", ["Tempat Usaha", "Perangkat", "Tampilan", "Pembaruan"]],
    ["Kasir", ["Perangkat", "Tampilan", "Pembaruan"]],
  ])("Pengaturan shows the settings by the user type %s", async (tipe, harap) => {
    tampil("Pengaturan", tipe);
    await waitFor(() => expect(tabs()).toEqual(harap));
  });

  it.each<[string, string[]]>([
    ["Admin", ["situs", "produk", "layanan", "tur"]],
    ["Kasir", ["situs", "produk", "layanan"]],
  ])("Informasi shows the information view for %s", async (tipe, harap) => {
    tampil("Informasi", tipe);
    await waitFor(() => expect(baris()).toEqual(harap));
  });
});
