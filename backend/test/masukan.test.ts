import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { PNG } from "pngjs";
import { RUTE, type Rute } from "@tendara/contract";
import { bukaToko, Klien, mulaiUji, tambahAkun, transaksi, type Toko, type Uji } from "./bantu";

let uji: Uji;
let t: Toko;
before(async () => { uji = await mulaiUji(); t = await bukaToko(uji); });
after(() => uji.close());

describe("bad input never crashes the backend", () => {
  test("every route answers malformed payloads with 400 or 422, never 500", async () => {
    const rusak: [string, string | undefined][] = [
      ["not JSON", "{ini bukan json"],
      ["truncated JSON", '{"ni": "a'],
      ["empty body", undefined],
      ["null", "null"],
      ["number", "42"],
      ["array", "[1, 2, 3]"],
      ["object of wrong types", JSON.stringify({ ni: 5, "ni-tempat-usaha": [], nama: {}, "detail-transaksi": "x", diskon: null, dari: 1 })],
      ["deeply nested", "[".repeat(5000) + "]".repeat(5000)],
      ["huge string", JSON.stringify("x".repeat(200_000))],
      ["prototype keys", '{"__proto__": {"admin": true}, "constructor": {"prototype": {}}}'],
    ];
    // Sign-out last: it ends the login the other routes need.
    const rute = (Object.keys(RUTE) as Rute[]).sort((a, b) => Number(a.endsWith("keluar-akun")) - Number(b.endsWith("keluar-akun")));
    for (const alamat of rute) {
      for (const [nama, badan] of rusak) {
        const r = await t.klien.kirim(alamat, badan);
        assert.ok([200, 204, 400, 422].includes(r.status), `${alamat} with ${nama}: ${r.status} ${JSON.stringify(r.body)}`);
        if (nama === "not JSON" || nama === "truncated JSON") assert.equal(r.status, 400, `${alamat} with ${nama}`);
        if (r.status === 422 || r.status === 400) assert.equal(typeof r.body, "string");
      }
    }
    await t.klien.masuk();
  });

  const kasus: { nama: string; alamat: Rute; muatan: (t: Toko) => unknown; pesan: RegExp }[] = [
    { nama: "a number where the location id belongs", alamat: "/tendara/utama/unduh-etalase", muatan: () => 123, pesan: /^Muatan harus berupa teks$/ },
    { nama: "a missing field", alamat: "/tendara/manajemen/unduh-satu-produk", muatan: () => ({ ni: "x" }), pesan: /"ni-tempat-usaha" harus berupa teks/ },
    { nama: "a fractional quantity", alamat: "/tendara/utama/unggah-transaksi-produk", muatan: (t) => ({ ...transaksi(t, [{ ni: t.produk("Es Teh Manis").ni, jumlah: 1.5 }], { diterima: 50000 }) }), pesan: /"detail-transaksi\[0\]\.jumlah" harus berupa bilangan bulat/ },
    { nama: "an infinite amount", alamat: "/tendara/utama/unggah-transaksi-produk", muatan: (t) => ({ ...transaksi(t, [], { diterima: 1 }), "pertukaran-tunai": { diterima: "1e999", kembalian: 0 } }), pesan: /harus berupa angka/ },
    { nama: "a unit with two kinds", alamat: "/tendara/manajemen/unggah-bahan-baku", muatan: (t) => ({ "ni-tempat-usaha": t.niTempat, nama: "Tepung", harga: 1, stok: 1, satuan: { Berat: "Gram", Volume: "Liter" } }), pesan: /hanya boleh berisi satu jenis satuan/ },
    { nama: "an unknown schedule type", alamat: "/tendara/manajemen/unggah-jadwal", muatan: (t) => ({ "ni-tempat-usaha": t.niTempat, nama: "X", mulai: 1, durasi: 1, tipe: "Bulanan", mingguan: null, pola: null }), pesan: /harus salah satu dari: Harian, Mingguan, Pola/ },
    { nama: "a date that is not one", alamat: "/tendara/utama/unduh-laporan", muatan: (t) => ({ "ni-tempat-usaha": t.niTempat, dari: "kemarin", sampai: "2025-01-01" }), pesan: /"dari" harus berupa tanggal/ },
    { nama: "a history page that is too large", alamat: "/tendara/utama/unduh-riwayat-transaksi", muatan: (t) => ({ "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit: 100000, offset: 0 }), pesan: /"limit" tidak boleh lebih dari 100/ },
  ];
  for (const k of kasus) {
    test(`422 with an Indonesian message for ${k.nama}`, async () => {
      const r = await t.klien.panggil(k.alamat, k.muatan(t));
      assert.equal(r.status, 422);
      assert.match(r.body, k.pesan);
    });
  }

  test("unknown routes answer 404, the probe 200, preflights 204 with CORS for the app's origin", async () => {
    for (const alamat of ["/modul/akun/tidak-ada", "/tendara/utama/", "/lain", "/modul/tendara/unduh-satuan/../masuk-akun"]) {
      const r = await t.klien.panggil(alamat, {});
      assert.equal(r.status, 404, alamat);
    }
    const akar = await fetch(`${uji.url}/`);
    assert.equal(akar.status, 200);
    assert.equal(akar.headers.get("access-control-allow-origin"), "tendara-app://app");
    const pra = await fetch(`${uji.url}/tendara/utama/unduh-etalase`, {
      method: "OPTIONS",
      headers: { origin: "tendara-app://app", "access-control-request-method": "POST", "access-control-request-headers": "content-type, cookie" },
    });
    assert.equal(pra.status, 204);
    assert.equal(pra.headers.get("access-control-allow-origin"), "tendara-app://app");
    assert.equal(pra.headers.get("access-control-allow-credentials"), "true");
    assert.match(pra.headers.get("access-control-allow-headers")!, /content-type/);
    assert.match(pra.headers.get("access-control-allow-headers")!, /cookie/);
  });
});

describe("catalogue editing", () => {
  test("categories and variants keep order, add new sub items and drop the removed ones", async () => {
    const k = t.klien;
    const satu = async (alamat: Rute, ni: string) => (await k.panggil(alamat, { ni, "ni-tempat-usaha": t.niTempat })).body[0];
    const buat = await k.panggil("/tendara/manajemen/unggah-varian", { ni: "", "ni-tempat-usaha": t.niTempat, nama: "Level", sub: [{ ni: null, nama: "Pedas" }, { ni: null, nama: "Sedang" }, { ni: null, nama: "Manis" }], dihapus: [] });
    assert.equal(buat.status, 200);
    const ni = buat.body[0].ni;
    const v = await satu("/tendara/manajemen/unduh-satu-varian", ni);
    assert.deepEqual(v.sub.map((s: any) => s.nama), ["Pedas", "Sedang", "Manis"]);
    const [pedas, sedang, manis] = v.sub;
    const ubah = await k.panggil("/tendara/manajemen/unggah-varian", { ni, "ni-tempat-usaha": t.niTempat, nama: "Level Rasa", sub: [{ ni: null, nama: "Gurih" }, pedas, manis], dihapus: [sedang.ni] });
    assert.equal(ubah.status, 200);
    const baru = await satu("/tendara/manajemen/unduh-satu-varian", ni);
    assert.equal(baru.nama, "Level Rasa");
    assert.deepEqual(baru.sub.map((s: any) => s.nama), ["Gurih", "Pedas", "Manis"]);
    assert.equal(baru.sub[1].ni, pedas.ni);

    const tolakan: [Rute, object, string][] = [
      ["/tendara/manajemen/unggah-varian", { nama: "Satu", sub: [{ ni: null, nama: "A" }] }, "Jumlah pilihan varian tidak boleh kurang dari 2"],
      ["/tendara/manajemen/unggah-varian", { nama: "", sub: [] }, "Nama varian tidak boleh kosong"],
      ["/tendara/manajemen/unggah-varian", { nama: "Dua", sub: [{ ni: null, nama: "A" }, { ni: null, nama: "" }] }, "Nama sub varian tidak boleh kosong"],
      ["/tendara/manajemen/unggah-kategori-produk", { nama: "Kat", sub: [{ ni: null, nama: "" }] }, "Nama sub kategori tidak boleh kosong"],
      ["/tendara/manajemen/unggah-kategori-produk", { nama: "Kat", sub: [{ ni: sedang.ni, nama: "Curian" }] }, "Sub item tidak valid"],
    ];
    for (const [alamat, isi, pesan] of tolakan) {
      const r = await k.panggil(alamat, { ni: "", "ni-tempat-usaha": t.niTempat, dihapus: [], ...isi });
      assert.equal(r.status, 422, pesan);
      assert.equal(r.body, pesan);
    }
    const kategoriBaru = await k.panggil("/tendara/manajemen/unggah-kategori-produk", { ni: "", "ni-tempat-usaha": t.niTempat, nama: "Minuman Dingin", sub: [], dihapus: [] });
    assert.equal(kategoriBaru.status, 200);
  });

  test("removing a variant option also removes it from the products that offered it", async () => {
    const k = t.klien;
    const kopi = t.produk("Kopi Susu Aren").ni;
    const ukuran = t.etalase.varian.find((g: any) => g.nama === "Ukuran");
    const l = t.opsi("Ukuran", "L");
    const r = await k.panggil("/tendara/manajemen/unggah-varian", {
      ni: ukuran.ni, "ni-tempat-usaha": t.niTempat, nama: "Ukuran", sub: ukuran.sub.filter((s: any) => s.ni !== l), dihapus: [l],
    });
    assert.equal(r.status, 200);
    const produk = (await k.panggil("/tendara/manajemen/unduh-satu-produk", { ni: kopi, "ni-tempat-usaha": t.niTempat })).body[0];
    assert.ok(!produk["relasi-varian"].some((v: any) => v.ni === l));
    assert.ok(!produk["relasi-varian-bahan-baku"].some((v: any) => v.ni === l));
    const jual = await k.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: kopi, varian: [l], jumlah: 1 }], { diterima: 100000 }));
    assert.equal(jual.status, 422);
  });

  test("products are checked like the editor checks them, and their relations must be the location's own", async () => {
    const dasar = {
      ni: "", "ni-tempat-usaha": t.niTempat, "relasi-kategori-produk": [], "relasi-penyedia": [], "relasi-varian": [], "relasi-bahan-baku": [],
      "relasi-varian-bahan-baku": [], sku: "", nama: "Donat", deskripsi: "", "harga-modal": 2000, "harga-jual": 5000, satuan: { Jumlah: "Pcs" },
      "pembelian-minimum": 1, stok: 0, "stok-minimum": 0, lokasi: "", gambar: null, "kode-batang": "", "kode-cepat-tanggap": "", "target-penjualan-harian": 0, tipe: "None",
    };
    const tolakan: [object, string][] = [
      [{ nama: "Do" }, "Nama tidak boleh kurang dari 3 karakter"],
      [{ "harga-modal": 0 }, "Harga modal tidak boleh kosong"],
      [{ "harga-jual": 0 }, "Harga jual tidak boleh kosong"],
      [{ satuan: {} }, "Satuan tidak boleh kosong"],
      [{ satuan: { Jumlah: "Ember" } }, "Satuan tidak boleh kosong"],
      [{ "pembelian-minimum": 0 }, "Pembelian minimum tidak boleh kosong"],
      [{ stok: -1 }, "Stok tidak boleh kurang dari 0"],
      [{ tipe: "Rahasia" }, "Status produk tidak valid"],
      [{ "relasi-kategori-produk": ["bukan-kategori"] }, "Kategori produk tidak valid"],
      [{ "relasi-bahan-baku": [{ ni: t.bahan.get("Susu Segar"), konten: { satuan: { Berat: "Gram" }, jumlah: 5 } }] }, "Satuan bahan baku tidak sesuai"],
      [{ "relasi-varian-bahan-baku": [{ ni: t.opsi("Suhu", "Dingin"), "relasi-bahan-baku": [] }] }, "Bahan baku per varian tidak valid"],
      [{ gambar: { sumber: "bukan-png", deskripsi: "x" } }, "Gambar tidak valid, harus berupa PNG"],
      [{ gambar: { sumber: Buffer.from("GIF89a....").toString("base64"), deskripsi: "x" } }, "Gambar tidak valid, harus berupa PNG"],
      [{ ni: "produk-lain" }, "Produk tidak ditemukan"],
    ];
    for (const [ubah, pesan] of tolakan) {
      const r = await t.klien.panggil("/tendara/manajemen/unggah-produk", { ...dasar, ...ubah });
      assert.equal(r.status, 422, `${JSON.stringify(ubah)}: ${r.body}`);
      assert.equal(r.body, pesan);
    }
    assert.equal((await t.klien.panggil("/tendara/manajemen/unggah-produk", { ...dasar, nama: "Don" })).status, 200);
  });

  test("an uploaded PNG is stored, named, and served bounded by l", async () => {
    const png = new PNG({ width: 600, height: 300 });
    for (let i = 0; i < png.data.length; i += 4) png.data.set([200, 30, 60, 255], i);
    const sumber = PNG.sync.write(png).toString("base64");
    const r = await t.klien.panggil("/tendara/manajemen/unggah-produk", {
      ni: "", "ni-tempat-usaha": t.niTempat, nama: "Kue Lapis", "harga-modal": 1, "harga-jual": 2, satuan: { Jumlah: "Pcs" },
      "pembelian-minimum": 1, stok: 1, gambar: { sumber, deskripsi: "kue.png" },
    });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const produk = (await t.klien.panggil("/tendara/manajemen/unduh-satu-produk", { ni: r.body[0].ni, "ni-tempat-usaha": t.niTempat })).body[0];
    const nama = produk.gambar.sumber;
    assert.match(nama, /^[0-9a-f]{32}$/);
    assert.equal(produk.gambar.deskripsi, "kue.png");

    const penuh = await fetch(`${uji.url}/media?s=${nama}`);
    assert.equal(penuh.headers.get("content-type"), "image/png");
    const asli = PNG.sync.read(Buffer.from(await penuh.arrayBuffer()));
    assert.deepEqual([asli.width, asli.height], [600, 300]);
    const kecil = PNG.sync.read(Buffer.from(await (await fetch(`${uji.url}/media?s=${nama}&l=256`)).arrayBuffer()));
    assert.deepEqual([kecil.width, kecil.height], [256, 128]);
    assert.deepEqual([...kecil.data.subarray(0, 4)], [200, 30, 60, 255]);
    for (const salah of ["?s=tidak-ada", "?s=", `?s=${nama}&l=abc`, `?s=${nama}&l=0`]) {
      assert.ok([400, 404].includes((await fetch(`${uji.url}/media${salah}`)).status), salah);
    }
    // Saving the product again with the stored name keeps the same image.
    const lagi = await t.klien.panggil("/tendara/manajemen/unggah-produk", { ...produk, gambar: { sumber: nama, deskripsi: "kue.png" } });
    assert.equal(lagi.status, 200);
  });
});

