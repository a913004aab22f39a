// A fresh installation from the guide to an open administrator session.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { isiPin, isiUangTunai, ketikDi, klikSampaiPindah, klikTeks, tungguJalur, tungguJendelaTertutup, tungguTeks } from "../lib/layar.ts";
import { tunggu } from "../lib/proses.ts";

const SANDI = "TendaraDemo2025";

describe("onboarding", () => {
  let backend: Backend;
  let app: Aplikasi;

  before(async () => {
    backend = await mulaiBackend("kosong");
    app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMasukWeb: backend.asal, keyring: true });
  });
  after(async () => {
    await app?.berhenti();
    await backend?.berhenti();
  });

  it("runs guide, sign-in, admin creation, template location, admin PIN and opening cash", async () => {
    await tungguJalur(app, "/panduan");
    const tombolPanduan = () => app.eksekusi<string>(`return [...document.querySelectorAll("button")].map((b) => b.textContent.trim()).join("|")`);
    assert.equal(await tombolPanduan(), "Lewati");
    await app.sesi.klik("[data-uji=panduan]");
    await app.sesi.klik("[data-uji=panduan]");
    await tunggu(async () => (await tombolPanduan()) === "Lanjut", 5000, "the last slide");
    await app.tangkapLayar("onboarding-panduan-terakhir");
    await klikTeks(app, "Lanjut");

    await tungguJalur(app, "/masuk");
    await tungguTeks(app, "Tendara v0.6.1");
    await ketikDi(app, "input[inputmode=email]", "demo");
    await ketikDi(app, "input[type=password]", SANDI);
    await app.sesi.klik("#ingat-saya");
    await klikTeks(app, "Masuk");

    await tungguJalur(app, "/pembuatan-admin");
    await tungguTeks(app, "Langkah Pertama Menuju Bisnis Sukses!");
    await app.sesi.klik("[data-tur=kosong-dan-tambah]");
    await tungguJalur(app, "/manajemen/admin/edit");
    // The name is checked only after the PIN: an empty one is refused then.
    await klikTeks(app, "Simpan");
    await isiPin(app, "135790");
    await tungguTeks(app, "Nama pengguna tidak boleh kosong");
    await tungguJendelaTertutup(app);
    await ketikDi(app, "form input[type=text]", "Pemilik");
    await klikTeks(app, "Simpan");
    await isiPin(app, "135790");

    await tungguJalur(app, "/pemilihan-tempat-usaha");
    // "Kembali" signs the account out, and its login cookies leave the settings file with it.
    await tunggu(async () => Boolean(app.pengaturan()._koak && app.pengaturan()._kots), 10000, "the login cookies in tendara.json");
    await klikTeks(app, "Kembali");
    await tungguJalur(app, "/masuk");
    await tunggu(
      async () => {
        const isi = readFileSync(join(app.direktoriData, "tendara.json"), "utf8");
        return !isi.includes("_koak") && !isi.includes("_kots") && !("Ni" in JSON.parse(isi));
      },
      10000,
      "tendara.json without the login cookies",
    );
    // Back in with the remembered name and password.
    await tunggu(() => app.eksekusi<boolean>("return document.querySelector('input[type=password]').value !== ''"), 10000, "the remembered password");
    await klikTeks(app, "Masuk");
    await tungguJalur(app, "/pemilihan-tempat-usaha");
    await klikTeks(app, "Buat dari Templat");
    await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector('[data-tur=daftar-pilihan-list] button')"), 20000, "the new location");
    await klikSampaiPindah(app, "[data-tur=daftar-pilihan-list] button", "/pemilihan-pengguna");
    await klikTeks(app, "Masuk Sebagai Admin");
    await tungguJalur(app, "/masuk-admin");
    await ketikDi(app, "form input[type=text]", "Pemilik");
    await klikTeks(app, "Masuk");
    await isiPin(app, "135790");
    await isiUangTunai(app, "250000");
    await tungguJalur(app, "/utama");

    const p = app.pengaturan();
    const ni = p.Ni?.value;
    assert.ok(ni);
    assert.ok(p.NiTempatUsaha?.value);
    assert.equal(p.NiPengguna?.value, ni);
    assert.equal(p.TipePengguna?.value, "Admin");
    assert.ok(p.NiSesi?.value);
    assert.equal(p.NamaAkunAtauAlamatSurel?.value, "demo");
    assert.ok(!readFileSync(join(app.direktoriData, "tendara.json"), "utf8").includes(SANDI), "the password is in the settings file");
    // It is in the keyring instead.
    const ambil = await app.panggil("rahasia.ambil", { akun: "demo" });
    assert.deepEqual([ambil.ok, ambil.value], [true, SANDI]);
  });
});
