import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { isiPin, teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import PembuatanAdmin from "../../pembuatan-admin";
import AdminEdit from "./edit";

beforeEach(() => {
  window.scrollTo = () => {};
});

const UNGGAH = "/modul/akun/unggah-admin-produk-terbaru";
const CEK = "/modul/akun/cek-admin-produk";

function tampil(alamat: string) {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/pembuatan-admin" });
  if (alamat !== "/pembuatan-admin") riwayat.set({ value: alamat });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/pembuatan-admin" component={PembuatanAdmin} />
      <Route path="/manajemen/admin/edit" component={AdminEdit} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return riwayat;
}

async function kirim(nama: string) {
  const kolom = document.querySelector<HTMLInputElement>("form input")!;
  kolom.value = nama;
  fireEvent.input(kolom);
  fireEvent.click(screen.getByText("Simpan", { selector: "button" }));
  // The name is checked only after the PIN: the window opens whatever was typed.
  await screen.findByText("Untuk melanjutkan, silakan masukkan PIN admin.");
  return kolom;
}

describe("admin check", () => {
  it.each<[string, HasilApi, string]>([
    ["an administrator", balasan(200, [{ "nama-pengguna": "admin" }]), "/pemilihan-tempat-usaha"],
    ["an empty list, read as an administrator", balasan(200, []), "/pemilihan-tempat-usaha"],
  ])("with %s goes on to the locations", async (_n, hasil, tujuan) => {
    jembatan.isiToko({ Ni: "akun-1" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === CEK ? hasil : "G");
    const riwayat = tampil("/pembuatan-admin");
    await waitFor(() => expect(riwayat.get()).toBe(tujuan));
    expect(jembatan.panggilanDari("api")[0]).toEqual({ alamat: CEK, muatan: { ni: "akun-1", "admin-produk": "Tendara" }, kuki: "" });
  });

  it("without an administrator offers the editor", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === CEK ? balasan(204) : "G");
    const riwayat = tampil("/pembuatan-admin");
    fireEvent.click(await screen.findByText("Langkah Pertama Menuju Bisnis Sukses!"));
    await waitFor(() => expect(riwayat.get()).toBe("/manajemen/admin/edit"));
  });

  it("a failed check shows the error view", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    tampil("/pembuatan-admin");
    expect(await screen.findByText(/Galat di/)).toBeTruthy();
  });

  it("without an account asks nothing and keeps the logo", async () => {
    tampil("/pembuatan-admin");
    await selesaikan();
    expect(jembatan.panggilanDari("api")).toEqual([]);
    expect(document.querySelector('img[src="/logo-tendara.png"]')).not.toBeNull();
  });
});

describe("admin editor", () => {
  it("creates the administrator, stores the user without a session and replaces the entry", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    jembatan.api = (a: ArgumenApi) => (a.alamat === UNGGAH ? balasan(200, { ni: "akun-1" }) : "G");
    const riwayat = tampil("/manajemen/admin/edit");
    screen.getByText("Buat Kredensial Admin");
    await kirim("pemilik");
    await isiPin("135790");
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    expect(jembatan.panggilanDari("api").map((a) => a.muatan)).toEqual([
      { ni: "akun-1", "admin-produk": "Tendara", "nama-pengguna": "pemilik", pin: "135790" },
    ]);
    expect(["NiPengguna", "TipePengguna", "NiSesi"].map((k) => jembatan.nilaiToko(k))).toEqual([{ value: "akun-1" }, { value: "Admin" }, undefined]);
    // Replaced: one step back leaves the admin flow instead of returning to the editor.
    riwayat.back();
    await waitFor(() => expect(riwayat.get()).toBe("/pembuatan-admin"));
  });

  // Each refusal in the order the editor checks; the name stays and nothing is stored.
  it.each<[string, Record<string, string>, string, string, HasilApi, string, number]>([
    ["no account comes first", {}, "", "", balasan(204), "Sesi tidak valid", 0],
    ["an empty name before an empty PIN", { Ni: "akun-1" }, "", "", balasan(204), "Nama pengguna tidak boleh kosong", 0],
    ["an empty name with a PIN", { Ni: "akun-1" }, "", "123456", balasan(204), "Nama pengguna tidak boleh kosong", 0],
    ["an empty PIN", { Ni: "akun-1" }, "pemilik", "", balasan(204), "Pin tidak boleh kosong", 0],
    ["a refusal with a message", { Ni: "akun-1" }, "pemilik", "123456", balasan(422, "Nama pengguna sudah dipakai"), "Nama pengguna sudah dipakai", 1],
    ["a failed upload", { Ni: "akun-1" }, "pemilik", "123456", "G", "Kesalahan server, silakan coba beberapa saat lagi", 1],
  ])("%s", async (_n, toko, nama, pin, hasil, pesan, panggilan) => {
    jembatan.isiToko(toko);
    jembatan.api = (a: ArgumenApi) => (a.alamat === UNGGAH ? hasil : "G");
    const riwayat = tampil("/manajemen/admin/edit");
    const kolom = await kirim(nama);
    await isiPin(pin);
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(jembatan.panggilanDari("api")).toHaveLength(panggilan);
    expect(jembatan.nilaiToko("NiPengguna")).toBeUndefined();
    expect(riwayat.get()).toBe("/manajemen/admin/edit");
    await waitFor(() => screen.getByText("Simpan", { selector: "button" }));
    expect(kolom.value).toBe(nama);
  });

  it("Kembali in the PIN window closes it and returns to idle", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    tampil("/manajemen/admin/edit");
    await kirim("pemilik");
    expect(screen.queryByText("Simpan", { selector: "button" })).toBeNull();
    fireEvent.click(screen.getAllByText("Kembali", { selector: "#jendela button" }).at(-1)!);
    await waitFor(() => screen.getByText("Simpan", { selector: "button" }));
    expect(jembatan.panggilanDari("api")).toEqual([]);
  });
});
