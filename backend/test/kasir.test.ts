import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { strFromU8, unzipSync } from "fflate";
import { bukaDb } from "../src/db";
import { bukaToko, mulaiUji, SIANG, transaksi, type Toko, type Uji } from "./bantu";

const JUAL = "/tendara/utama/unggah-transaksi-produk";

async function produkBaru(t: Toko, nama: string, harga: number, lain: Record<string, unknown> = {}): Promise<string> {
  const r = await t.klien.panggil("/tendara/manajemen/unggah-produk", {
    ni: "", "ni-tempat-usaha": t.niTempat, "relasi-kategori-produk": [], "relasi-penyedia": [], "relasi-varian": [],
    "relasi-bahan-baku": [], "relasi-varian-bahan-baku": [], sku: "", nama, deskripsi: "", "harga-modal": 5000, "harga-jual": harga,
    satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, stok: 100, "stok-minimum": 0, lokasi: "", gambar: null,
    "kode-batang": "", "kode-cepat-tanggap": "", "target-penjualan-harian": 0, tipe: "None", ...lain,
  });
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return r.body[0].ni;
}

function teksStruk(bita: number[]): string {
  return Buffer.from(bita).toString("latin1");
}

describe("sale pricing by the backend", () => {
  let uji: Uji;
  let t: Toko;
  let paket: string;
  before(async () => {
    uji = await mulaiUji();
    t = await bukaToko(uji);
    paket = await produkBaru(t, "Paket Hemat", 12345);
  });
  after(() => uji.close());

  const kasus: {
    nama: string;
    detail: (t: Toko) => { ni: string; varian?: string[]; jumlah: number; satuan?: object }[];
    diskon?: number; satuanDiskon?: string; diterima: number; total: number; kembalian: number;
  }[] = [
    { nama: "percent discount giving a fractional total", detail: () => [{ ni: paket, jumlah: 1 }], diskon: 10, diterima: 20000, total: 11110.5, kembalian: 8889.5 },
    { nama: "rupiah discount and exact cash", detail: (t) => [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 2 }], diskon: 5000, satuanDiskon: "Rupiah", diterima: 25000, total: 25000, kembalian: 0 },
    {
      nama: "variant extras from two groups, with a percent discount over two lines",
      detail: (t) => [
        { ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "L"), t.opsi("Suhu", "Dingin")], jumlah: 1 },
        { ni: t.produk("Es Teh Manis").ni, jumlah: 1 },
      ],
      diskon: 10, diterima: 50000, total: 29700, kembalian: 20300,
    },
    { nama: "quantity in another unit of the product's kind", detail: (t) => [{ ni: t.produk("Gula Aren Curah").ni, jumlah: 1500, satuan: { Berat: "Gram" } }], diterima: 63000, total: 63000, kembalian: 0 },
  ];
  for (const k of kasus) {
    test(`prices ${k.nama}`, async () => {
      const muatan = transaksi(t, k.detail(t), { diskon: k.diskon, satuanDiskon: k.satuanDiskon, diterima: k.diterima });
      // What the client claims as change is ignored.
      muatan["pertukaran-tunai"].kembalian = 999999;
      const r = await t.klien.panggil(JUAL, muatan);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.length, 1);
      assert.equal(r.body[0].total, k.total);
      assert.equal(r.body[0].kembalian, k.kembalian);
      const struk: number[] = r.body[0].struk;
      assert.ok(struk.every((b) => Number.isInteger(b) && b >= 0 && b <= 255));
      assert.deepEqual(struk.slice(0, 2), [0x1b, 0x40], "starts by initialising the printer");
      assert.deepEqual(struk.slice(-3), [0x1d, 0x56, 0x01], "ends with a cut");
    });
  }

  test("the receipt names the outlet, lines, options, totals, cash, change, date and number", async () => {
    const kopi = t.produk("Kopi Susu Aren").ni;
    const r = await t.klien.panggil(JUAL, transaksi(t, [{ ni: kopi, varian: [t.opsi("Ukuran", "M")], jumlah: 2 }, { ni: paket, jumlah: 1 }], { diskon: 10, diterima: 100000 }));
    assert.equal(r.status, 200);
    const teks = teksStruk(r.body[0].struk);
    const nomor = String(r.body[0].nomor).padStart(5, "0");
    for (const bagian of ["Kopi Senja", "Kopi Susu Aren", "+ Ukuran: M", "2 x Rp21.000", "Rp42.000", "Paket Hemat", "Subtotal", "Rp54.345",
      "Diskon (10%)", "-Rp5.434,50", "TOTAL", "Rp48.910,50", "Tunai", "Rp100.000", "Kembalian", "Rp51.089,50", "10/06/2025 12:00", `#${nomor}`]) {
      assert.ok(teks.includes(bagian), `receipt lacks ${bagian}:\n${teks}`);
    }
    assert.ok(teks.split("\n").every((baris) => baris.replace(/[\x00-\x1f]/g, "").length <= 40), "lines fit the paper");
  });

  const tolakan: { nama: string; muatan: (t: Toko) => object; pesan: string }[] = [
    { nama: "cash below the total", muatan: (t) => transaksi(t, [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 1 }], { diterima: 14999 }), pesan: "Uang yang diterima kurang" },
    { nama: "no cash", muatan: (t) => transaksi(t, [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 1 }], { diterima: 0 }), pesan: "Metode pembayaran tunai tidak valid" },
    { nama: "a discount above the subtotal", muatan: (t) => transaksi(t, [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 1 }], { diskon: 20000, satuanDiskon: "Rupiah", diterima: 1 }), pesan: "Total tidak boleh < 0" },
    { nama: "an option the product does not offer", muatan: (t) => transaksi(t, [{ ni: t.produk("Es Teh Manis").ni, varian: [t.opsi("Ukuran", "L")], jumlah: 1 }], { diterima: 50000 }), pesan: "Varian Es Teh Manis tidak valid" },
    { nama: "two options of one group", muatan: (t) => transaksi(t, [{ ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "S"), t.opsi("Ukuran", "L")], jumlah: 1 }], { diterima: 50000 }), pesan: "Varian Kopi Susu Aren tidak valid" },
    { nama: "below the minimum purchase", muatan: (t) => transaksi(t, [{ ni: t.produk("Keripik Singkong").ni, jumlah: 1 }], { diterima: 50000 }), pesan: "Pembelian minimum Keripik Singkong adalah 2" },
    { nama: "an unknown product", muatan: (t) => transaksi(t, [{ ni: "tidak-ada", jumlah: 1 }], { diterima: 50000 }), pesan: "Produk tidak ditemukan" },
    { nama: "a unit of another kind", muatan: (t) => transaksi(t, [{ ni: t.produk("Gula Aren Curah").ni, jumlah: 1, satuan: { Volume: "Liter" } }], { diterima: 50000 }), pesan: "Satuan Gula Aren Curah tidak sesuai" },
    { nama: "no lines", muatan: (t) => transaksi(t, [], { diterima: 50000 }), pesan: "Belum ada yang dipesan" },
    { nama: "a closed or unknown session", muatan: (t) => ({ ...transaksi(t, [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 1 }], { diterima: 50000 }), "ni-sesi": "lama" }), pesan: "Sesi tidak valid" },
    { nama: "a payment method other than cash", muatan: (t) => ({ ...transaksi(t, [{ ni: t.produk("Roti Bakar Cokelat").ni, jumlah: 1 }], { diterima: 50000 }), "metode-pembayaran": { tipe: "qris", bank: "" } }), pesan: "Metode pembayaran tidak valid" },
  ];
  for (const k of tolakan) {
    test(`refuses ${k.nama} with 422 and changes no stock`, async () => {
      const sebelum = await t.stok();
      const nomor = (await t.klien.panggil("/modul/tendara/unduh-nomor-transaksi-harian", t.niTempat)).body[0];
      const r = await t.klien.panggil(JUAL, k.muatan(t));
      assert.equal(r.status, 422);
      assert.equal(r.body, k.pesan);
      assert.deepEqual(await t.stok(), sebelum);
      assert.equal((await t.klien.panggil("/modul/tendara/unduh-nomor-transaksi-harian", t.niTempat)).body[0], nomor);
    });
  }
});

