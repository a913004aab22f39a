// A product built entirely in the editor (a category, a size variant with extra prices, a recipe of
// two raw materials and a picture) sells at the cashier: the showcase counts it from the raw
// materials, a stock purchase raises that count and a sale lowers it again.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Aplikasi } from "../lib/aplikasi.ts";
import type { Backend } from "../lib/backend.ts";
import { hentikanDemo, mulaiDemo } from "../lib/demo.ts";
import {
  bukaPosisi,
  bukaSesiPemilikDemo,
  ketikLabel,
  klikDiJendela,
  klikKartu,
  klikSaatDiam,
  klikTeks,
  pilihDi,
  tungguJalur,
  tungguJendelaTertutup,
  tungguTeks,
} from "../lib/layar.ts";
import type { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";

const NAMA = "Kopi Uji Perjalanan";
const KOPI = "Biji Kopi Arabika";
const SUSU = "Susu Segar";

describe("a product made in the editor, at the cashier", () => {
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;

  before(async () => {
    ({ backend, perantara, app } = await mulaiDemo((b) => ({ hostMedia: `${b.asal}/media` })));
  });
  after(() => hentikanDemo({ app, perantara, backend }));

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const layar = (nama: string) => app.tangkapLayar(`produk-${nama}`);

  /** The backend as the signed-in app sees it. */
  async function tanya<T>(alamat: string, muatan: unknown): Promise<T> {
    const p = app.pengaturan();
    const r = await fetch(backend.asal + alamat, {
      method: "POST",
      headers: { "content-type": "application/json", cookie: `_koak=${p._koak!.value};_kots=${p._kots!.value}` },
      body: JSON.stringify(muatan),
    });
    assert.equal(r.status, 200, alamat);
    return (await r.json()) as T;
  }
  const niTempat = () => app.pengaturan().NiTempatUsaha!.value as string;
  async function stokBahan(): Promise<Map<string, number>> {
    const bahan = await tanya<{ ni: string; nama: string }[]>("/tendara/manajemen/unduh-bahan-baku", niTempat());
    const [s] = await tanya<[{ "bahan-baku": { ni: string; stok: number }[] }]>("/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase", niTempat());
    const nama = new Map(bahan.map((b) => [b.ni, b.nama]));
    return new Map(s["bahan-baku"].map((b) => [nama.get(b.ni)!, b.stok]));
  }
  /** What the showcase should offer: whole portions of 500 g coffee and 100 ml milk. */
  const porsi = (s: Map<string, number>) => Math.floor(Math.min(s.get(KOPI)! / 0.5, s.get(SUSU)! / 0.1) + 1e-9);

  /** Clicks the relation button whose label is `teks` (its count follows the label). */
  const klikRelasi = (teks: string) =>
    tunggu(
      () =>
        eksekusi<boolean>(
          `const b = [...document.querySelectorAll("form button")].find((e) => e.firstElementChild && e.firstElementChild.textContent.trim() === arguments[0]);
           if (!b) return false; b.click(); return true;`,
          [teks],
        ),
      10000,
      `the button ${teks}`,
    );
  const jumlahRelasi = (teks: string) =>
    eksekusi<string>(
      `const b = [...document.querySelectorAll("form button")].find((e) => e.firstElementChild && e.firstElementChild.textContent.trim() === arguments[0]);
       return b ? b.lastElementChild.textContent.trim() : "";`,
      [teks],
    );
  /** Types into the field labelled `label` inside the window box that names `nama`. */
  async function ketikDiKotak(nama: string, label: string, teks: string) {
    const id = await tunggu(
      () =>
        eksekusi<string | null>(
          `const k = [...document.querySelectorAll("#jendela [data-kotak]")].find((e) => e.textContent.includes(arguments[0]) && !e.closest("[inert]"));
           const l = k && [...k.querySelectorAll("label")].find((e) => e.textContent.replace("*", "").trim() === arguments[1]);
           return l ? l.htmlFor : null;`,
          [nama, label],
        ),
      10000,
      `"${label}" of ${nama}`,
    );
    await app.sesi.ketik(`[id="${id}"]`, teks);
  }
  /** Picks the unit `unit` in the box that names `nama`. */
  const pilihSatuanDiKotak = (nama: string, unit: string) =>
    tunggu(
      () =>
        eksekusi<boolean>(
          `const k = [...document.querySelectorAll("#jendela [data-kotak]")].find((e) => e.textContent.includes(arguments[0]) && !e.closest("[inert]"));
           const s = k && k.querySelector("select");
           const o = s && [...s.options].find((x) => x.value === arguments[1]);
           if (!o) return false;
           s.value = o.value; s.dispatchEvent(new Event("change", { bubbles: true })); return true;`,
          [nama, unit],
        ),
      10000,
      `${unit} for ${nama}`,
    );
  const sisa = () =>
    eksekusi<string>(
      `const b = [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].find((e) => e.textContent.includes(arguments[0]));
       return b ? b.querySelector("[data-tersedia]").textContent.trim() : "";`,
      [NAMA],
    );

  const bukaKasir = async () => {
    await tungguJalur(app, "/utama");
    await tungguJendelaTertutup(app);
    await klikSaatDiam(app, "[data-tur=header-kasir]");
    await tunggu(() => eksekusi<boolean>("return !!document.querySelector('[data-tur=kasir-daftar-produk]')"), 15000, "the cashier view");
  };

  it("opens the owner's session", async () => {
    await bukaSesiPemilikDemo(app);
  });

  it("makes a product with a picture, a category, a size variant with extra prices and a two-material recipe", async () => {
    await bukaPosisi(app, "produk", "daftar-produk");
    await klikTeks(app, "Tambah Produk");
    await tungguJalur(app, "/manajemen/produk/edit");
    await tungguTeks(app, "Tambah Produk");
    await tunggu(() => eksekusi<boolean>("return !!document.querySelector('input[type=file]')"), 10000, "the image field");

    await app.sesi.eksekusiAsinkron(
      `const selesai = arguments[arguments.length - 1];
       const k = document.createElement("canvas"); k.width = 300; k.height = 300;
       const c = k.getContext("2d"); c.fillStyle = "#6f4e37"; c.fillRect(0, 0, 300, 300); c.fillStyle = "#fcbf49";
       c.beginPath(); c.arc(150, 150, 100, 0, Math.PI * 2); c.fill();
       k.toBlob((b) => {
         const dt = new DataTransfer();
         dt.items.add(new File([b], "kopi-uji.png", { type: "image/png" }));
         const i = document.querySelector("input[type=file]");
         i.files = dt.files;
         i.dispatchEvent(new Event("change", { bubbles: true }));
         selesai(true);
       }, "image/png");`,
    );
    await tungguTeks(app, "Hapus");

    await pilihDi(app, "Pilih status produk", "Aktif");
    await ketikLabel(app, "Nama", NAMA);
    await ketikLabel(app, "Harga modal", "9000");
    await ketikLabel(app, "Harga jual", "18000");
    await pilihDi(app, "Pilih satuan", "Porsi");
    await ketikLabel(app, "Pembelian minimum", "1");
    await layar("editor");

    await klikRelasi("Kategori produk");
    await tungguTeks(app, "Pilih Kategori Produk");
    await klikDiJendela(app, "Minuman");
    await layar("kategori");
    await klikDiJendela(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    assert.equal(await jumlahRelasi("Kategori produk"), "1");

    await klikRelasi("Varian");
    await tungguTeks(app, "Pilih Varian dan Tambahan Harga");
    await klikDiJendela(app, "Ukuran");
    await ketikDiKotak("Ukuran", "M", "2000");
    await ketikDiKotak("Ukuran", "L", "4000");
    await layar("varian");
    await klikDiJendela(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    assert.equal(await jumlahRelasi("Varian"), "1", "one variant, whatever its options");

    await klikRelasi("Bahan baku");
    await tungguTeks(app, "Pilih Bahan Baku");
    await klikDiJendela(app, KOPI);
    await klikDiJendela(app, SUSU);
    await ketikDiKotak(KOPI, "Jumlah", "500");
    await pilihSatuanDiKotak(KOPI, "Gram");
    await ketikDiKotak(SUSU, "Jumlah", "100");
    await pilihSatuanDiKotak(SUSU, "Mililiter");
    await layar("bahan-baku");
    await klikDiJendela(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    assert.equal(await jumlahRelasi("Bahan baku"), "2");

    await klikTeks(app, "Simpan");
    await tungguJalur(app, "/utama");
    const unggah = perantara.catatan.filter((c) => c.jalur === "/tendara/manajemen/unggah-produk");
    assert.equal(unggah.length, 1);
    const p = JSON.parse(unggah[0]!.badan);
    assert.equal(p.nama, NAMA);
    assert.equal(p.tipe, "Aktif");
    assert.deepEqual(p.satuan, { Jumlah: "Porsi" });
    assert.equal(p["relasi-kategori-produk"].length, 1);
    assert.deepEqual(
      p["relasi-varian"].map((e: { "ni-varian": string | null; konten: { harga: number } }) => [e["ni-varian"] === null, e.konten.harga]),
      [[true, 0], [false, 0], [false, 2000], [false, 4000]],
    );
    assert.deepEqual(
      p["relasi-bahan-baku"].map((e: { konten: unknown }) => e.konten),
      [{ satuan: { Berat: "Gram" }, jumlah: 500 }, { satuan: { Volume: "Mililiter" }, jumlah: 100 }],
    );
    assert.equal(p.gambar?.deskripsi, "kopi-uji.png");
  });

  let sebelumBeli = 0;

  it("shows it in the showcase with its variant badge and a count from the raw materials", async () => {
    await bukaKasir();
    await tunggu(async () => (await sisa()) !== "", 20000, "the new card");
    const badge = await eksekusi<string>(
      `const b = [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].find((e) => e.textContent.includes(arguments[0]));
       const s = [...b.querySelectorAll("span")].find((e) => /Varian$/.test(e.textContent.trim()));
       return s ? s.textContent.trim() : "";`,
      [NAMA],
    );
    assert.equal(badge, "3 Varian");
    sebelumBeli = porsi(await stokBahan());
    assert.equal(Number(await sisa()), sebelumBeli);
    await eksekusi(
      `[...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].find((e) => e.textContent.includes(arguments[0])).scrollIntoView({ block: "center" });`,
      [NAMA],
    );
    await new Promise((r) => setTimeout(r, 500));
    await layar("etalase");
  });

  it("a purchase of 1,000 g of coffee raises what the showcase offers", async () => {
    await bukaPosisi(app, "persediaan", "transaksi-stok");
    await klikTeks(app, "Tambah Transaksi Stok");
    await tungguJalur(app, "/manajemen/transaksi-stok/edit");
    await pilihDi(app, "Pilih tipe transaksi", "Beli");
    await klikRelasi("Bahan baku");
    await tungguTeks(app, "Pilih Bahan Baku");
    await klikDiJendela(app, `${KOPI} (`);
    await ketikDiKotak(KOPI, "Jumlah", "1000");
    await pilihSatuanDiKotak(KOPI, "Gram");
    await ketikDiKotak(KOPI, "Harga", "180000");
    await layar("stok-jendela");
    await klikDiJendela(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    assert.equal(await jumlahRelasi("Bahan baku"), "1");
    await layar("stok");
    await klikTeks(app, "Simpan");
    await tungguJalur(app, "/utama");
    const [t] = perantara.catatan.filter((c) => c.jalur === "/tendara/manajemen/unggah-transaksi-stok").map((c) => JSON.parse(c.badan));
    assert.equal(t["tipe-transaksi"], "Beli");
    assert.deepEqual(t.diskon, { harga: 0, satuan: "Persen", jumlah: 0 });
    assert.deepEqual(t["ni-pajak"], []);
    assert.deepEqual(t["bahan-baku"].map((e: { satuan: unknown; jumlah: number; harga: number }) => [e.satuan, e.jumlah, e.harga]), [[{ Berat: "Gram" }, 1000, 180000]]);

    await bukaKasir();
    const sesudah = porsi(await stokBahan());
    assert.ok(sesudah > sebelumBeli, `${sesudah} > ${sebelumBeli}`);
    await tunggu(async () => Number(await sisa()) === sesudah, 15000, `the showcase to offer ${sesudah}`);
  });

  it("a sale of the product in size L lowers it again and is priced with the extra", async () => {
    const sebelum = Number(await sisa());
    await klikKartu(app, NAMA);
    await klikDiJendela(app, "L");
    await klikDiJendela(app, "Tambah");
    await klikTeks(app, "Bayar");
    await klikDiJendela(app, "Tunai");
    await klikDiJendela(app, "Rp50.000");
    await klikDiJendela(app, "Bayar Rp");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);
    const jual = perantara.catatan.filter((c) => c.jalur === "/tendara/utama/unggah-transaksi-produk").at(-1)!;
    await tunggu(async () => jual.balasan !== undefined, 10000, "the sale's reply");
    const [hasil] = JSON.parse(jual.balasan!.toString("utf8")) as [{ total: number }];
    assert.equal(hasil.total, 22000, "18,000 plus 4,000 for L");
    await klikDiJendela(app, "Selesai");
    await tunggu(async () => Number(await sisa()) === sebelum - 1, 15000, "one portion fewer");
    assert.equal(Number(await sisa()), porsi(await stokBahan()));
  });
});
