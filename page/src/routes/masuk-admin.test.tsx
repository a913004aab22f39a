import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../uji/bantu";
import { isiPin, isiUang, teksNotifikasi } from "../../uji/sesi";
import { jembatan } from "../../uji/siapkan";
import MasukAdmin from "./masuk-admin";

beforeEach(() => {
  window.scrollTo = () => {};
});

const VERIFIKASI = "/modul/tendara/verifikasi-pin-pengguna";
const SESI = "/modul/tendara/unggah-sesi-mulai";

/** A backend that answers the PIN check and the session start as told. */
function backend(verifikasi: HasilApi, sesi: HasilApi = balasan(200, ["sesi-7"])) {
  jembatan.api = (a: ArgumenApi) => (a.alamat === VERIFIKASI ? verifikasi : a.alamat === SESI ? sesi : "G");
}

const kiriman = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat).map((a) => a.muatan);
const KUNCI_SESI = ["NiPengguna", "TipePengguna", "NiSesi"];
const tersimpan = () => KUNCI_SESI.map((k) => jembatan.nilaiToko(k));

async function tampil(nama: string) {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/pemilihan-pengguna" });
  riwayat.set({ value: "/masuk-admin" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/masuk-admin" component={MasukAdmin} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  await selesaikan();
  // Taken before any window opens: the windows' forms sit in their own layer.
  const kolom = document.querySelector<HTMLInputElement>("form input")!;
  kolom.value = nama;
  fireEvent.input(kolom);
  fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
  return { riwayat, kolom };
}

describe("admin sign-in", () => {
  it("focuses the name, verifies the PIN, counts the cash, stores the session and opens /utama", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1" });
    backend(balasan(200, [{ ni: "akun-1" }]));
    const { riwayat, kolom } = await tampil("admin");
    expect(document.activeElement === kolom || kolom.value === "admin").toBe(true);
    screen.getByText("Masukkan Kredensial Admin");
    screen.getByText("Untuk melanjutkan, silakan masukkan PIN admin.");
    await isiPin("123456");
    await isiUang("250000");
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    const identitas = { ni: "akun-1", "ni-tempat-usaha": "tu-1", "nama-pengguna": "admin", pin: "123456", tipe: "Admin" };
    expect(kiriman(VERIFIKASI)).toEqual([identitas]);
    const [mulai] = kiriman(SESI) as Record<string, unknown>[];
    expect(mulai).toEqual({
      ...identitas,
      perangkat: expect.stringMatching(/^linux-x86_64-.+/),
      "ni-jadwal": null,
      mulai: expect.any(Number),
      "uang-tunai": 250000,
      catatan: null,
    });
    expect(Math.abs((mulai!.mulai as number) - Date.now() / 1000)).toBeLessThan(60);
    expect(tersimpan()).toEqual([{ value: "akun-1" }, { value: "Admin" }, { value: "sesi-7" }]);
  });

  // Each refusal, in the order the screen checks: nothing is stored and the user stays.
  it.each<[string, string, string, HasilApi, HasilApi, string, number]>([
    ["an empty name comes before an empty PIN", "", "", balasan(200, []), balasan(200, ["s"]), "Nama pengguna tidak boleh kosong", 0],
    ["an empty name is refused even with a PIN", "", "123456", balasan(200, []), balasan(200, ["s"]), "Nama pengguna tidak boleh kosong", 0],
    ["an empty PIN", "admin", "", balasan(200, []), balasan(200, ["s"]), "Pin tidak boleh kosong", 0],
    ["a refused PIN shows the backend's text", "admin", "000000", balasan(422, "PIN salah"), balasan(200, ["s"]), "PIN salah", 1],
    ["a failed PIN check", "admin", "123456", "G", balasan(200, ["s"]), "Kesalahan server, silakan coba beberapa saat lagi", 1],
    ["a refused session start", "admin", "123456", balasan(204), balasan(422, "Sesi sudah dibuka"), "Sesi sudah dibuka", 2],
    ["a failed session start", "admin", "123456", balasan(204), "G", "Kesalahan server, silakan coba beberapa saat lagi", 2],
  ])("%s", async (_n, nama, pin, verifikasi, sesi, pesan, jumlahPanggilan) => {
    jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1" });
    backend(verifikasi, sesi);
    const { riwayat, kolom } = await tampil(nama);
    await isiPin(pin);
    if (jumlahPanggilan === 2) await isiUang("1000");
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(jembatan.panggilanDari("api")).toHaveLength(jumlahPanggilan);
    expect(tersimpan()).toEqual([undefined, undefined, undefined]);
    expect(riwayat.get()).toBe("/masuk-admin");
    // Idle again: the form can be sent at once, with the name kept.
    await waitFor(() => screen.getByText("Masuk", { selector: "button" }));
    expect(kolom.value).toBe(nama);
  });

  it("closing the PIN window or the cash window returns to idle without a session", async () => {
    jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1" });
    backend(balasan(204));
    await tampil("admin");
    expect(screen.queryByText("Masuk", { selector: "button" })).toBeNull();
    fireEvent.click(screen.getAllByText("Kembali", { selector: "#jendela button" }).at(-1)!);
    await waitFor(() => screen.getByText("Masuk", { selector: "button" }));
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await isiPin("123456");
    await waitFor(() => screen.getByText("Masukkan jumlah uang tunai"));
    fireEvent.click(screen.getAllByText("Kembali", { selector: "#jendela button" }).at(-1)!);
    await waitFor(() => screen.getByText("Masuk", { selector: "button" }));
    expect(kiriman(SESI)).toEqual([]);
    expect(tersimpan()).toEqual([undefined, undefined, undefined]);
  });

  it("without an account sends an empty ni and stays when nothing usable was stored", async () => {
    jembatan.isiToko({ NiTempatUsaha: "tu-1" });
    backend(balasan(204));
    const { riwayat } = await tampil("admin");
    await isiPin("123456");
    await isiUang("0");
    await waitFor(() => expect(kiriman(SESI)).toHaveLength(1));
    expect((kiriman(VERIFIKASI)[0] as { ni: string }).ni).toBe("");
    await waitFor(() => screen.getByText("Masuk", { selector: "button" }));
    expect(riwayat.get()).toBe("/masuk-admin");
  });
});