describe("stock through recipes, per-option extras and stock transactions", () => {
  let uji: Uji;
  let t: Toko;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji); });
  after(() => uji.close());

  test("the showcase gives recipe amounts in each raw material's own unit", () => {
    const kopi = t.produk("Kopi Susu Aren");
    const jumlah = (nama: string) => kopi["relasi-bahan-baku"].find((e: any) => e.ni === t.bahan.get(nama)).jumlah;
    assert.equal(jumlah("Biji Kopi Arabika"), 0.018);
    assert.equal(jumlah("Susu Segar"), 0.15);
    const tambahanL = kopi["relasi-varian-bahan-baku"].filter((e: any) => e["ni-varian"] === t.opsi("Ukuran", "L"));
    assert.deepEqual(tambahanL.map((e: any) => e.jumlah).sort(), [0.006, 0.05]);
    assert.deepEqual(kopi["relasi-varian"].find((e: any) => e.ni === t.opsi("Ukuran", "M")), { ni: t.opsi("Ukuran", "M"), harga: 3000 });
  });

  test("a sale takes raw materials by recipe plus extras, and products without a recipe from their own stock", async () => {
    const kopi = t.produk("Kopi Susu Aren").ni, roti = t.produk("Roti Bakar Cokelat").ni;
    const sebelum = await t.stok();
    const r = await t.klien.panggil(JUAL, transaksi(t, [
      { ni: kopi, varian: [t.opsi("Ukuran", "L"), t.opsi("Suhu", "Panas")], jumlah: 2 },
      { ni: kopi, varian: [t.opsi("Ukuran", "M"), t.opsi("Suhu", "Panas")], jumlah: 1 },
      { ni: roti, jumlah: 3 },
    ], { diterima: 200000 }));
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const sesudah = await t.stok();
    const turun = (nama: string) => Math.round((sebelum.bahan.get(t.bahan.get(nama)!)! - sesudah.bahan.get(t.bahan.get(nama)!)!) * 1e6) / 1e6;
    // 2 × (18 + 6) g + 1 × 18 g of coffee; 2 × (150 + 50) ml + 1 × (150 + 30) ml of milk; 3 × 15 g of palm sugar.
    assert.equal(turun("Biji Kopi Arabika"), 0.066);
    assert.equal(turun("Susu Segar"), 0.58);
    assert.equal(turun("Gula Aren"), 0.045);
    assert.equal(turun("Daun Teh Melati"), 0);
    assert.equal(sesudah.produk.get(roti), sebelum.produk.get(roti)! - 3);
    assert.equal(sesudah.produk.get(kopi), sebelum.produk.get(kopi), "a recipe product keeps its own stock");
  });

  test("`Beli` adds stock in any unit of the kind, other kinds take it away, never below zero", async () => {
    const roti = t.produk("Roti Bakar Cokelat").ni, teh = t.bahan.get("Daun Teh Melati")!;
    const gerak = (tipe: string, produk: object[], bahan: object[], sesi = t.niSesi) => t.klien.panggil("/tendara/manajemen/unggah-transaksi-stok", {
      "ni-tempat-usaha": t.niTempat, "ni-sesi": sesi, "ni-penyedia": "", "tipe-transaksi": tipe,
      diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [], produk, "bahan-baku": bahan,
    });
    const awal = await t.stok();
    const beli = await gerak("Beli", [{ ni: roti, harga: 6000, satuan: { Jumlah: "Lusin" }, jumlah: 1 }], [{ ni: teh, harga: 150000, satuan: { Berat: "Kilogram" }, jumlah: 1 }]);
    assert.equal(beli.status, 200, JSON.stringify(beli.body));
    let s = await t.stok();
    assert.equal(s.produk.get(roti), awal.produk.get(roti)! + 12);
    assert.equal(s.bahan.get(teh), awal.bahan.get(teh)! + 1000);

    assert.equal((await gerak("Rusak", [{ ni: roti, harga: 6000, satuan: { Jumlah: "Pcs" }, jumlah: 2 }], [])).status, 200);
    s = await t.stok();
    assert.equal(s.produk.get(roti), awal.produk.get(roti)! + 10);

    const tolakan: [string, Promise<any>, string][] = [
      ["more than in stock", gerak("Hilang", [{ ni: roti, harga: 1, satuan: { Jumlah: "Pcs" }, jumlah: 100000 }], []), "Stok Roti Bakar Cokelat tidak mencukupi"],
      ["no items", gerak("Beli", [], []), "Belum ada transaksi"],
      ["unknown kind", gerak("Curi", [{ ni: roti, harga: 1, satuan: { Jumlah: "Pcs" }, jumlah: 1 }], []), "Tipe transaksi tidak valid"],
      ["amount without price", gerak("Beli", [{ ni: roti, harga: 0, satuan: { Jumlah: "Pcs" }, jumlah: 1 }], []), "Jumlah dan harga harus lebih dari 0"],
      ["no session", gerak("Beli", [{ ni: roti, harga: 1, satuan: { Jumlah: "Pcs" }, jumlah: 1 }], [], ""), "Sesi tidak valid"],
    ];
    for (const [nama, janji, pesan] of tolakan) {
      const r = await janji;
      assert.equal(r.status, 422, nama);
      assert.equal(r.body, pesan, nama);
    }
    assert.deepEqual(await t.stok(), s, "refused movements change nothing");

    const ikhtisar = (await t.klien.panggil("/tendara/manajemen/unduh-transaksi-stok", t.niTempat)).body[0];
    assert.equal(ikhtisar.produk.find((p: any) => p.ni === roti).stok, s.produk.get(roti));
    assert.ok(ikhtisar.penyedia.length >= 1);
    const penyedia = ikhtisar.penyedia.find((p: any) => p.nama === "CV Kopi Nusantara").ni;
    const tawaran = (await t.klien.panggil("/tendara/manajemen/unduh-satu-transaksi-stok", { "ni-tempat-usaha": t.niTempat, "ni-penyedia": penyedia })).body[0];
    assert.deepEqual(tawaran["bahan-baku"].map((b: any) => b.nama), ["Biji Kopi Arabika"]);
    assert.deepEqual(tawaran.produk.map((p: any) => p.nama), ["Kopi Susu Aren"]);
  });
});

