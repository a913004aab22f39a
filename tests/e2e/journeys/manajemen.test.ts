// The back office: a category made and changed, a variant, a supplier and a raw material that names
// it, each in its list; the stock overview shows the raw material; an editor whose record could
// not be downloaded offers nothing to save over it.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Aplikasi } from "../lib/aplikasi.ts";
import type { Backend } from "../lib/backend.ts";
import { hentikanDemo, mulaiDemo } from "../lib/demo.ts";
import { bukaPosisi, bukaSesiPemilikDemo, ketikLabel as ketikLabelDi, klikSaatDiam, klikTeks, pilihDi, tungguJalur, tungguJendelaTertutup, tungguTeks } from "../lib/layar.ts";
import type { Perantara, Tercatat } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";

interface GrupSub {
  ni: string;
  nama: string;
  sub: { ni: string; nama: string }[];
}

describe("the back office", () => {
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;

  before(async () => {
    ({ backend, perantara, app } = await mulaiDemo((b) => ({ hostMedia: `${b.asal}/media` })));
  });
  after(() => hentikanDemo({ app, perantara, backend }));

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const terakhir = (jalur: string): Tercatat | undefined => perantara.catatan.filter((c) => c.jalur === jalur).at(-1);
  const jumlah = (jalur: string) => perantara.catatan.filter((c) => c.jalur === jalur).length;
  async function balasan<T>(jalur: string): Promise<T> {
    const c = terakhir(jalur)!;
    await tunggu(async () => c.balasan !== undefined, 10000, `the reply of ${jalur}`);
    return JSON.parse(c.balasan!.toString("utf8")) as T;
  }

  const buka = (grup: string, opsi: string) => bukaPosisi(app, grup, opsi);

  const ketikLabel = (label: string, teks: string) => ketikLabelDi(app, label, teks);
  const pilih = (kosong: string, teks: string) => pilihDi(app, kosong, teks);

  /** The text of the list card that names `nama`, or null. */
  const kartu = (nama: string) =>
    eksekusi<string | null>(
      `const k = [...document.querySelectorAll("[data-tur=daftar-pilihan-list] [data-kunci]")].find((e) => e.textContent.includes(arguments[0]));
       return k ? k.textContent : null;`,
      [nama],
    );
  /** Waits for the list to show the card that names `nama`, and answers its text. */
  const kartuTampil = (nama: string) => tunggu(() => kartu(nama), 15000, `the card "${nama}"`);
  async function klikKartu(nama: string) {
    await tunggu(async () => (await kartu(nama)) !== null, 15000, `the card "${nama}"`);
    await eksekusi(
      `const k = [...document.querySelectorAll("[data-tur=daftar-pilihan-list] [data-kunci]")].find((e) => e.textContent.includes(arguments[0]));
       (k.querySelector("button") || k).click();`,
      [nama],
    );
  }
  async function simpan() {
    await klikTeks(app, "Simpan");
    await tungguJalur(app, "/utama");
  }

  it("opens the owner's session", async () => {
    await bukaSesiPemilikDemo(app);
  });

  it("makes a category with two sub-categories, then removes one and adds another", async () => {
    await buka("produk", "kategori");
    await klikSaatDiam(app, "[data-tur=tambah-kategori-produk]");
    await tungguJalur(app, "/manajemen/kategori-produk/edit");
    await ketikLabel("Nama kategori", "Minuman Dingin");
    await klikTeks(app, "Tambah Sub Kategori Pertama");
    await ketikLabel("Nama sub kategori", "Jus");
    await klikTeks(app, "Tambah Sub Kategori");
    await ketikLabel("Nama sub kategori", "Soda");
    await simpan();
    const unggah = JSON.parse(terakhir("/tendara/manajemen/unggah-kategori-produk")!.badan) as { nama: string; sub: { nama: string }[] };
    assert.equal(unggah.nama, "Minuman Dingin");
    assert.deepEqual(unggah.sub.map((s) => s.nama), ["Soda", "Jus"]);
    assert.match((await kartuTampil("Minuman Dingin"))!, /^\s*\d+/);

    await klikKartu("Minuman Dingin");
    await tungguJalur(app, "/manajemen/kategori-produk/edit");
    const [tersimpan] = await balasan<[GrupSub]>("/tendara/manajemen/unduh-satu-kategori-produk");
    assert.deepEqual(tersimpan.sub.map((s) => s.nama), ["Soda", "Jus"]);
    const jus = tersimpan.sub.find((s) => s.nama === "Jus")!;
    await tunggu(() => eksekusi<boolean>("return [...document.querySelectorAll('input')].some((i) => i.value === 'Jus')"), 10000, "the stored items");
    await eksekusi(
      `const i = [...document.querySelectorAll("input")].find((e) => e.value === "Jus");
       let n = i; while (n && !n.querySelector('[aria-label="Hapus item"]')) n = n.parentElement;
       n.querySelector('[aria-label="Hapus item"]').click();`,
    );
    await tunggu(() => eksekusi<boolean>("return ![...document.querySelectorAll('input')].some((i) => i.value === 'Jus' && !i.closest('[style*=absolute]'))"), 5000, "Jus removed");
    await klikTeks(app, "Tambah Sub Kategori");
    await ketikLabel("Nama sub kategori", "Teh Botol");
    await simpan();
    const ubah = JSON.parse(terakhir("/tendara/manajemen/unggah-kategori-produk")!.badan) as { ni: string; sub: { nama: string }[]; dihapus: string[] };
    assert.equal(ubah.ni, tersimpan.ni);
    assert.deepEqual(ubah.sub.map((s) => s.nama), ["Teh Botol", "Soda"]);
    assert.deepEqual(ubah.dihapus, [jus.ni]);

    // What the backend now holds, as the editor reads it back.
    await klikKartu("Minuman Dingin");
    await tungguJalur(app, "/manajemen/kategori-produk/edit");
    await tunggu(async () => jumlah("/tendara/manajemen/unduh-satu-kategori-produk") === 2, 10000, "the second download");
    const [kini] = await balasan<[GrupSub]>("/tendara/manajemen/unduh-satu-kategori-produk");
    assert.deepEqual(kini.sub.map((s) => s.nama), ["Teh Botol", "Soda"]);
    await eksekusi("history.back()");
  });

  it("makes a variant with three options", async () => {
    await buka("produk", "varian");
    await klikSaatDiam(app, "[data-tur=tambah-varian]");
    await tungguJalur(app, "/manajemen/varian/edit");
    await ketikLabel("Nama varian", "Gula");
    await klikTeks(app, "Tambah Pilihan Varian Pertama");
    await ketikLabel("Nama pilihan varian", "Normal");
    for (const p of ["Sedikit", "Tanpa"]) {
      await klikTeks(app, "Tambah Pilihan Varian");
      await ketikLabel("Nama pilihan varian", p);
    }
    await simpan();
    const unggah = JSON.parse(terakhir("/tendara/manajemen/unggah-varian")!.badan) as { sub: { nama: string }[] };
    assert.deepEqual(unggah.sub.map((s) => s.nama), ["Tanpa", "Sedikit", "Normal"]);
    assert.match((await kartuTampil("Gula"))!, /^\s*\d+/);
  });

  it("makes a supplier, then a raw material that names it, and the stock overview shows it", async () => {
    await buka("persediaan", "penyedia");
    await klikTeks(app, "Tambah Penyedia");
    await tungguJalur(app, "/manajemen/penyedia/edit");
    await pilih("Pilih status penyedia", "Aktif");
    await ketikLabel("Nama", "CV Buah Segar");
    await simpan();
    assert.match((await kartuTampil("CV Buah Segar"))!, /^\s*\d+/);
    const penyedia = JSON.parse(terakhir("/tendara/manajemen/unggah-penyedia")!.badan) as { nama: string };
    assert.equal(penyedia.nama, "CV Buah Segar");
    const [{ ni: niPenyedia }] = await balasan<[{ ni: string }]>("/tendara/manajemen/unggah-penyedia");

    await buka("persediaan", "bahan-baku");
    await klikTeks(app, "Tambah Bahan baku");
    await tungguJalur(app, "/manajemen/bahan-baku/edit");
    await pilih("Pilih status bahan baku", "Aktif");
    await ketikLabel("Nama", "Jeruk Peras");
    await ketikLabel("Harga", "12000");
    await pilih("Pilih satuan", "Kilogram");
    // The button carries the count of chosen suppliers after its name.
    await tunggu(
      () =>
        eksekusi<boolean>(
          `const b = [...document.querySelectorAll("form button")].find((e) => /^Penyedia\\s*\\d*$/.test(e.textContent.trim()));
           if (!b) return false;
           b.click();
           return true;`,
        ),
      10000,
      "the Penyedia button",
    );
    await tungguTeks(app, "Pilih Penyedia");
    await klikTeks(app, "CV Buah Segar");
    await klikTeks(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    await simpan();
    const bahan = JSON.parse(terakhir("/tendara/manajemen/unggah-bahan-baku")!.badan) as { nama: string; "relasi-penyedia": unknown };
    assert.equal(bahan.nama, "Jeruk Peras");
    assert.match(JSON.stringify(bahan["relasi-penyedia"]), new RegExp(niPenyedia));
    assert.match((await kartuTampil("Jeruk Peras"))!, /^\s*\d+/);

    await buka("persediaan", "transaksi-stok");
    await tunggu(
      () => eksekusi<boolean>("return [...document.querySelectorAll('[data-kartu-stok]')].some((k) => k.textContent.includes('Jeruk Peras'))"),
      15000,
      "the raw material's stock card",
    );
  });

  it("shows the error view, not an empty form, when a record cannot be downloaded", async () => {
    await buka("persediaan", "penyedia");
    const sebelum = jumlah("/tendara/manajemen/unggah-penyedia");
    perantara.putus.add("/tendara/manajemen/unduh-satu-penyedia");
    await klikKartu("CV Buah Segar");
    await tungguJalur(app, "/manajemen/penyedia/edit");
    await tungguTeks(app, "Galat di", 30000);
    assert.equal(await eksekusi<boolean>("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Simpan')"), false);
    assert.equal(jumlah("/tendara/manajemen/unggah-penyedia"), sebelum);
    // The record on the backend is as it was.
    await eksekusi("history.back()");
    await klikKartu("CV Buah Segar");
    await tungguJalur(app, "/manajemen/penyedia/edit");
    const [p] = await balasan<[{ nama: string }]>("/tendara/manajemen/unduh-satu-penyedia");
    assert.equal(p.nama, "CV Buah Segar");
  });
});
