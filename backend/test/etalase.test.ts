import assert from "node:assert/strict";
import crypto from "node:crypto";
import { after, before, describe, test } from "node:test";
import { PNG } from "pngjs";
import type { Etalase, ProdukEtalase } from "@tendara/contract";
import { bukaToko, mulaiUji, transaksi, type Toko, type Uji } from "./bantu";

type Stok = Awaited<ReturnType<Toko["stok"]>>;

/** Facts of a showcase that its screens draw differently, and that a catalogue must keep consistent. */
function cekEtalase(e: Etalase, s: Stok) {
  const dipakai = new Set(e.produk.flatMap((p) => p["relasi-kategori-produk"].map((r) => r.ni)));
  const opsi = (p: ProdukEtalase) => p["relasi-varian"].filter((r) => !e.varian.some((g) => g.ni === r.ni));
  const kategori = new Set(e["kategori-produk"].flatMap((g) => [g.ni, ...g.sub.map((x) => x.ni)]));
  const varian = new Set(e.varian.flatMap((g) => [g.ni, ...g.sub.map((x) => x.ni)]));
  return {
    "a category group whose sub-categories no product uses, while products use the group itself": e["kategori-produk"].some((g) =>
      g.sub.length > 0 && g.sub.every((x) => !dipakai.has(x.ni)) && dipakai.has(g.ni)),
    "a product in a sub-category": e["kategori-produk"].some((g) => g.sub.some((x) => dipakai.has(x.ni))),
    "a product with options at +0 and above +0": e.produk.some((p) => opsi(p).some((o) => o.harga > 0) && opsi(p).some((o) => o.harga === 0)),
    "a recipe product with per-option extras": e.produk.some((p) => p["relasi-bahan-baku"].length > 0 && p["relasi-varian-bahan-baku"].length > 0),
    "a product out of stock: own stock 0, no raw materials": e.produk.some((p) => p["relasi-bahan-baku"].length === 0 && s.produk.get(p.ni) === 0),
    "a product whose minimum purchase is above 1": e.produk.some((p) => p["pembelian-minimum"] > 1),
    "every product has a stock entry": e.produk.every((p) => s.produk.has(p.ni)),
    "every raw material a product uses has a stock entry": e.produk.every((p) =>
      [...p["relasi-bahan-baku"].map((r) => r.ni), ...p["relasi-varian-bahan-baku"].map((r) => r["ni-bahan-baku"])].every((ni) => s.bahan.has(ni))),
    "per-option extras name options the product offers": e.produk.every((p) =>
      p["relasi-varian-bahan-baku"].every((r) => p["relasi-varian"].some((v) => v.ni === r["ni-varian"]))),
    "every category and variant a product names is in the showcase": e.produk.every((p) =>
      p["relasi-kategori-produk"].every((r) => kategori.has(r.ni)) && p["relasi-varian"].every((r) => varian.has(r.ni))),
  };
}

describe("the demo catalogue through the showcase", () => {
  let uji: Uji;
  let t: Toko;
  let etalase: Etalase;
  before(async () => {
    uji = await mulaiUji();
    t = await bukaToko(uji);
    etalase = t.etalase;
  });
  after(() => uji.close());

  test("holds every case the cashier draws differently", async () => {
    for (const [kasus, ada] of Object.entries(cekEtalase(etalase, await t.stok()))) assert.ok(ada, kasus);
  });

  test("keeps the product names older scripts and the README use", () => {
    const nama = etalase.produk.map((p) => p.nama);
    for (const n of ["Kopi Susu Aren", "Es Teh Manis", "Roti Bakar Cokelat", "Keripik Singkong", "Gula Aren Curah", "Susu Segar Literan"]) {
      assert.ok(nama.includes(n), n);
    }
  });

  test("carries every product's codes, each barcode a distinct EAN-13 with a valid check digit", () => {
    const batang = etalase.produk.map((p) => p["kode-batang"] ?? "");
    for (const p of etalase.produk) {
      assert.equal(typeof p.sku, "string", p.nama);
      assert.equal(typeof p["kode-cepat-tanggap"], "string", p.nama);
      const k = p["kode-batang"] ?? "";
      assert.match(k, /^\d{13}$/, p.nama);
      const jumlah = [...k].reduce((s, d, i) => s + Number(d) * (i % 2 === 0 ? 1 : 3), 0);
      assert.equal(jumlah % 10, 0, `${p.nama}: ${k}`);
    }
    assert.equal(new Set(batang).size, batang.length);
  });

  test("fills a shop-sized grid, most cards with a picture of their own, served as a flat tile with a shape", async () => {
    const produk = etalase.produk;
    assert.ok(produk.length >= 10 && produk.length <= 16, `${produk.length} products`);
    const bergambar = produk.filter((p) => p.gambar !== null);
    assert.ok(bergambar.length >= produk.length * 0.75, `${bergambar.length} of ${produk.length} with a picture`);
    const sidik = new Set<string>();
    for (const p of bergambar) {
      const r = await fetch(`${uji.url}/media?s=${p.gambar!.sumber}`);
      assert.equal(r.status, 200, p.nama);
      assert.equal(r.headers.get("content-type"), "image/png");
      const bita = Buffer.from(await r.arrayBuffer());
      sidik.add(crypto.createHash("sha256").update(bita).digest("hex"));
      const png = PNG.sync.read(bita);
      assert.equal(png.width, png.height, p.nama);
      // The corner is the tile's ground; a shape covers a fair part of the rest.
      const latar = png.data.readUInt32BE(0);
      let lain = 0;
      for (let i = 0; i < png.data.length; i += 4) if (png.data.readUInt32BE(i) !== latar) lain++;
      const bagian = lain / (png.width * png.height);
      assert.ok(bagian > 0.1 && bagian < 0.9, `${p.nama}: ${bagian.toFixed(2)} of the tile differs from its ground`);
    }
    assert.equal(sidik.size, bergambar.length, "every picture differs");
  });

  test("a template location gets the same catalogue, pictures included", async () => {
    const lain = (await t.klien.panggil("/modul/tendara/buat-templat-tempat-usaha", t.niAkun)).body[0].ni;
    const e = (await t.klien.panggil("/tendara/utama/unduh-etalase", lain)).body[0] as Etalase;
    assert.deepEqual(e.produk.map((p) => [p.nama, p.gambar !== null]), etalase.produk.map((p) => [p.nama, p.gambar !== null]));
    const gambar = e.produk.find((p) => p.gambar)!.gambar!.sumber;
    assert.equal((await fetch(`${uji.url}/media?s=${gambar}`)).status, 200);
  });
});