describe("daily numbers, summary, history and reports", () => {
  let uji: Uji;
  let t: Toko;
  let paket: string;
  // A location of its own, so that every sale counted here is one these tests made.
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji, true); paket = await produkBaru(t, "Paket Hemat", 12345); });
  after(() => uji.close());

  const nomor = async (niTempat = t.niTempat) => (await t.klien.panggil("/modul/tendara/unduh-nomor-transaksi-harian", niTempat)).body[0];
  const jual = async (detail: { ni: string; jumlah: number; satuan?: object }[], diskon = 0) => {
    const r = await t.klien.panggil(JUAL, transaksi(t, detail, { diskon, diterima: 1_000_000 }));
    assert.equal(r.status, 200, JSON.stringify(r.body));
    return r.body[0];
  };

  test("the daily number counts up per outlet and starts again on the outlet's next local day", async () => {
    uji.jam.ms = Date.UTC(2025, 5, 9, 16, 58); // 23:58 WIB, 9 June
    const roti = t.produk("Roti Bakar Cokelat").ni;
    assert.equal(await nomor(), 1);
    assert.equal((await jual([{ ni: roti, jumlah: 1 }])).nomor, 1);
    assert.equal((await jual([{ ni: roti, jumlah: 1 }])).nomor, 2);
    assert.equal(await nomor(), 3);

    const lain = (await t.klien.panggil("/modul/tendara/buat-templat-tempat-usaha", t.niAkun)).body[0].ni;
    assert.equal(await nomor(lain), 1, "another outlet counts on its own");

    uji.jam.ms = Date.UTC(2025, 5, 9, 17, 1); // 00:01 WIB, 10 June
    assert.equal(await nomor(), 1);
  });

  test("summary figures are hundredths of a rupiah, today against yesterday", async () => {
    uji.jam.ms = SIANG; // 10 June, 12:00 WIB; yesterday holds two loaves of 15 000 (cost 6 000 each)
    await jual([{ ni: paket, jumlah: 1 }], 10);
    await jual([{ ni: t.produk("Gula Aren Curah").ni, jumlah: 1500, satuan: { Berat: "Gram" } }]);
    const r = await t.klien.panggil("/tendara/utama/unduh-ringkasan", t.niTempat);
    assert.equal(r.status, 200);
    assert.deepEqual(r.body[0], {
      "penjualan-kotor": { "hari-ini": 1_234_500 + 6_300_000, kemarin: 3_000_000 },
      "penjualan-bersih": { "hari-ini": 1_111_050 + 6_300_000, kemarin: 3_000_000 },
      "laba-kotor": { "hari-ini": 1_234_500 - 500_000 + 6_300_000 - 4_500_000, kemarin: 1_800_000 },
      "laba-bersih": { "hari-ini": 1_111_050 - 500_000 + 6_300_000 - 4_500_000, kemarin: 1_800_000 },
      diskon: 123_450,
      "jumlah-transaksi": 2,
      "jumlah-produk-terjual": { jumlah: "1 Pcs", berat: "1.5 Kilogram", volume: "0 Liter", panjang: "0 Meter" },
    });
  });

  test("history is latest first, in hundredths, with limit and offset", async () => {
    const riwayat = (limit: number, offset: number) => t.klien.panggil("/tendara/utama/unduh-riwayat-transaksi", { "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit, offset });
    const semua = (await riwayat(15, 0)).body;
    assert.deepEqual(semua.map((e: any) => e.nomor), [2, 1, 2, 1]);
    const paketJual = semua[1];
    assert.deepEqual(paketJual.produk, [{ jumlah: "1 Pcs", nama: "Paket Hemat", varian: [], harga: 1_234_500 }]);
    assert.equal(paketJual.diskon, 123_450);
    assert.equal(paketJual.subtotal, 1_234_500);
    assert.equal(paketJual.total, 1_111_050);
    assert.equal(paketJual.waktu, "10/06/2025 12:00");
    assert.deepEqual(paketJual["metode-pembayaran"], { tipe: "tunai", bank: "tunai" });
    assert.equal(semua[0].produk[0].jumlah, "1.5 Kilogram");
    assert.deepEqual((await riwayat(2, 1)).body.map((e: any) => e.total), [semua[1].total, semua[2].total]);
    assert.deepEqual((await riwayat(5, 10)).body, []);
  });

  test("the report is a zip of CSV files holding the range's sales, or 204 without sales", async () => {
    const laporan = (dari: string, sampai: string) => t.klien.panggil("/tendara/utama/unduh-laporan", { "ni-tempat-usaha": t.niTempat, dari, sampai });
    const r = await laporan("2025-06-10", "2025-06-10");
    assert.equal(r.status, 200);
    assert.equal(r.tipe, "application/zip");
    const berkas = unzipSync(new Uint8Array(r.bita));
    assert.deepEqual(Object.keys(berkas).sort(), ["detail-transaksi.csv", "transaksi.csv"]);
    const baris = strFromU8(berkas["transaksi.csv"]).replace(/^\ufeff/, "").trim().split("\r\n");
    assert.equal(baris[0], "tanggal,nomor,waktu,nama_pemesan,metode_pembayaran,subtotal,diskon,total,diterima,kembalian");
    assert.deepEqual(baris.slice(1).map((b) => b.split(",").slice(0, 2).join(",")), ["2025-06-10,1", "2025-06-10,2"]);
    assert.ok(baris[1].includes("12345.00,1234.50,11110.50"));
    assert.ok(strFromU8(berkas["detail-transaksi.csv"]).includes("Paket Hemat"));

    const dua = unzipSync(new Uint8Array((await laporan("2025-06-09", "2025-06-10")).bita));
    assert.equal(strFromU8(dua["transaksi.csv"]).trim().split("\r\n").length, 5);

    assert.equal((await laporan("2025-06-11", "2025-06-30")).status, 204);
    const terbalik = await laporan("2025-06-10", "2025-06-01");
    assert.equal(terbalik.status, 422);
    assert.equal((await laporan("2025-02-30", "2025-03-01")).status, 422);
  });

  test("the analysis dashboard is an HTML string for the signed-in account only", async () => {
    const r = await t.klien.panggil("/modul/superset/unduh-dasbor", { ni: t.niAkun, dasbor: "TendaraAdmin" });
    assert.equal(r.status, 200);
    assert.equal(typeof r.body, "string");
    assert.match(r.body, /^<!doctype html>/);
    assert.ok(r.body.includes("Kopi Senja"));
    assert.equal((await t.klien.panggil("/modul/superset/unduh-dasbor", { ni: "akun-lain", dasbor: "TendaraAdmin" })).status, 422);
  });
});

