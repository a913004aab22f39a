// The lists inside the main screen: each position draws its tab, and coming back from an editor
// rebuilds the main screen at the stored position with a fresh download.
import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import Utama from "../../utama";

const KUNCI = { Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "akun-1", TipePengguna: "Admin", NiSesi: "sesi-1" };

beforeEach(() => {
  window.scrollTo = () => {};
  vi.stubGlobal("fetch", vi.fn(async () => new Response("ok", { status: 200 })));
});

function backend(varian: () => unknown) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-pengguna":
        return balasan(200, [{ ni: "akun-1", "nama-pengguna": "Pemilik", tipe: "Admin" }]);
      case "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha":
        return balasan(200, [{ nama: "Kopi Senja", deskripsi: null }]);
      case "/tendara/manajemen/unduh-varian": {
        const v = varian();
        return v === null ? balasan(204) : balasan(200, v);
      }
      default:
        // Every other list is empty.
        return a.alamat.startsWith("/tendara/manajemen/unduh-") ? balasan(204) : "G";
    }
  };
}

function tampil() {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/utama" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/utama" component={Utama} />
      <Route path="*" component={() => <p>editor</p>} />
    </MemoryRouter>
  ));
  return riwayat;
}

const unduhan = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat).map((a) => a.muatan);

describe("management positions in the main screen", () => {
  it.each([
    ["Produk|Kategori", "Belum ada kategori produk yang tersedia"],
    ["Produk|Varian", "Belum ada varian produk yang tersedia"],
    ["Produk|Daftar Produk", "Belum ada produk yang tersedia"],
    ["Persediaan|Penyedia", "Belum ada penyedia yang tersedia"],
    ["Persediaan|Bahan Baku", "Belum ada bahan baku yang tersedia"],
    ["Persediaan|Transaksi Stok", "Belum ada produk dan bahan baku yang tersedia"],
    ["Pegawai|Daftar Pegawai", "Wah, belum ada pegawai nih!"],
  ])("%s draws its own tab", async (posisi, teks) => {
    jembatan.isiToko({ ...KUNCI, PosisiNavigasi: posisi });
    backend(() => null);
    tampil();
    expect(await screen.findByText(teks)).toBeTruthy();
    // Only this tab's list was asked for.
    expect(jembatan.panggilanDari("api").filter((a) => String(a.alamat).startsWith("/tendara/manajemen/"))).toHaveLength(1);
  });

  it("back from an editor, the stored position's list downloads again and shows the change", async () => {
    jembatan.isiToko({ ...KUNCI, PosisiNavigasi: "Produk|Varian" });
    let nama = "Ukuran";
    backend(() => [{ ni: "v-1", nama, sub: [{ ni: "o-1", nama: "Besar" }] }]);
    const riwayat = tampil();
    fireEvent.click(await screen.findByText("Ukuran"));
    await waitFor(() => expect(riwayat.get()).toBe("/manajemen/varian/edit?ni=v-1"));
    expect(await screen.findByText("editor")).toBeTruthy();
    // The editor saves and steps back.
    nama = "Ukuran Gelas";
    riwayat.back();
    expect(await screen.findByText("Ukuran Gelas")).toBeTruthy();
    expect(unduhan("/tendara/manajemen/unduh-varian")).toEqual(["tu-1", "tu-1"]);
    expect(jembatan.nilaiToko("PosisiNavigasi")).toEqual({ value: "Produk|Varian" });
  });
});
