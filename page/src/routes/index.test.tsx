import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { render } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikanMikro } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import Awal from "./index";
import { tentukanTujuan } from "./index.data";
import type { HasilCekAdmin } from "./pembuatan-admin.data";

const SEMUA = { Ni: "akun-1", NiTempatUsaha: "tu-1", NiPengguna: "p-1", TipePengguna: "Kasir" };

describe("start target", () => {
  it.each<[string, Record<string, string>, HasilCekAdmin | null, string]>([
    ["fresh installation", {}, null, "/panduan"],
    ["no administrator yet, whatever else is stored", SEMUA, null, "/pembuatan-admin"],
    ["no location", { Ni: "a" }, [{ "nama-pengguna": "Pemilik" }], "/pemilihan-tempat-usaha"],
    ["user without type", { Ni: "a", NiTempatUsaha: "t", NiPengguna: "p" }, "G", "/pemilihan-pengguna"],
    ["type without user", { Ni: "a", NiTempatUsaha: "t", TipePengguna: "Admin" }, [{ "nama-pengguna": "Pemilik" }], "/pemilihan-pengguna"],
    ["everything, backend unreachable", SEMUA, "G", "/utama"],
    ["everything, administrator found", SEMUA, [{ "nama-pengguna": "Pemilik" }], "/utama"],
  ])("%s → %s", async (_nama, kunci, hasilCek, tujuan) => {
    jembatan.isiToko(kunci);
    expect(await tentukanTujuan(hasilCek)).toBe(tujuan);
  });
});

describe("start screen", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function tampil() {
    const riwayat = createMemoryHistory();
    const hasil = render(() => (
      <MemoryRouter history={riwayat}>
        <Route path="/" component={Awal} />
        <Route path="*" component={() => <p>lain</p>} />
      </MemoryRouter>
    ));
    return { ...hasil, riwayat };
  }

  it("a fresh installation shows the logo about 2 s, then replaces / by /panduan without the backend", async () => {
    jembatan.isiToko({ PosisiNavigasi: "Produk|Daftar Produk" });
    const { riwayat, container } = tampil();
    expect(container.querySelector("img")?.getAttribute("alt")).toBe("logo-tendara");
    await selesaikanMikro();
    expect(jembatan.nilaiToko("PosisiNavigasi")).toBeUndefined();
    vi.advanceTimersByTime(1999);
    expect(riwayat.get()).toBe("/");
    vi.advanceTimersByTime(1);
    await selesaikanMikro();
    expect(riwayat.get()).toBe("/panduan");
    expect(jembatan.panggilanDari("api")).toEqual([]);
    // Replaced, not pushed: there is no way back to the start screen.
    riwayat.back();
    expect(riwayat.get()).toBe("/panduan");
  });

  it("checks the administrator and opens /pembuatan-admin on 204, asking for notifications first", async () => {
    jembatan.isiToko(SEMUA);
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/modul/akun/cek-admin-produk" ? balasan(204) : "G");
    const { riwayat } = tampil();
    // The check's answer passes through several awaits (the wrapper, the stored reads) before the timer is set.
    await selesaikanMikro(200);
    expect(jembatan.panggilanDari("api")).toEqual([{ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: "akun-1", "admin-produk": "Tendara" }, kuki: "" }]);
    const urutan = jembatan.panggilan.map((p) => p.cmd);
    expect(urutan.indexOf("notification.request_permission")).toBeGreaterThan(urutan.indexOf("api"));
    vi.advanceTimersByTime(2000);
    await selesaikanMikro();
    expect(riwayat.get()).toBe("/pembuatan-admin");
  });

  it("does not ask again when notifications are allowed", async () => {
    jembatan.izinNotifikasi = true;
    tampil();
    await selesaikanMikro();
    expect(jembatan.panggilanDari("notification.is_permission_granted")).toHaveLength(1);
    expect(jembatan.panggilanDari("notification.request_permission")).toHaveLength(0);
  });

  it("starts fading the logo out 1000 ms after the checks", async () => {
    const { container } = tampil();
    await selesaikanMikro();
    const logo = container.querySelector<HTMLImageElement>("img")!;
    vi.advanceTimersByTime(999);
    expect(logo.hasAttribute("data-pudar")).toBe(false);
    vi.advanceTimersByTime(1);
    expect(logo.hasAttribute("data-pudar")).toBe(true);
  });

  it("leaving before the timers fire cancels the navigation", async () => {
    jembatan.isiToko(SEMUA);
    jembatan.api = () => balasan(200, [{ ni: "akun-1" }]);
    const { riwayat, unmount } = tampil();
    await selesaikanMikro();
    vi.advanceTimersByTime(1500);
    unmount();
    vi.advanceTimersByTime(5000);
    await selesaikanMikro();
    expect(riwayat.get()).toBe("/");
  });
});
