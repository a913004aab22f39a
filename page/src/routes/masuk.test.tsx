import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { fireEvent, render, screen } from "@solidjs/testing-library";
import type { ArgumenApi } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../uji/bantu";
import { KONFIGURASI_PALSU } from "../../uji/jembatan-palsu";
import { jembatan } from "../../uji/siapkan";
import Masuk from "./masuk";
import { alamatMasukWeb, kunciDariTautan, petakanBalasanMasuk } from "./masuk.data";

describe("sign-in reply", () => {
  it.each<[string, Parameters<typeof petakanBalasanMasuk>[0], ReturnType<typeof petakanBalasanMasuk>]>([
    ["an account list", [{ ni: "akun-1", "nama-akun": "demo", "alamat-surel": "demo@contoh.id" }], { ni: "akun-1" }],
    ["the failure marker", "G", { pesan: "Kesalahan server, silakan coba beberapa saat lagi" }],
    ["no content", null, { pesan: "Akun tidak ditemukan" }],
    ["a backend message", "Nama pengguna atau kata sandi salah", { pesan: "Nama pengguna atau kata sandi salah" }],
    // A reply outside the contract.
    ["a list without an account", [] as unknown as Parameters<typeof petakanBalasanMasuk>[0], { pesan: "Kesalahan server, silakan coba beberapa saat lagi" }],
  ])("%s", (_, hasil, harapan) => {
    expect(petakanBalasanMasuk(hasil)).toEqual(harapan);
  });
});

describe("web sign-in addresses", () => {
  it("sends the encoded return address as td", () => {
    const alamat = alamatMasukWeb("http://127.0.0.1:8547", "tendara.example");
    expect(alamat).toBe("http://127.0.0.1:8547/pendaftaran?td=tendara%3A%2F%2Ftendara.example%2Ftendara%2Fmasuk%3Fkm%3D");
    expect(new URL(alamat).searchParams.get("td")).toBe("tendara://tendara.example/tendara/masuk?km=");
  });

  it.each<[string | undefined, string | null]>([
    ["tendara://tendara.example/tendara/masuk?km=K1", "K1"],
    ["tendara://tendara.example/tendara/masuk?km=", ""],
    ["tendara://tendara.example/tendara/masuk", null],
    ["tendara://tendara.example/lain?km=K1", null],
    ["bukan alamat", null],
    [undefined, null],
  ])("reads the key of %s", (url, kunci) => {
    expect(kunciDariTautan(url)).toBe(kunci);
  });
});

/** The keyring as a map; `tanpaKeyring` makes every call fail as with no Secret Service. */
function pasangKeyring(tanpaKeyring = false) {
  const isi = new Map<string, string>();
  const gagal = () => {
    throw new Error("reading the password failed: no keyring");
  };
  jembatan.atur("rahasia.simpan", (a) => (tanpaKeyring ? gagal() : (isi.set(a.akun, a.sandi), null)));
  jembatan.atur("rahasia.ambil", (a) => (tanpaKeyring ? gagal() : (isi.get(a.akun) ?? null)));
  jembatan.atur("rahasia.hapus", (a) => (tanpaKeyring ? gagal() : (isi.delete(a.akun), null)));
  return isi;
}

