import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { strFromU8, unzipSync } from "fflate";
import { JENIS_SATUAN } from "@tendara/contract";
import { bukaDb, type Db } from "../src/db";
import { siapkanData } from "../src/seed/index";
import { bukaToko, mulaiUji, SIANG, transaksi, type Toko, type Uji } from "./bantu";

const WIB = 7 * 3600_000;
const hariWib = (ms: number) => new Date(ms + WIB).toISOString().slice(0, 10);
const HARI_INI = hariWib(SIANG), KEMARIN = hariWib(SIANG - 86_400_000);

interface Jual {
  ni: string; ni_sesi: string; nomor: number; hari_lokal: string; waktu: number; tipe_pesanan: string | null; nama_pemesan: string | null;
  subtotal_sen: number; diskon_sen: number; total_sen: number; modal_sen: number; diterima_sen: number; kembalian_sen: number;
}
interface BarisJual { ni_penjualan: string; ni_produk: string; jenis_satuan: string; jumlah: number; harga_satuan_sen: number; harga_sen: number }

function baca<T>(berkas: string, f: (db: Db) => T): T {
  const db = bukaDb(berkas);
  try {
    return f(db);
  } finally {
    db.close();
  }
}

const semuaJual = (db: Db) => db.prepare("SELECT * FROM penjualan ORDER BY waktu, rowid").all() as Jual[];

/** Facts every set of seeded sales must keep, whatever the clock. */
function cekUrutanHari(jual: Jual[], sekarang: number) {
  const hari = [...new Set(jual.map((j) => j.hari_lokal))];
  assert.deepEqual(hari, Array.from({ length: 7 }, (_, i) => hariWib(sekarang - (6 - i) * 86_400_000)), "the last seven local days, today included");
  for (const h of hari) {
    const dia = jual.filter((j) => j.hari_lokal === h);
    assert.deepEqual(dia.map((j) => j.nomor), dia.map((_, i) => i + 1), `${h}: numbered from 1 in time order`);
  }
  for (const j of jual) {
    assert.equal(hariWib(j.waktu), j.hari_lokal, "the time falls on its local day");
    assert.ok(j.waktu <= sekarang, `no sale after the clock: ${new Date(j.waktu).toISOString()}`);
  }
}