describe("the 204 cases", () => {
  test("an empty location's lists, a missing record and a range without sales answer 204", async () => {
    const k = t.klien;
    const desa = async () => {
      let induk = "0198c77e-d7eb-77fe-9da9-b437dc3dfd72";
      for (let i = 0; i < 4; i++) induk = (await k.panggil("/tendara/manajemen/unduh-wilayah", induk)).body[0].ni;
      return induk;
    };
    const dasar = { ni: "", "ni-akun": t.niAkun, "ni-wilayah": await desa(), nama: "Gerai Baru", deskripsi: "", "alamat-surel": "gerai@contoh.test", "nomor-telepon": "", "detail-alamat": "", gambar: null, tipe: "None" };
    const tolakan: [object, string][] = [
      [{ nama: "AB" }, "Nama tempat usaha minimum 3 karakter"],
      [{ "alamat-surel": "" }, "Alamat surel tidak boleh kosong"],
      [{ "ni-wilayah": "0198c77e-d7eb-77fe-9da9-b437dc3dfd72" }, "Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)"],
    ];
    for (const [ubah, pesan] of tolakan) {
      const r = await k.panggil("/tendara/manajemen/unggah-tempat-usaha", { ...dasar, ...ubah });
      assert.equal(r.body, pesan);
    }
    const baru = await k.panggil("/tendara/manajemen/unggah-tempat-usaha", { ...dasar, nama: "ABC" });
    assert.equal(baru.status, 200);
    const niBaru = baru.body[0].ni;
    const satu = (await k.panggil("/tendara/manajemen/unduh-satu-tempat-usaha", { ni: niBaru, "ni-akun": t.niAkun })).body[0];
    assert.equal(satu["ni-wilayah"], dasar["ni-wilayah"]);
    assert.ok(satu["ni-provinsi"] && satu["ni-kabupaten-atau-kota"] && satu["ni-kecamatan"]);
    assert.match(satu["kode-pos"], /^\d{5}$/);

    for (const alamat of ["/tendara/manajemen/unduh-produk", "/tendara/manajemen/unduh-kategori-produk", "/tendara/manajemen/unduh-varian",
      "/tendara/manajemen/unduh-bahan-baku", "/tendara/manajemen/unduh-penyedia", "/tendara/manajemen/unduh-pegawai",
      "/tendara/manajemen/unduh-jadwal", "/tendara/manajemen/unduh-transaksi-stok"] as const) {
      const r = await k.panggil(alamat, niBaru);
      assert.equal(r.status, 204, alamat);
      assert.equal(r.bita.length, 0);
    }
    for (const alamat of ["/tendara/manajemen/unduh-satu-produk", "/tendara/manajemen/unduh-satu-kategori-produk", "/tendara/manajemen/unduh-satu-varian",
      "/tendara/manajemen/unduh-satu-bahan-baku", "/tendara/manajemen/unduh-satu-penyedia", "/tendara/manajemen/unduh-satu-pegawai", "/tendara/manajemen/unduh-satu-jadwal"] as const) {
      assert.equal((await k.panggil(alamat, { ni: "tidak-ada", "ni-tempat-usaha": niBaru })).status, 204, alamat);
    }
    assert.equal((await k.panggil("/tendara/utama/unduh-laporan", { "ni-tempat-usaha": niBaru, dari: "2025-06-01", sampai: "2025-06-30" })).status, 204);
    assert.equal((await k.panggil("/tendara/manajemen/unduh-wilayah", "tidak-ada")).status, 204);
    const etalase = (await k.panggil("/tendara/utama/unduh-etalase", niBaru)).body[0];
    assert.deepEqual(etalase, { "kategori-produk": [], varian: [], produk: [] });
  });
});

