import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { JENIS_SATUAN, SATUAN } from "@tendara/contract";
import { DEMO } from "../src/seed/index";
import { bukaToko, Klien, mulaiUji, type Uji } from "./bantu";

describe("sign-in, cookies and sign-out", () => {
  let uji: Uji;
  before(async () => { uji = await mulaiUji("demo", { masaLoginDetik: 3600 }); });
  after(() => uji.close());

  const kasus: { nama: string; masuk: string; sandi: string; layanan?: string; status: number; body?: unknown }[] = [
    { nama: "account name", masuk: DEMO.namaAkun, sandi: DEMO.kataSandi, status: 200 },
    { nama: "e-mail in another case", masuk: DEMO.alamatSurel.toUpperCase(), sandi: DEMO.kataSandi, status: 200 },
    { nama: "wrong password", masuk: DEMO.namaAkun, sandi: "salah-sekali", status: 422, body: "Kata sandi salah" },
    { nama: "unknown account", masuk: "tidak-ada", sandi: "apa saja", status: 204 },
    { nama: "other service", masuk: DEMO.namaAkun, sandi: DEMO.kataSandi, layanan: "Lain", status: 422, body: "Layanan tidak dikenal" },
  ];
  for (const k of kasus) {
    test(`sign-in: ${k.nama}`, async () => {
      const klien = new Klien(uji.url);
      const r = await klien.panggil("/modul/akun/masuk-akun", {
        layanan: k.layanan ?? "Tendara", "nama-akun-atau-alamat-surel": k.masuk, "kata-sandi": k.sandi, "kunci-masuk": null,
      });
      assert.equal(r.status, k.status);
      if (k.body !== undefined) assert.deepEqual(r.body, k.body);
      if (k.status === 200) {
        assert.equal(r.body.length, 1);
        assert.match(r.body[0].ni, /^[0-9a-f-]{36}$/);
        const nama = r.kuki.map((c) => c.split("=")[0]).sort();
        assert.deepEqual(nama, ["_koak", "_kots"]);
        for (const c of r.kuki) {
          // The app's wrapper keeps the text between the first and second "=": the value must hold none.
          const nilai = c.split(";")[0].split("=").slice(1);
          assert.equal(nilai.length, 1);
          assert.ok(nilai[0].length >= 32);
          assert.ok(!c.includes(","), "a comma would split the cookie in the app's wrapper");
        }
      } else {
        assert.equal(r.kuki.length, 0);
      }
    });
  }

  test("a route that needs a login answers 401 and expires _koak when the cookie is missing, forged or expired", async () => {
    const tanpa = new Klien(uji.url);
    const palsu = new Klien(uji.url);
    palsu.kuki.set("_koak", "palsu");
    const asli = new Klien(uji.url);
    const niAkun = await asli.masuk();
    const tukar = new Klien(uji.url);
    await tukar.masuk();
    tukar.kuki.set("_kots", asli.kuki.get("_kots")!);

    for (const [nama, k] of [["none", tanpa], ["forged", palsu], ["mismatched _kots", tukar]] as const) {
      const r = await k.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun);
      assert.equal(r.status, 401, nama);
      assert.ok(r.kuki.some((c) => c.toLowerCase().includes("_koak") && c.toLowerCase().includes("max-age=0")), nama);
    }
    assert.equal((await asli.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun)).status, 200);
    uji.jam.ms += 3600 * 1000 + 1;
    const r = await asli.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun);
    assert.equal(r.status, 401);
    assert.match(r.kuki.join("\n").toLowerCase(), /_koak=; max-age=0/);
  });

  test("sign-out answers 200 with a JSON null, expires both cookies with the sign-in's attributes, and ends the login", async () => {
    const klien = new Klien(uji.url);
    const niAkun = await klien.masuk();
    const disimpan = new Map(klien.kuki);
    const atribut = (c: string) => c.split(";").slice(1).map((a) => a.trim()).filter((a) => !/^max-age=/i.test(a)).sort();
    const lain = new Klien(uji.url);
    const masuk = await lain.panggil("/modul/akun/masuk-akun", {
      layanan: "Tendara", "nama-akun-atau-alamat-surel": DEMO.namaAkun, "kata-sandi": DEMO.kataSandi, "kunci-masuk": null,
    });

    // Signed in, without cookies, and with a forged one: the client must drop its cookies every time.
    const palsu = new Klien(uji.url);
    palsu.kuki.set("_koak", "palsu");
    for (const [nama, k] of [["signed in", klien], ["no cookies", new Klien(uji.url)], ["forged", palsu]] as const) {
      const r = await k.panggil("/modul/akun/keluar-akun");
      // Not 204: the relay drops a 204's headers, and the expired cookies with them.
      assert.equal(r.status, 200, nama);
      assert.match(r.tipe, /^application\/json/, nama);
      assert.equal(r.bita.toString("utf8"), "null", nama);
      assert.deepEqual(r.kuki.map((c) => c.split(";")[0]).sort(), ["_koak=", "_kots="], nama);
      assert.ok(r.kuki.every((c) => /;\s*max-age=0(;|$)/i.test(c)), nama);
      for (const c of r.kuki) assert.deepEqual(atribut(c), atribut(masuk.kuki[0]), nama);
      assert.equal(k.kuki.size, 0, nama);
    }
    // The old cookies no longer work even if a client kept them.
    klien.kuki = disimpan;
    assert.equal((await klien.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun)).status, 401);
    // Another login of the same account stays.
    assert.equal((await lain.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun)).status, 200);
  });

  test("repeated wrong passwords lock the account's sign-in for a while", async () => {
    const kecil = await mulaiUji("kosong", { batasGagalMasuk: 3, lamaKunciPinDetik: 60 });
    try {
      const masuk = (sandi: string) => new Klien(kecil.url).panggil("/modul/akun/masuk-akun",
        { layanan: "Tendara", "nama-akun-atau-alamat-surel": DEMO.namaAkun, "kata-sandi": sandi, "kunci-masuk": null });
      assert.equal((await masuk("salah1")).body, "Kata sandi salah");
      assert.equal((await masuk(DEMO.kataSandi)).status, 200, "a success resets the count");
      assert.equal((await masuk("salah2")).body, "Kata sandi salah");
      assert.equal((await masuk("salah3")).body, "Kata sandi salah");
      assert.match((await masuk("salah4")).body, /^Terlalu banyak percobaan masuk/);
      const terkunci = await masuk(DEMO.kataSandi);
      assert.equal(terkunci.status, 422);
      assert.equal(terkunci.kuki.length, 0);
      kecil.jam.ms += 61_000;
      assert.equal((await masuk(DEMO.kataSandi)).status, 200);
    } finally {
      await kecil.close();
    }
  });

  test("public look-ups need no login", async () => {
    const klien = new Klien(uji.url);
    const kasus: [string, unknown][] = [
      ["/modul/tendara/unduh-status-umum", ["Aktif", "Nonaktif"]],
      ["/modul/tendara/unduh-satuan-harga", ["Persen", "Rupiah"]],
      ["/modul/tendara/unduh-satuan-berat", ["Miligram", "Gram", "Ons", "Kilogram"]],
    ];
    for (const [alamat, harap] of kasus) {
      const r = await klien.panggil(alamat);
      assert.equal(r.status, 200, alamat);
      assert.deepEqual(r.body, harap);
    }
    const satuan = (await klien.panggil("/modul/tendara/unduh-satuan")).body;
    assert.deepEqual(satuan.map((s: object) => Object.keys(s)[0]), ["Jumlah", "Berat", "Volume", "Panjang"]);
    // Each kind's unit list is the contract's, in its order.
    for (const jenis of JENIS_SATUAN) {
      const r = await klien.panggil(`/modul/tendara/unduh-satuan-${jenis.toLowerCase()}`);
      assert.deepEqual(r.body, SATUAN[jenis], jenis);
    }
    assert.ok((await klien.panggil("/modul/tendara/unduh-tipe-transaksi")).body.includes("Beli"));
  });
});

