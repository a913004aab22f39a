import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";

// The router scrolls on navigation; jsdom has no scrolling.
beforeEach(() => {
  window.scrollTo = () => {};
});
import PemilihanTempatUsaha from "./pemilihan-tempat-usaha";

function tampil() {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/pemilihan-tempat-usaha" });
  const hasil = render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/pemilihan-tempat-usaha" component={PemilihanTempatUsaha} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return { ...hasil, riwayat };
}

const DAFTAR = [{ ni: "t1", nama: "Kopi Senja", gambar: null }];

describe("location choice", () => {
  it.each([
    ["", "/pemilihan-pengguna"],
    ["sesi-1", "/utama"],
  ])("with NiSesi %j a chosen location is stored and leads to %s", async (sesi, tujuan) => {
    jembatan.isiToko({ Ni: "akun", PosisiNavigasi: "Kasir", ...(sesi ? { NiSesi: sesi } : {}) });
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unduh-tempat-usaha" && a.muatan === "akun" ? balasan(200, DAFTAR) : "G");
    const { findByText, riwayat, getByText } = tampil();
    fireEvent.click(await findByText("Kopi Senja"));
    expect(getByText("Pilih Tempat Usaha")).toBeTruthy();
    expect(jembatan.nilaiToko("PosisiNavigasi")).toBeUndefined();
    await waitFor(() => expect(riwayat.get()).toBe(tujuan));
    expect(jembatan.nilaiToko("NiTempatUsaha")).toEqual({ value: "t1" });
  });

  it("an empty account shows the empty state; a template reloads the list", async () => {
    jembatan.isiToko({ Ni: "akun" });
    let ada = false;
    jembatan.api = (a: ArgumenApi) => {
      if (a.alamat === "/tendara/manajemen/unduh-tempat-usaha") return ada ? balasan(200, DAFTAR) : balasan(204);
      if (a.alamat === "/modul/tendara/buat-templat-tempat-usaha") {
        ada = true;
        return balasan(200, DAFTAR);
      }
      return "G";
    };
    const { findByText } = tampil();
    expect(await findByText("Wah, belum ada tempat usaha nih!")).toBeTruthy();
    fireEvent.click(await findByText("Buat dari Templat"));
    expect(await findByText("Kopi Senja")).toBeTruthy();
  });

  it("a failed template keeps the empty state and says so", async () => {
    jembatan.isiToko({ Ni: "akun" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unduh-tempat-usaha" ? balasan(204) : "G");
    const { findByText } = tampil();
    fireEvent.click(await findByText("Buat dari Templat"));
    await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe("Kesalahan server, silakan coba beberapa saat lagi"));
    expect(await findByText("Wah, belum ada tempat usaha nih!")).toBeTruthy();
  });

  it("Kembali signs out and goes to /masuk", async () => {
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "x", NamaAkunAtauAlamatSurel: "demo" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/manajemen/unduh-tempat-usaha" ? balasan(200, DAFTAR) : balasan(204));
    const { findByText, riwayat } = tampil();
    fireEvent.click(await findByText("Kembali"));
    await waitFor(() => expect(riwayat.get()).toBe("/masuk"));
    expect(jembatan.nilaiToko("Ni")).toBeUndefined();
    expect(jembatan.nilaiToko("NamaAkunAtauAlamatSurel")).toEqual({ value: "demo" });
    await waitFor(() => expect(jembatan.panggilanDari("api").some((a) => a.alamat === "/modul/akun/keluar-akun")).toBe(true));
  });

  it("a failed list shows the error view", async () => {
    jembatan.isiToko({ Ni: "akun" });
    const { findByText } = tampil();
    expect(await findByText(/Galat di/)).toBeTruthy();
  });
});