describe("the demo outlet's past sales", () => {
  let uji: Uji;
  let t: Toko;
  let jual: Jual[];
  let baris: BarisJual[];
  before(async () => {
    uji = await mulaiUji();
    t = await bukaToko(uji);
    [jual, baris] = baca(uji.berkasDb, (db) => [semuaJual(db), db.prepare("SELECT * FROM penjualan_baris ORDER BY ni_penjualan, urutan").all() as BarisJual[]]);
  });
  after(() => uji.close());

  const jualHari = (h: string) => jual.filter((j) => j.hari_lokal === h);

  test("cover a week up to the clock, numbered per day, in closed cashier sessions", () => {
    cekUrutanHari(jual, SIANG);
    baca(uji.berkasDb, (db) => {
      for (const niSesi of new Set(jual.map((j) => j.ni_sesi))) {
        const s = db.prepare("SELECT tipe, selesai, mulai FROM sesi WHERE ni = ?").get(niSesi) as { tipe: string; selesai: number | null; mulai: number };
        assert.equal(s.tipe, "Kasir");
        assert.ok(s.selesai !== null && s.selesai * 1000 <= SIANG && s.mulai <= s.selesai, "closed before now");
      }
    });
  });

  test("hold the figures an upload would have stored: lines, discount, change and cost price from the catalogue", () => {
    const modal = baca(uji.berkasDb, (db) => new Map((db.prepare("SELECT ni, data FROM produk").all() as { ni: string; data: string }[])
      .map((p) => [p.ni, JSON.parse(p.data)["harga-modal"] as number])));
    for (const j of jual) {
      const milik = baris.filter((b) => b.ni_penjualan === j.ni);
      assert.ok(milik.length > 0);
      for (const b of milik) assert.equal(b.harga_sen, Math.round(b.harga_satuan_sen * b.jumlah));
      assert.equal(j.subtotal_sen, milik.reduce((s, b) => s + b.harga_sen, 0));
      assert.equal(j.total_sen, j.subtotal_sen - j.diskon_sen);
      assert.equal(j.modal_sen, milik.reduce((s, b) => s + Math.round(modal.get(b.ni_produk)! * 100 * b.jumlah), 0));
      assert.ok(j.total_sen > 0 && j.diterima_sen >= j.total_sen);
      assert.equal(j.kembalian_sen, j.diterima_sen - j.total_sen);
    }
    const jenis = new Set(baris.map((b) => b.jenis_satuan));
    assert.deepEqual(JENIS_SATUAN.filter((x) => !jenis.has(x)), [], "every measure kind is sold");
  });

  test("leave the stock non-negative, each product's own stock down by what was sold, every raw material drawn on", async () => {
    const sisa = await t.stok();
    // A template location holds the same catalogue as it stood before any sale.
    const baru = await bukaToko(uji, true);
    const awal = await baru.stok();
    for (const p of t.etalase.produk) {
      const terjual = baris.filter((b) => b.ni_produk === p.ni).reduce((s, b) => s + b.jumlah, 0);
      const stok = sisa.produk.get(p.ni)!, stokAwal = awal.produk.get(baru.produk(p.nama).ni)!;
      assert.ok(stok >= 0, `${p.nama}: ${stok}`);
      if (p["relasi-bahan-baku"].length === 0) assert.equal(stok, stokAwal - terjual, p.nama);
      else assert.equal(stok, stokAwal, `${p.nama} is made from raw materials and keeps its own stock`);
    }
    assert.equal(sisa.produk.get(t.produk("Croissant Mentega").ni), 0, "the product shown as sold out stays so");
    for (const [nama, ni] of t.bahan) {
      const stok = sisa.bahan.get(ni)!;
      assert.ok(stok > 0 && stok < awal.bahan.get(baru.bahan.get(nama)!)!, `${nama}: ${stok}`);
    }
  });

  test("give the summary sales today and yesterday that differ, a discount and several measure kinds", async () => {
    const r = (await t.klien.panggil("/tendara/utama/unduh-ringkasan", t.niTempat)).body[0];
    for (const kartu of ["penjualan-kotor", "penjualan-bersih", "laba-kotor", "laba-bersih"]) {
      const { "hari-ini": a, kemarin: b } = r[kartu];
      assert.ok(a > 0 && b > 0 && a !== b, `${kartu}: ${a} against ${b}`);
    }
    assert.equal(r["penjualan-kotor"]["hari-ini"], jualHari(HARI_INI).reduce((s, j) => s + j.subtotal_sen, 0));
    assert.equal(r["penjualan-kotor"].kemarin, jualHari(KEMARIN).reduce((s, j) => s + j.subtotal_sen, 0));
    assert.ok(r.diskon > 0);
    assert.equal(r["jumlah-transaksi"], jualHari(HARI_INI).length);
    const terjual = r["jumlah-produk-terjual"] as Record<string, string>;
    const bukanNol = Object.entries(terjual).filter(([, teks]) => Number(teks.split(" ")[0]) > 0).map(([k]) => k);
    assert.ok(["jumlah", "berat", "volume"].every((k) => bukanNol.includes(k)), JSON.stringify(terjual));
  });

  test("give the dashboard a bar for each of the last seven days", async () => {
    const html = (await t.klien.panggil("/modul/superset/unduh-dasbor", { ni: t.niAkun, dasbor: "TendaraAdmin" })).body as string;
    const kopiSenja = html.slice(html.indexOf("Kopi Senja"));
    const tinggi = [...kopiSenja.matchAll(/<rect [^>]*height="(\d+)"/g)].slice(0, 7).map((m) => Number(m[1]));
    assert.equal(tinggi.length, 7);
    assert.ok(tinggi.every((h) => h > 0), JSON.stringify(tinggi));
  });

  test("fill the history newest first, with and without discounts, names and order types", async () => {
    const r = await t.klien.panggil("/tendara/utama/unduh-riwayat-transaksi", { "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit: 100, offset: 0 });
    const entri = r.body as any[];
    assert.equal(entri.length, jual.length);
    assert.deepEqual(entri.map((e) => [e.nomor, e.total]), [...jual].reverse().map((j) => [j.nomor, j.total_sen]), "newest first");
    assert.ok(entri.some((e) => e.diskon > 0) && entri.some((e) => e.diskon === 0));
    assert.ok(entri.some((e) => e["nama-pemesan"] && e["tipe-pesanan"]));
    assert.ok(entri.some((e) => !e["nama-pemesan"] && e["tipe-pesanan"] === null));
    for (const e of entri) assert.equal(e.subtotal, e.produk.reduce((s: number, p: any) => s + p.harga, 0));
    assert.ok(entri.some((e) => e.produk.some((p: any) => p.varian.length > 0)));
  });

  test("make a report for yesterday and today: a zip whose CSV rows are those sales", async () => {
    const laporan = async (dari: string, sampai: string) => {
      const r = await t.klien.panggil("/tendara/utama/unduh-laporan", { "ni-tempat-usaha": t.niTempat, dari, sampai });
      assert.equal(r.status, 200);
      const berkas = unzipSync(new Uint8Array(r.bita));
      return (nama: string) => strFromU8(berkas[nama]).replace(/^\ufeff/, "").trim().split("\r\n").slice(1).map((b) => b.split(","));
    };
    const csv = await laporan(KEMARIN, HARI_INI);
    const transaksiCsv = csv("transaksi.csv");
    const diharap = [...jualHari(KEMARIN), ...jualHari(HARI_INI)];
    assert.ok(transaksiCsv.every((b) => b.length === 10), "no cell needed quoting");
    const rp = (sen: number) => (sen / 100).toFixed(2);
    assert.deepEqual(transaksiCsv.map((b) => [b[0], b[1], b[3], b[5], b[6], b[7], b[8], b[9]]),
      diharap.map((j) => [j.hari_lokal, String(j.nomor), j.nama_pemesan ?? "", rp(j.subtotal_sen), rp(j.diskon_sen), rp(j.total_sen), rp(j.diterima_sen), rp(j.kembalian_sen)]));
    const ni = new Set(diharap.map((j) => j.ni));
    assert.equal(csv("detail-transaksi.csv").length, baris.filter((b) => ni.has(b.ni_penjualan)).length);

    const lebihAwal = (await laporan(hariWib(SIANG - 6 * 86_400_000), hariWib(SIANG - 2 * 86_400_000)))("transaksi.csv");
    assert.equal(lebihAwal.length, jual.length - diharap.length, "the five days before hold the rest");
  });

  test("a live sale continues today's numbering and records its options as the seeded ones", async () => {
    const n = jualHari(HARI_INI).length;
    assert.deepEqual((await t.klien.panggil("/modul/tendara/unduh-nomor-transaksi-harian", t.niTempat)).body, [n + 1]);
    uji.jam.ms = SIANG + 60_000;
    const kopi = { ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "L"), t.opsi("Suhu", "Dingin")], jumlah: 1 };
    const r = await t.klien.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [kopi, { ni: t.produk("Es Teh Manis").ni, jumlah: 1 }], { diterima: 100000 }));
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body[0].nomor, n + 1);

    const riwayat = (await t.klien.panggil("/tendara/utama/unduh-riwayat-transaksi", { "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit: 100, offset: 0 })).body as any[];
    assert.equal(riwayat[0].nomor, n + 1);
    const barisKopi = (e: any) => e.produk.find((p: any) => p.nama === "Kopi Susu Aren" && p.varian.some((v: any) => v.nama === "L"));
    const tersimpan = riwayat.slice(1).map(barisKopi).find((p: any) => p && p.jumlah === "1 Pcs");
    assert.ok(tersimpan, "a seeded sale has the same drink");
    assert.deepEqual(barisKopi(riwayat[0]), tersimpan);
    assert.equal((await t.klien.panggil("/tendara/utama/unduh-ringkasan", t.niTempat)).body[0]["jumlah-transaksi"], n + 1);
  });
});