describe("web sign-in with one-time keys", () => {
  let uji: Uji;
  before(async () => { uji = await mulaiUji("demo"); });
  after(() => uji.close());

  async function kirimForm(td: string, nama: string, sandi: string) {
    return fetch(`${uji.url}/pendaftaran`, {
      method: "POST",
      redirect: "manual",
      headers: { "content-type": "application/x-www-form-urlencoded" },
      body: new URLSearchParams({ td, "nama-akun-atau-alamat-surel": nama, "kata-sandi": sandi }).toString(),
    });
  }

  test("the form signs in and returns a key that signs the app in once", async () => {
    const td = "tendara://vormel.test/tendara/masuk?km=";
    const halaman = await fetch(`${uji.url}/pendaftaran?td=${encodeURIComponent(td)}`);
    assert.equal(halaman.status, 200);
    assert.match(await halaman.text(), /<form method="post" action="\/pendaftaran">/);

    const salah = await kirimForm(td, DEMO.namaAkun, "salah");
    assert.equal(salah.status, 200);
    assert.match(await salah.text(), /Nama pengguna atau kata sandi salah/);

    const r = await kirimForm(td, DEMO.alamatSurel, DEMO.kataSandi);
    assert.equal(r.status, 303);
    const lokasi = r.headers.get("location")!;
    assert.ok(lokasi.startsWith(td));
    const km = new URL(lokasi).searchParams.get("km")!;
    assert.ok(km.length > 20);

    const permintaan = { layanan: "Tendara", "nama-akun-atau-alamat-surel": "_", "kata-sandi": "_", "kunci-masuk": km };
    const klien = new Klien(uji.url);
    const masuk = await klien.panggil("/modul/akun/masuk-akun", permintaan);
    assert.equal(masuk.status, 200);
    assert.ok(klien.kuki.has("_koak"));
    const lagi = await new Klien(uji.url).panggil("/modul/akun/masuk-akun", permintaan);
    assert.equal(lagi.status, 422);
    assert.equal(lagi.body, "Kunci masuk tidak valid atau sudah kedaluwarsa");
  });

  test("keys expire, and return addresses outside the app's scheme are refused", async () => {
    const td = "tendara://vormel.test/tendara/masuk?km=";
    const r = await kirimForm(td, DEMO.namaAkun, DEMO.kataSandi);
    const km = new URL(r.headers.get("location")!).searchParams.get("km")!;
    uji.jam.ms += 11 * 60 * 1000;
    const kadaluwarsa = await new Klien(uji.url).panggil("/modul/akun/masuk-akun",
      { layanan: "Tendara", "nama-akun-atau-alamat-surel": "_", "kata-sandi": "_", "kunci-masuk": km });
    assert.equal(kadaluwarsa.status, 422);

    for (const jahat of ["https://jahat.test/?km=", "javascript:alert(1)//", ""]) {
      assert.equal((await fetch(`${uji.url}/pendaftaran?td=${encodeURIComponent(jahat)}`)).status, 400, jahat);
      assert.equal((await kirimForm(jahat, DEMO.namaAkun, DEMO.kataSandi)).status, 400, jahat);
    }
    const reset = await fetch(`${uji.url}/atur-ulang-kata-sandi`);
    assert.equal(reset.status, 200);
    assert.match(await reset.text(), /Atur Ulang Kata Sandi/);
  });
});

