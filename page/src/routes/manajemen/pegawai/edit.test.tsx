import { fireEvent, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { isiPin, teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import EditPegawai from "./edit";
import { FORM_KOSONG, formDari, periksaForm, type FormPegawai } from "./edit.data";

beforeEach(() => {
  window.scrollTo = () => {};
});

const UNGGAH = "/tendara/manajemen/unggah-pegawai";
const TIPE = "/modul/tendara/unduh-tipe-pengguna";
const SATU = "/tendara/manajemen/unduh-satu-pegawai";
const TEKS_PIN = "Untuk melanjutkan, silakan masukkan PIN pegawai. PIN ini menjaga keamanan akun pegawai ketika lapor masuk (check-in).";

const SAH: FormPegawai = { tipe: "Kasir", "nama-pengguna": "Ani", "alamat-surel": "ani@contoh.id", "nomor-telepon": "" };

describe("employee checks before the PIN, in order", () => {
  it.each<[string, Partial<FormPegawai>, string | null]>([
    ["no position comes before an empty name", { tipe: "", "nama-pengguna": "", "alamat-surel": "" }, "Posisi pegawai belum ditentukan"],
    ["an empty name before an empty e-mail", { "nama-pengguna": "", "alamat-surel": "" }, "Nama tidak boleh kosong"],
    ["an empty e-mail", { "alamat-surel": "" }, "Alamat surel tidak boleh kosong"],
    ["no telephone is fine", { "nomor-telepon": "" }, null],
  ])("%s", (_n, ubah, pesan) => {
    expect(periksaForm({ ...SAH, ...ubah })).toBe(pesan);
  });

  it("a stored employee with null contact texts loads them empty", () => {
    expect(formDari({ ni: "e1", "nama-pengguna": "Ani", "alamat-surel": null, "nomor-telepon": null, tipe: "Kasir" })).toEqual({
      ...FORM_KOSONG,
      tipe: "Kasir",
      "nama-pengguna": "Ani",
    });
  });
});

function backend(b: { tipe?: HasilApi; satu?: HasilApi; unggah?: HasilApi } = {}) {
  const unggah: unknown[] = [];
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case TIPE:
        return b.tipe ?? balasan(200, ["Admin", "Kasir"]);
      case SATU:
        return b.satu ?? balasan(200, [{ ni: "e1", "nama-pengguna": "Budi", "alamat-surel": "budi@contoh.id", "nomor-telepon": null, tipe: "Kasir" }]);
      case UNGGAH:
        unggah.push(a.muatan);
        return b.unggah ?? balasan(200, [{ ni: "e1" }]);
      default:
        return "G";
    }
  };
  return unggah;
}

const tampil = (alamat: string) => tampilRute("/manajemen/pegawai/edit", EditPegawai, alamat).riwayat;

const kolom = (label: string) => {
  const l = [...document.querySelectorAll("form label")].find((x) => x.textContent!.replace(" *", "*").trim() === label)!;
  return document.getElementById(l.getAttribute("for")!) as HTMLInputElement;
};
const ketik = (label: string, v: string) => {
  const k = kolom(label);
  k.value = v;
  fireEvent.input(k);
};
const posisi = () => [...document.querySelectorAll("select")].find((el) => el.options[0]?.textContent === "Pilih posisi pegawai *");
const pilihPosisi = (v: string) => {
  const s = posisi()!;
  s.value = v;
  fireEvent.change(s);
};
const isiForm = (f: FormPegawai) => {
  if (f.tipe !== "") pilihPosisi(f.tipe);
  ketik("Nama*", f["nama-pengguna"]);
  ketik("Alamat surel*", f["alamat-surel"]);
  ketik("Nomor telepon", f["nomor-telepon"]);
};
const nilaiForm = () => [posisi()?.value, kolom("Nama*").value, kolom("Alamat surel*").value, kolom("Nomor telepon").value];
const simpan = () => fireEvent.click(screen.getByText("Simpan", { selector: "button" }));
const jendelaPin = () => document.querySelector("#jendela [role=dialog]:not([inert])");

async function siap(alamat: string, toko: Record<string, string> = { Ni: "akun", NiTempatUsaha: "tu" }) {
  jembatan.isiToko(toko);
  const riwayat = tampil(alamat);
  await waitFor(() => expect(posisi()?.options).toHaveLength(3));
  return riwayat;
}