describe("seeding on other clocks", () => {
  const kasus: [string, number][] = [
    ["exactly at local midnight", Date.UTC(2025, 0, 31, 17, 0, 0)],
    ["just after local midnight", Date.UTC(2025, 0, 31, 17, 0, 30)],
    ["before opening time on a leap day", Date.UTC(2024, 1, 28, 23, 15)],
    ["late in the evening, the week reaching into the last year", Date.UTC(2026, 0, 2, 15, 0)],
  ];
  for (const [nama, jam] of kasus) {
    test(`${nama}: a week of sales ending at the given clock, today and yesterday included`, async () => {
      const db = bukaDb(":memory:");
      try {
        assert.equal(await siapkanData(db, "demo", jam), true);
        const jual = semuaJual(db);
        cekUrutanHari(jual, jam);
        assert.ok(jual.some((j) => j.hari_lokal === hariWib(jam)) && jual.some((j) => j.hari_lokal === hariWib(jam - 86_400_000)));
      } finally {
        db.close();
      }
    });
  }

  test("the empty mode seeds no sales and no sessions", async () => {
    const db = bukaDb(":memory:");
    try {
      assert.equal(await siapkanData(db, "kosong", SIANG), true);
      assert.deepEqual(db.prepare("SELECT (SELECT COUNT(*) FROM penjualan) AS jual, (SELECT COUNT(*) FROM sesi) AS sesi").get(), { jual: 0, sesi: 0 });
    } finally {
      db.close();
    }
  });
});