describe("admin of the product, PIN verification and sessions", () => {
  let uji: Uji;
  before(async () => { uji = await mulaiUji("kosong", { batasGagalPin: 3, lamaKunciPinDetik: 120 }); });
  after(() => uji.close());

  test("first run: no admin (204), admin upload with a hashed PIN, then the check lists it", async () => {
    const klien = new Klien(uji.url);
    const ni = await klien.masuk();
    const cek = () => klien.panggil("/modul/akun/cek-admin-produk", { ni, "admin-produk": "Tendara" });
    assert.equal((await cek()).status, 204);
    assert.equal((await klien.panggil("/tendara/manajemen/unduh-tempat-usaha", ni)).status, 204);

    const unggah = (nama: string, pin: string) => klien.panggil("/modul/akun/unggah-admin-produk-terbaru", { ni, "admin-produk": "Tendara", "nama-pengguna": nama, pin });
    const tolakan: [string, string, string][] = [
      ["", "123456", "Nama pengguna tidak boleh kosong"],
      ["Bos", "", "Pin tidak boleh kosong"],
      ["Bos", "12a4", "PIN harus terdiri dari 4 sampai 6 angka"],
      ["Bos", "1234567", "PIN harus terdiri dari 4 sampai 6 angka"],
    ];
    for (const [nama, pin, pesan] of tolakan) {
      const r = await unggah(nama, pin);
      assert.equal(r.status, 422);
      assert.equal(r.body, pesan);
    }
    assert.equal((await unggah("Bos", "654321")).status, 200);
    const r = await cek();
    assert.equal(r.status, 200);
    assert.deepEqual(r.body, [{ "nama-pengguna": "Bos" }]);
    // Another account's identifier is refused.
    assert.equal((await klien.panggil("/modul/akun/cek-admin-produk", { ni: "lain", "admin-produk": "Tendara" })).status, 422);
  });

  test("PIN refusals share one message and lock the user out after repeated failures", async () => {
    const klien = new Klien(uji.url);
    const ni = await klien.masuk();
    const tempat = await klien.panggil("/modul/tendara/buat-templat-tempat-usaha", ni);
    assert.equal(tempat.status, 200);
    const niTempat = tempat.body[0].ni;
    const pegawai = await klien.panggil("/tendara/manajemen/unggah-pegawai", {
      ni: "", "ni-tempat-usaha": niTempat, "nama-pengguna": "Rina", "alamat-surel": "rina@contoh.test", "nomor-telepon": "", pin: "4321", tipe: "Kasir",
    });
    assert.equal(pegawai.status, 200);
    const niPegawai = pegawai.body[0].ni;
    const verifikasi = (nama: string, pin: string, niP = niPegawai) =>
      klien.panggil("/modul/tendara/verifikasi-pin-pengguna", { ni: niP, "ni-tempat-usaha": niTempat, "nama-pengguna": nama, pin, tipe: "Kasir" });

    const benar = await verifikasi("Rina", "4321");
    assert.equal(benar.status, 200);
    assert.deepEqual(benar.body, [{ ni: niPegawai, "nama-pengguna": "Rina", tipe: "Kasir" }]);

    const pesan = new Set<string>();
    for (const [nama, pin, niP] of [["Rina", "0000", niPegawai], ["Salah", "4321", niPegawai], ["Rina", "4321", "bukan-pegawai"]] as const) {
      const r = await verifikasi(nama, pin, niP);
      assert.equal(r.status, 422);
      pesan.add(r.body);
    }
    assert.deepEqual([...pesan], ["Nama pengguna atau PIN salah"]);

    // Third failure on the same user locks it; even the right PIN is refused while locked.
    await verifikasi("Rina", "1111");
    const r = await verifikasi("Rina", "2222");
    assert.equal(r.status, 422);
    assert.match(r.body, /Terlalu banyak percobaan/);
    assert.match((await verifikasi("Rina", "4321")).body, /Terlalu banyak percobaan/);
    uji.jam.ms += 121 * 1000;
    assert.equal((await verifikasi("Rina", "4321")).status, 200);

    const sesi = await klien.panggil("/modul/tendara/unggah-sesi-mulai", {
      ni: niPegawai, "ni-tempat-usaha": niTempat, "nama-pengguna": "Rina", pin: "4321", tipe: "Kasir",
      perangkat: "linux-x86_64-cl-0", "ni-jadwal": "", mulai: 1749535200, "uang-tunai": 50000, catatan: null,
    });
    assert.equal(sesi.status, 200);
    assert.equal(typeof sesi.body[0], "string");
    const pengguna = await klien.panggil("/tendara/utama/unduh-pengguna", { ni: niPegawai, tipe: "Kasir" });
    assert.deepEqual(pengguna.body, [{ ni: niPegawai, "nama-pengguna": "Rina", tipe: "Kasir" }]);
    const selesai = { ni: sesi.body[0], "ni-tempat-usaha": niTempat, selesai: 1749564000, "uang-tunai": 75000, catatan: null };
    assert.equal((await klien.panggil("/modul/tendara/unggah-sesi-selesai", selesai)).status, 200);
    assert.equal((await klien.panggil("/modul/tendara/unggah-sesi-selesai", selesai)).status, 422);
  });
});