describe("sales on the demo catalogue: totals, change, receipt, daily number and the stock afterwards", () => {
  let uji: Uji;
  let t: Toko;
  let paket: string;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji); paket = await produkBaru(t, "Paket Hemat", 12345); });
  after(() => uji.close());

  type Baris = { ni: string; varian?: string[]; jumlah: number };
  const kasus: {
    nama: string; baris: (t: Toko) => Baris[]; diskon?: number; satuanDiskon?: string; diterima: number;
    total: number; kembalian: number;
    /** Expected fall per product or raw material name, in its own stock unit; everything else stays. */
    turun: Record<string, number>;
  }[] = [
    {
      nama: "10 % off a 12345-like subtotal, with a recipe drink and its option extra",
      baris: (t) => [{ ni: paket, jumlah: 1 }, { ni: t.produk("Teh Tarik").ni, varian: [t.opsi("Suhu", "Dingin")], jumlah: 1 }],
      diskon: 10, diterima: 30000, total: 25510.5, kembalian: 4489.5,
      turun: { "Paket Hemat": 1, "Daun Teh Melati": 6, "Susu Segar": 0.1, "Gula Aren": 0.01 },
    },
    {
      nama: "a rupiah discount on a product bought at its minimum and more",
      baris: (t) => [{ ni: t.produk("Donat Gula").ni, jumlah: 4 }], diskon: 5000, satuanDiskon: "Rupiah", diterima: 20000, total: 19000, kembalian: 1000,
      turun: { "Donat Gula": 4 },
    },
    {
      nama: "a recipe product whose chosen size adds price and raw material",
      baris: (t) => [{ ni: t.produk("Americano").ni, varian: [t.opsi("Ukuran", "L"), t.opsi("Suhu", "Dingin")], jumlah: 2 }],
      diterima: 50000, total: 38000, kembalian: 12000,
      turun: { "Biji Kopi Arabika": 0.06 },
    },
    {
      nama: "two lines of one recipe product with different sizes, each taking only its own extras",
      baris: (t) => [
        { ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "M"), t.opsi("Suhu", "Panas")], jumlah: 1 },
        { ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "S"), t.opsi("Suhu", "Dingin")], jumlah: 1 },
      ],
      diterima: 40000, total: 40000, kembalian: 0,
      turun: { "Biji Kopi Arabika": 0.036, "Susu Segar": 0.33, "Gula Aren": 0.03 },
    },
    {
      nama: "an option extra on products sold from their own stock",
      baris: (t) => [
        { ni: t.produk("Nasi Goreng Kampung").ni, varian: [t.opsi("Level Pedas", "Extra Pedas")], jumlah: 2 },
        { ni: t.produk("Mie Goreng Jawa").ni, varian: [t.opsi("Level Pedas", "Sedang")], jumlah: 1 },
      ],
      diterima: 100000, total: 77000, kembalian: 23000,
      turun: { "Nasi Goreng Kampung": 2, "Mie Goreng Jawa": 1 },
    },
    {
      nama: "a product out of stock, which still sells and goes below zero",
      baris: (t) => [{ ni: t.produk("Croissant Mentega").ni, jumlah: 1 }], diterima: 22000, total: 22000, kembalian: 0,
      turun: { "Croissant Mentega": 1 },
    },
    {
      nama: "a 100 % discount paid with a quick amount",
      baris: (t) => [{ ni: t.produk("Paket Ngopi Berdua").ni, varian: [t.opsi("Suhu", "Panas")], jumlah: 1 }], diskon: 100, diterima: 2000, total: 0, kembalian: 2000,
      turun: { "Biji Kopi Arabika": 0.036, "Susu Segar": 0.3, "Gula Aren": 0.03 },
    },
  ];
  for (const k of kasus) {
    test(`sells ${k.nama}`, async () => {
      const nama = new Map<string, string>([
        ...(await t.klien.panggil("/tendara/manajemen/unduh-produk", t.niTempat)).body.map((p: any) => [p.ni, p.nama] as [string, string]),
        ...[...t.bahan].map(([n, ni]) => [ni, n] as [string, string]),
      ]);
      const sebelum = await t.stok();
      const nomor = (await t.klien.panggil("/modul/tendara/unduh-nomor-transaksi-harian", t.niTempat)).body;
      const r = await t.klien.panggil(JUAL, transaksi(t, k.baris(t), { diskon: k.diskon, satuanDiskon: k.satuanDiskon, diterima: k.diterima }));
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const { total, kembalian, struk } = r.body[0];
      assert.deepEqual({ total, kembalian }, { total: k.total, kembalian: k.kembalian });
      assert.deepEqual([r.body[0].nomor], nomor, "the daily number shown before the sale is the one the sale gets");
      for (const b of k.baris(t)) assert.ok(teksStruk(struk).includes(nama.get(b.ni)!), `the receipt names ${nama.get(b.ni)}`);

      const sesudah = await t.stok();
      const turun: Record<string, number> = {};
      for (const jenis of ["produk", "bahan"] as const) {
        for (const [ni, awal] of sebelum[jenis]) {
          const beda = Math.round((awal - sesudah[jenis].get(ni)!) * 1e6) / 1e6;
          if (beda !== 0) turun[nama.get(ni)!] = beda;
        }
      }
      assert.deepEqual(turun, k.turun);
    });
  }

  test("an option added to a group after the product was set up sells at +0, as the showcase prices it", async () => {
    const ukuran = t.etalase.varian.find((g: any) => g.nama === "Ukuran");
    const r = await t.klien.panggil("/tendara/manajemen/unggah-varian", {
      ni: ukuran.ni, "ni-tempat-usaha": t.niTempat, nama: "Ukuran", sub: [...ukuran.sub, { ni: null, nama: "XL" }], dihapus: [],
    });
    assert.equal(r.status, 200);
    const e = (await t.klien.panggil("/tendara/utama/unduh-etalase", t.niTempat)).body[0];
    const xl = e.varian.find((g: any) => g.nama === "Ukuran").sub.find((s: any) => s.nama === "XL").ni;
    const americano = e.produk.find((p: any) => p.nama === "Americano");
    assert.ok(!americano["relasi-varian"].some((v: any) => v.ni === xl), "the product has no entry for the new option");
    const jual = await t.klien.panggil(JUAL, transaksi(t, [{ ni: americano.ni, varian: [xl, t.opsi("Suhu", "Panas")], jumlah: 1 }], { diterima: 15000 }));
    assert.equal(jual.status, 200, JSON.stringify(jual.body));
    assert.equal(jual.body[0].total, 15000);
    assert.ok(teksStruk(jual.body[0].struk).includes("+ Ukuran: XL"));
    const lain = await t.klien.panggil(JUAL, transaksi(t, [{ ni: t.produk("Es Teh Manis").ni, varian: [xl], jumlah: 1 }], { diterima: 15000 }));
    assert.deepEqual([lain.status, lain.body], [422, "Varian Es Teh Manis tidak valid"], "a product without the group still refuses it");
  });
});