describe("employee editor", () => {
  it("a new employee: the PIN window on saving, the upload carries the PIN, then one step back", async () => {
    const unggah = backend();
    const riwayat = await siap("/manajemen/pegawai/edit");
    screen.getByText("Tambah Pegawai");
    expect([...posisi()!.options].map((o) => o.textContent)).toEqual(["Pilih posisi pegawai *", "Admin", "Kasir"]);
    isiForm({ ...SAH, "nomor-telepon": "0812" });
    simpan();
    await waitFor(() => expect(jendelaPin()).not.toBeNull());
    within(jendelaPin() as HTMLElement).getByText("Masukkan PIN keamanan");
    within(jendelaPin() as HTMLElement).getByText(TEKS_PIN);
    expect(unggah).toEqual([]);
    await isiPin("246810");
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      { ni: "", "ni-tempat-usaha": "tu", "nama-pengguna": "Ani", "alamat-surel": "ani@contoh.id", "nomor-telepon": "0812", pin: "246810", tipe: "Kasir" },
    ]);
  });

  it.each<[string, FormPegawai, string]>([
    ["no position, though the name is empty too", { ...SAH, tipe: "", "nama-pengguna": "" }, "Posisi pegawai belum ditentukan"],
    ["an empty name", { ...SAH, "nama-pengguna": "" }, "Nama tidak boleh kosong"],
    ["an empty e-mail", { ...SAH, "alamat-surel": "" }, "Alamat surel tidak boleh kosong"],
  ])("%s is refused before the PIN window opens", async (_n, f, pesan) => {
    backend();
    await siap("/manajemen/pegawai/edit");
    isiForm(f);
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(jendelaPin()).toBeNull();
    screen.getByText("Simpan", { selector: "button" });
  });

  it.each<[string, Record<string, string>, string, HasilApi, string, number]>([
    ["no account", { NiTempatUsaha: "tu" }, "123456", balasan(200, [{ ni: "x" }]), "Sesi tidak valid", 0],
    ["an empty PIN", { Ni: "akun", NiTempatUsaha: "tu" }, "", balasan(200, [{ ni: "x" }]), "Pin tidak boleh kosong", 0],
    ["a refusal with a message", { Ni: "akun", NiTempatUsaha: "tu" }, "123456", balasan(422, "Posisi pegawai tidak valid"), "Posisi pegawai tidak valid", 1],
    ["a failed upload", { Ni: "akun", NiTempatUsaha: "tu" }, "123456", "G", "Kesalahan server, silakan coba beberapa saat lagi", 1],
  ])("after the PIN: %s keeps the form", async (_n, toko, pin, hasil, pesan, jumlah) => {
    const unggah = backend({ unggah: hasil });
    const riwayat = await siap("/manajemen/pegawai/edit", toko);
    isiForm(SAH);
    simpan();
    await isiPin(pin);
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(unggah).toHaveLength(jumlah);
    expect(riwayat.get()).toBe("/manajemen/pegawai/edit");
    await waitFor(() => screen.getByText("Simpan", { selector: "button" }));
    expect(nilaiForm()).toEqual(["Kasir", "Ani", "ani@contoh.id", ""]);
  });

  it("closing the PIN window sends nothing and keeps the form", async () => {
    const unggah = backend();
    const riwayat = await siap("/manajemen/pegawai/edit");
    isiForm(SAH);
    simpan();
    await waitFor(() => expect(jendelaPin()).not.toBeNull());
    expect(screen.queryByText("Simpan", { selector: "button" })).toBeNull();
    fireEvent.click(within(jendelaPin() as HTMLElement).getByText("Kembali"));
    await waitFor(() => screen.getByText("Simpan", { selector: "button" }));
    await selesaikan();
    expect(unggah).toEqual([]);
    expect(riwayat.get()).toBe("/manajemen/pegawai/edit");
    expect(nilaiForm()).toEqual(["Kasir", "Ani", "ani@contoh.id", ""]);
  });

  it("an existing employee loads without a PIN, and a save of the telephone alone asks for one", async () => {
    const unggah = backend();
    const riwayat = await siap("/manajemen/pegawai/edit?ni=e1");
    screen.getByText("Edit Pegawai");
    await waitFor(() => expect(nilaiForm()).toEqual(["Kasir", "Budi", "budi@contoh.id", ""]));
    expect(jembatan.panggilanDari("api").find((a) => a.alamat === SATU)!.muatan).toEqual({ ni: "e1", "ni-tempat-usaha": "tu" });
    // Three fields and the position: nowhere to show a PIN.
    expect(document.querySelectorAll("form input")).toHaveLength(3);
    ketik("Nomor telepon", "0813");
    simpan();
    await isiPin("135790");
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      { ni: "e1", "ni-tempat-usaha": "tu", "nama-pengguna": "Budi", "alamat-surel": "budi@contoh.id", "nomor-telepon": "0813", pin: "135790", tipe: "Kasir" },
    ]);
  });

  it("without the user types the position shows the error view and a new employee cannot pass its check", async () => {
    const unggah = backend({ tipe: "G" });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/pegawai/edit");
    await screen.findByText(/Galat di/);
    expect(posisi()).toBeUndefined();
    isiForm({ ...SAH, tipe: "" });
    simpan();
    await waitFor(() => expect(teksNotifikasi()).toBe("Posisi pegawai belum ditentukan"));
    expect(jendelaPin()).toBeNull();
    expect(unggah).toEqual([]);
  });
});