describe("demo data", () => {
  test("the demo shop has what every screen needs", async () => {
    const uji = await mulaiUji("demo");
    try {
      const toko = await bukaToko(uji);
      const k = toko.klien;
      const t = toko.niTempat;
      const pegawai = (await k.panggil("/tendara/manajemen/unduh-pegawai", t)).body;
      assert.deepEqual(pegawai.map((p: any) => p["nama-pengguna"]), DEMO.pegawai.map((p) => p.namaPengguna));
      for (const [i, p] of DEMO.pegawai.entries()) {
        const r = await k.panggil("/modul/tendara/verifikasi-pin-pengguna", { ni: pegawai[i].ni, "ni-tempat-usaha": t, "nama-pengguna": p.namaPengguna, pin: p.pin, tipe: "Kasir" });
        assert.equal(r.status, 200, p.namaPengguna);
      }
      assert.ok((await k.panggil("/tendara/manajemen/unduh-jadwal", t)).body.length >= 2);
      const produk = toko.etalase.produk;
      assert.ok(produk.some((p: any) => p["relasi-varian"].length > 0));
      assert.ok(produk.some((p: any) => p["relasi-varian"].length === 0));
      assert.ok(produk.some((p: any) => p["relasi-bahan-baku"].length > 0));
      assert.ok(new Set(produk.map((p: any) => Object.keys(p.satuan)[0])).size >= 3);
      for (const alamat of ["/tendara/manajemen/unduh-kategori-produk", "/tendara/manajemen/unduh-varian", "/tendara/manajemen/unduh-penyedia"]) {
        assert.equal((await k.panggil(alamat, t)).status, 200, alamat);
      }
    } finally {
      await uji.close();
    }
  });
});