describe("benchmark products", () => {
  const N = 300;
  let uji: Uji;
  let t: Toko;
  let bench: ProdukEtalase[];
  before(async () => {
    uji = await mulaiUji("demo", {}, null, N);
    t = await bukaToko(uji);
    bench = (t.etalase as Etalase).produk.filter((p) => p.nama.startsWith("Produk "));
  });
  after(() => uji.close());

  test("come after the demo products, numbered in order", () => {
    const semua = (t.etalase as Etalase).produk;
    assert.equal(bench.length, N);
    assert.deepEqual(semua.slice(-N), bench);
    assert.deepEqual(bench.map((p) => p.nama), Array.from({ length: N }, (_, i) => `Produk ${String(i + 1).padStart(5, "0")}`));
  });

  test("mix categories, variants, recipes with per-option extras, stock-outs, minimums and pictures, all consistent", async () => {
    const stok = await t.stok();
    const bagian = (cocok: (p: ProdukEtalase) => boolean) => bench.filter(cocok).length / N;
    const kisaran: [string, number, number, number][] = [
      ["with a category", bagian((p) => p["relasi-kategori-produk"].length > 0), 0.6, 0.95],
      ["with variants", bagian((p) => p["relasi-varian"].length > 0), 0.2, 0.7],
      ["with a recipe", bagian((p) => p["relasi-bahan-baku"].length > 0), 0.1, 0.4],
      ["with per-option extras", bagian((p) => p["relasi-varian-bahan-baku"].length > 0), 0.01, 0.2],
      ["out of stock", bagian((p) => p["relasi-bahan-baku"].length === 0 && stok.produk.get(p.ni) === 0), 0.03, 0.3],
      ["with a minimum purchase above 1", bagian((p) => p["pembelian-minimum"] > 1), 0.01, 0.2],
      ["with a picture", bagian((p) => p.gambar !== null), 0.1, 0.5],
    ];
    for (const [apa, nilai, bawah, atas] of kisaran) assert.ok(nilai >= bawah && nilai <= atas, `${apa}: ${nilai}`);
    const fakta = cekEtalase({ ...(t.etalase as Etalase), produk: bench }, stok);
    for (const kasus of ["every product has a stock entry", "every raw material a product uses has a stock entry",
      "per-option extras name options the product offers", "every category and variant a product names is in the showcase"] as const) {
      assert.ok(fakta[kasus], kasus);
    }
  });

  test("sell like any other product: option extras priced, recipe and extras taken off the raw materials", async () => {
    const p = bench.find((x) => x["relasi-varian-bahan-baku"].length > 0)!;
    const l = t.opsi("Ukuran", "L");
    const ekstra = p["relasi-varian"].find((v) => v.ni === l)!.harga;
    const sebelum = await t.stok();
    const r = await t.klien.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: p.ni, varian: [l], jumlah: 2 }], { diterima: 1_000_000 }));
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body[0].total, (p.harga + ekstra) * 2);
    const sesudah = await t.stok();
    const perUnit = new Map<string, number>();
    for (const e of [...p["relasi-bahan-baku"], ...p["relasi-varian-bahan-baku"].filter((x) => x["ni-varian"] === l).map((x) => ({ ni: x["ni-bahan-baku"], jumlah: x.jumlah }))]) {
      perUnit.set(e.ni, (perUnit.get(e.ni) ?? 0) + e.jumlah);
    }
    for (const [ni, stokAwal] of sebelum.bahan) {
      assert.equal(Math.round((stokAwal - sesudah.bahan.get(ni)!) * 1e6) / 1e6, Math.round(2 * (perUnit.get(ni) ?? 0) * 1e6) / 1e6, ni);
    }
    assert.deepEqual(sesudah.produk, sebelum.produk);
  });
});