describe("ending a session", () => {
  let uji: Uji;
  let t: Toko;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji); });
  after(() => uji.close());

  test("stores the end and the closing cash, after which the session sells and moves stock no more", async () => {
    const roti = t.produk("Roti Bakar Cokelat").ni;
    assert.equal((await t.klien.panggil(JUAL, transaksi(t, [{ ni: roti, jumlah: 1 }], { diterima: 15000 }))).status, 200);
    const akhir = { ni: t.niSesi, "ni-tempat-usaha": t.niTempat, selesai: Math.floor(uji.jam.ms / 1000) + 3600, "uang-tunai": 115000, catatan: null };
    const r = await t.klien.panggil("/modul/tendara/unggah-sesi-selesai", akhir);
    assert.deepEqual([r.status, r.body], [200, [{ ni: t.niSesi }]]);

    const db = bukaDb(uji.berkasDb);
    try {
      assert.deepEqual({ ...(db.prepare("SELECT selesai, uang_tunai_mulai, uang_tunai_selesai FROM sesi WHERE ni = ?").get(t.niSesi) as object) },
        { selesai: akhir.selesai, uang_tunai_mulai: 100000, uang_tunai_selesai: 115000 });
    } finally {
      db.close();
    }
    const sebelum = await t.stok();
    const jual = await t.klien.panggil(JUAL, transaksi(t, [{ ni: roti, jumlah: 1 }], { diterima: 15000 }));
    assert.deepEqual([jual.status, jual.body], [422, "Sesi tidak valid"]);
    const gerak = await t.klien.panggil("/tendara/manajemen/unggah-transaksi-stok", {
      "ni-tempat-usaha": t.niTempat, "ni-sesi": t.niSesi, "ni-penyedia": "", "tipe-transaksi": "Beli",
      produk: [{ ni: roti, harga: 6000, satuan: { Jumlah: "Pcs" }, jumlah: 1 }], "bahan-baku": [],
    });
    assert.deepEqual([gerak.status, gerak.body], [422, "Sesi tidak valid"]);
    assert.deepEqual(await t.stok(), sebelum);
    const lagi = await t.klien.panggil("/modul/tendara/unggah-sesi-selesai", { ...akhir, "uang-tunai": 0 });
    assert.deepEqual([lagi.status, lagi.body], [422, "Sesi tidak ditemukan"], "a closed session cannot be closed again, nor its cash changed");
  });
});