describe("records are scoped to the signed-in account", () => {
  test("another account can neither read nor change this account's data", async () => {
    await tambahAkun(uji.berkasDb, "tetangga", "tetangga@contoh.test", "SandiTetangga1");
    const lain = new Klien(uji.url);
    const niLain = await lain.masuk("tetangga", "SandiTetangga1");
    const tempatLain = (await lain.panggil("/modul/tendara/buat-templat-tempat-usaha", niLain)).body[0].ni;
    const roti = t.produk("Roti Bakar Cokelat");
    const pegawaiA = (await t.klien.panggil("/tendara/manajemen/unduh-pegawai", t.niTempat)).body[0];
    const sebelum = await t.stok();

    const percobaan: [string, Rute, unknown][] = [
      ["list A's locations", "/tendara/manajemen/unduh-tempat-usaha", t.niAkun],
      ["read A's location", "/tendara/manajemen/unduh-satu-tempat-usaha", { ni: t.niTempat, "ni-akun": t.niAkun }],
      ["read A's showcase", "/tendara/utama/unduh-etalase", t.niTempat],
      ["read A's summary", "/tendara/utama/unduh-ringkasan", t.niTempat],
      ["read A's history", "/tendara/utama/unduh-riwayat-transaksi", { "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit: 15, offset: 0 }],
      ["read A's report", "/tendara/utama/unduh-laporan", { "ni-tempat-usaha": t.niTempat, dari: "2025-01-01", sampai: "2025-12-31" }],
      ["read A's employees", "/tendara/manajemen/unduh-pegawai", t.niTempat],
      ["read A's product", "/tendara/manajemen/unduh-satu-produk", { ni: roti.ni, "ni-tempat-usaha": t.niTempat }],
      ["check A's admin", "/modul/akun/cek-admin-produk", { ni: t.niAkun, "admin-produk": "Tendara" }],
      ["replace A's admin", "/modul/akun/unggah-admin-produk-terbaru", { ni: t.niAkun, "admin-produk": "Tendara", "nama-pengguna": "Maling", pin: "999999" }],
      ["verify A's employee PIN", "/modul/tendara/verifikasi-pin-pengguna", { ni: pegawaiA.ni, "ni-tempat-usaha": t.niTempat, "nama-pengguna": "Sari", pin: "111111", tipe: "Kasir" }],
      ["rename A's location", "/tendara/manajemen/unggah-tempat-usaha", { ni: t.niTempat, "ni-akun": niLain, "ni-wilayah": "x", nama: "Diambil", deskripsi: "", "alamat-surel": "a@b.c", "nomor-telepon": "", "detail-alamat": "", gambar: null, tipe: "None" }],
      ["edit A's product from its own location", "/tendara/manajemen/unggah-produk", { ni: roti.ni, "ni-tempat-usaha": tempatLain, nama: "Roti Curian", "harga-modal": 1, "harga-jual": 1, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, stok: 0 }],
      ["add a product to A's location", "/tendara/manajemen/unggah-produk", { ni: "", "ni-tempat-usaha": t.niTempat, nama: "Sisipan", "harga-modal": 1, "harga-jual": 1, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, stok: 0 }],
      ["sell in A's location with A's session", "/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: roti.ni, jumlah: 1 }], { diterima: 50000 })],
      ["end A's session", "/modul/tendara/unggah-sesi-selesai", { ni: t.niSesi, "ni-tempat-usaha": t.niTempat, selesai: 1, "uang-tunai": 0, catatan: null }],
      ["move A's stock", "/tendara/manajemen/unggah-transaksi-stok", { "ni-tempat-usaha": t.niTempat, "ni-sesi": t.niSesi, "ni-penyedia": "", "tipe-transaksi": "Hilang", produk: [{ ni: roti.ni, harga: 1, satuan: { Jumlah: "Pcs" }, jumlah: 5 }], "bahan-baku": [] }],
      ["open A's dashboard", "/modul/superset/unduh-dasbor", { ni: t.niAkun, dasbor: "TendaraAdmin" }],
    ];
    for (const [nama, alamat, muatan] of percobaan) {
      const r = await lain.panggil(alamat, muatan);
      assert.ok([204, 422].includes(r.status), `${nama}: ${r.status} ${JSON.stringify(r.body)}`);
    }
    // Sell A's product id inside B's own location: unknown there.
    const campur = await lain.panggil("/tendara/utama/unggah-transaksi-produk", { ...transaksi(t, [{ ni: roti.ni, jumlah: 1 }], { diterima: 50000 }), "ni-tempat-usaha": tempatLain });
    assert.equal(campur.status, 422);

    assert.deepEqual(await t.stok(), sebelum);
    const produkA = (await t.klien.panggil("/tendara/manajemen/unduh-satu-produk", { ni: roti.ni, "ni-tempat-usaha": t.niTempat })).body[0];
    assert.equal(produkA.nama, "Roti Bakar Cokelat");
    assert.deepEqual((await t.klien.panggil("/modul/akun/cek-admin-produk", { ni: t.niAkun, "admin-produk": "Tendara" })).body, [{ "nama-pengguna": "Pemilik" }]);
    assert.equal((await t.klien.panggil("/tendara/manajemen/unduh-tempat-usaha", t.niAkun)).body.filter((x: any) => x.nama === "Diambil").length, 0);
    assert.ok(!(await t.klien.panggil("/tendara/manajemen/unduh-produk", t.niTempat)).body.some((p: any) => p.nama === "Sisipan"));
    // A's session is still open: A can still sell.
    assert.equal((await t.klien.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: roti.ni, jumlah: 1 }], { diterima: 50000 }))).status, 200);
    // B's own lists stay B's.
    assert.deepEqual((await lain.panggil("/tendara/manajemen/unduh-tempat-usaha", niLain)).body.map((x: any) => x.ni), [tempatLain]);
  });
});