async function tampil() {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: "/masuk" });
  render(() => (
    <MemoryRouter history={riwayat}>
      <Route path="/masuk" component={Masuk} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  await selesaikan();
  const kolom = () => [...document.querySelectorAll<HTMLInputElement>("input")];
  return {
    riwayat,
    nama: () => kolom()[0]!,
    sandi: () => kolom()[1]!,
    ingat: () => document.getElementById("ingat-saya") as HTMLInputElement,
  };
}

function ketik(el: HTMLInputElement, teks: string) {
  el.value = teks;
  fireEvent.input(el);
}

const masukBerhasil = (a: ArgumenApi) => (a.alamat === "/modul/akun/masuk-akun" ? balasan(200, [{ ni: "akun-9" }], ["_koak=k1; Max-Age=60"]) : "G");

describe("sign-in screen", () => {
  it("fills the form from the store and the keyring, ticking Ingat saya only with a password", async () => {
    pasangKeyring().set("demo", "rahasia");
    jembatan.isiToko({ NamaAkunAtauAlamatSurel: "demo" });
    const l = await tampil();
    expect([l.nama().value, l.sandi().value, l.ingat().checked]).toEqual(["demo", "rahasia", true]);
    expect(l.sandi().type).toBe("password");
    screen.getByText("Tendara v0.6.1");
  });

  it("a remembered name without a password leaves the box unticked", async () => {
    pasangKeyring();
    jembatan.isiToko({ NamaAkunAtauAlamatSurel: "demo" });
    const l = await tampil();
    expect([l.nama().value, l.sandi().value, l.ingat().checked]).toEqual(["demo", "", false]);
  });

  it("remembers the name in the settings and the password only in the keyring, then goes on", async () => {
    const keyring = pasangKeyring();
    jembatan.api = masukBerhasil;
    const l = await tampil();
    ketik(l.nama(), "demo");
    ketik(l.sandi(), "TendaraDemo2025");
    fireEvent.click(l.ingat());
    fireEvent.click(screen.getByText("Masuk", { selector: "button" }));
    await selesaikan();
    expect(jembatan.panggilanDari("api")[0]).toMatchObject({
      alamat: "/modul/akun/masuk-akun",
      muatan: { layanan: "Tendara", "nama-akun-atau-alamat-surel": "demo", "kata-sandi": "TendaraDemo2025", "kunci-masuk": null },
    });
    expect(jembatan.nilaiToko("NamaAkunAtauAlamatSurel")).toEqual({ value: "demo" });
    expect(jembatan.nilaiToko("Ni")).toEqual({ value: "akun-9" });
    expect(keyring.get("demo")).toBe("TendaraDemo2025");
    expect(JSON.stringify([...jembatan.toko.get("tendara.json")!])).not.toContain("TendaraDemo2025");
    expect(l.riwayat.get()).toBe("/pembuatan-admin");
  });

  it("without a keyring still remembers the name and signs in", async () => {
    pasangKeyring(true);
    jembatan.api = masukBerhasil;
    const l = await tampil();
    ketik(l.nama(), "demo");
    ketik(l.sandi(), "TendaraDemo2025");
    fireEvent.click(l.ingat());
    fireEvent.submit(document.querySelector("form")!);
    await selesaikan();
    expect(jembatan.nilaiToko("NamaAkunAtauAlamatSurel")).toEqual({ value: "demo" });
    expect(l.riwayat.get()).toBe("/pembuatan-admin");
  });

  it("unticked, a success forgets the remembered name and password", async () => {
    const keyring = pasangKeyring();
    keyring.set("demo", "lama");
    jembatan.isiToko({ NamaAkunAtauAlamatSurel: "demo" });
    jembatan.api = masukBerhasil;
    const l = await tampil();
    fireEvent.click(l.ingat());
    expect(l.ingat().checked).toBe(false);
    fireEvent.submit(document.querySelector("form")!);
    await selesaikan();
    expect(jembatan.nilaiToko("NamaAkunAtauAlamatSurel")).toBeUndefined();
    expect(keyring.has("demo")).toBe(false);
  });

  it.each([
    [null, "Akun tidak ditemukan"],
    ["Nama pengguna atau kata sandi salah", "Nama pengguna atau kata sandi salah"],
    ["G", "Kesalahan server, silakan coba beberapa saat lagi"],
  ])("a failure (%j) empties the password, keeps the name and the remembered credentials", async (body, pesan) => {
    const keyring = pasangKeyring();
    keyring.set("demo", "lama");
    jembatan.isiToko({ NamaAkunAtauAlamatSurel: "demo" });
    jembatan.api = () => (body === "G" ? "G" : body === null ? balasan(204) : balasan(422, body));
    const l = await tampil();
    ketik(l.sandi(), "salah");
    fireEvent.click(l.ingat());
    fireEvent.submit(document.querySelector("form")!);
    await selesaikan();
    expect(screen.getByRole("alert").textContent).toBe(pesan);
    expect([l.nama().value, l.sandi().value]).toEqual(["demo", ""]);
    expect(jembatan.nilaiToko("NamaAkunAtauAlamatSurel")).toEqual({ value: "demo" });
    expect(keyring.get("demo")).toBe("lama");
    expect(jembatan.nilaiToko("Ni")).toBeUndefined();
    expect(l.riwayat.get()).toBe("/masuk");
  });

  it("shows and hides the password with the eye button", async () => {
    pasangKeyring();
    const l = await tampil();
    fireEvent.click(screen.getByLabelText("Tampilkan kata sandi"));
    expect(l.sandi().type).toBe("text");
    fireEvent.click(screen.getByLabelText("Sembunyikan kata sandi"));
    expect(l.sandi().type).toBe("password");
  });

  it("opens the web sign-in with the return address", async () => {
    pasangKeyring();
    jembatan.atur("app.konfigurasi", () => ({ ...KONFIGURASI_PALSU, hostMasukWeb: "https://masuk.example", domainProduksi: "tendara.example" }));
    jembatan.atur("opener.open_url", () => null);
    await tampil();
    fireEvent.click(screen.getByText("Masuk lewat Web"));
    await selesaikan();
    expect(jembatan.panggilanDari("opener.open_url")).toEqual([{ url: alamatMasukWeb("https://masuk.example", "tendara.example") }]);
  });

  it("opens the password reset on the website, not on the web sign-in host", async () => {
    pasangKeyring();
    jembatan.atur("opener.open_url", () => null);
    await tampil();
    fireEvent.click(screen.getByText("Lupa kata sandi?"));
    await selesaikan();
    // The deployment values are asked once per page, so these are the fake's own.
    expect(KONFIGURASI_PALSU.situsWeb).not.toBe(KONFIGURASI_PALSU.hostMasukWeb);
    expect(jembatan.panggilanDari("opener.open_url")).toEqual([{ url: "http://backend.test/situs/atur-ulang-kata-sandi" }]);
  });

  it("signs in with the key of a deep link and ignores other links", async () => {
    const keyring = pasangKeyring();
    jembatan.api = masukBerhasil;
    const l = await tampil();
    jembatan.pancarkan("deep-link://new-url", ["tendara://tendara.example/tendara/lain?km=X"]);
    jembatan.pancarkan("deep-link://new-url", ["tendara://tendara.example/tendara/masuk"]);
    await selesaikan();
    expect(jembatan.panggilanDari("api")).toEqual([]);
    jembatan.pancarkan("deep-link://new-url", ["tendara://tendara.example/tendara/masuk?km=KUNCI-1", "tendara://x/tendara/masuk?km=Y"]);
    await selesaikan();
    expect(jembatan.panggilanDari("api").map((a) => a.muatan)).toEqual([
      { layanan: "Tendara", "nama-akun-atau-alamat-surel": "_", "kata-sandi": "_", "kunci-masuk": "KUNCI-1" },
    ]);
    expect(jembatan.nilaiToko("Ni")).toEqual({ value: "akun-9" });
    expect(keyring.size).toBe(0);
    expect(jembatan.panggilanDari("rahasia.simpan")).toEqual([]);
    expect(l.riwayat.get()).toBe("/pembuatan-admin");
  });
});
