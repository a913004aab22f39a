// The cashier feature tour on a new shop: started from the information screen and followed to
// "Selesai" by pressing only what it highlights (a product, a category and a variant are made on
// the way), with its step on disk at every move; a restart in the middle resumes at the stored
// step, and Escape with the menu open does not minimise the card.
import { NI_WILAYAH_AKAR } from "@tendara/contract";
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { masukDanBuatAdminDemo, mulaiBackend, panggilBackend, type Backend } from "../lib/backend.ts";
import {
  isiPin,
  isiUangTunai,
  ketikDi,
  ketikLabel,
  klikDiJendela,
  klikSaatDiam,
  klikSorotan,
  klikTeks,
  klikTitik,
  pilihDi,
  titikLuarSorotan,
  tungguJalur,
  tungguJendelaTertutup,
  tungguSorotan,
} from "../lib/layar.ts";
import { tunggu } from "../lib/proses.ts";
import { KUNCI } from "../lib/webdriver.ts";

const NAMA_PRODUK = "Es Teh Tur";
const NAMA_KATEGORI = "Minuman Tur";
const NAMA_VARIAN = "Ukuran Tur";

/**
 * A new shop as the owner meets it after onboarding: the account signed in, its administrator
 * made, and one location with nothing in it.
 */
async function tokoBaru(asal: string): Promise<Record<string, string>> {
  const { ni: niAkun, kuki, teksKuki } = await masukDanBuatAdminDemo(asal);
  // The first region at every level, down to a village.
  let wilayah = NI_WILAYAH_AKAR;
  for (let tingkat = 0; tingkat < 4; tingkat++) {
    const w = await panggilBackend(asal, "/tendara/manajemen/unduh-wilayah", wilayah, teksKuki);
    wilayah = ((await w.json()) as { ni: string }[])[0]!.ni;
  }
  const t = await panggilBackend(
    asal,
    "/tendara/manajemen/unggah-tempat-usaha",
    {
      "ni-akun": niAkun,
      "ni-wilayah": wilayah,
      nama: "Warung Baru",
      deskripsi: null,
      "alamat-surel": "warung@tendara.test",
      "nomor-telepon": null,
      "detail-alamat": null,
      gambar: null,
      tipe: "Aktif",
    },
    teksKuki,
  );
  assert.equal(t.status, 200, await t.clone().text());
  const [{ ni: niTempatUsaha }] = (await t.json()) as [{ ni: string }];
  return { Ni: niAkun, NiTempatUsaha: niTempatUsaha, _koak: kuki._koak!, ...(kuki._kots ? { _kots: kuki._kots } : {}) };
}

describe("the cashier feature tour", () => {
  let backend: Backend;
  let app: Aplikasi;
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  const layar = (nama: string) => app.tangkapLayar(`tur-${nama}-${tema}`);

  before(async () => {
    backend = await mulaiBackend("kosong");
    const kunci = await tokoBaru(backend.asal);
    app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMedia: `${backend.asal}/media`, pengaturan: { ...kunci, Tema: tema } });
  });
  after(async () => {
    await app?.berhenti();
    await backend?.berhenti();
  });

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const langkahDiDisk = () => app.pengaturan().TurKasir?.value;
  const tungguDisk = (langkah: string) => tunggu(async () => langkahDiDisk() === langkah, 10000, `TurKasir = ${langkah} on disk`);
  /** The card's header, title and instructions. */
  const kartu = () =>
    eksekusi<{ tahap: string; judul: string; instruksi: string; letak: string } | null>(
      `const k = document.querySelector("[data-tur-kartu]:not([inert])");
       if (!k) return null;
       return { tahap: k.querySelector("[data-tur-tahap]").textContent, judul: k.querySelector("h2").textContent,
         instruksi: k.querySelector("[data-tur-instruksi]").textContent, letak: document.querySelector("[data-tur-letak]").dataset.turLetak };`,
    );
  async function tungguKartu(tahap: string, judul: string) {
    return tunggu(
      async () => {
        const k = await kartu();
        return k && k.tahap === tahap && k.judul === judul ? k : undefined;
      },
      15000,
      `the card "${tahap}" "${judul}"`,
    ).catch(async (e) => {
      const f = await layar("galat");
      throw new Error(`${String(e)}; the card reads ${JSON.stringify(await kartu())} at ${await eksekusi<string>("return location.pathname")} (${f})`);
    });
  }
  const jumlahPanel = () => eksekusi<number>("return document.querySelectorAll('[data-tur-panel]').length");
  const adaCincin = () => eksekusi<boolean>("return !!document.querySelector('[data-tur-cincin]')");
  const adaGelap = () => eksekusi<boolean>("return !!document.querySelector('[data-tur-gelap]')");
  const adaPil = () => eksekusi<boolean>("return !!document.querySelector('[data-tur-pil]')");
  const judulHeader = () => eksekusi<string>("return document.querySelector('[data-judul]').textContent");

  /** A click outside the ring lands on one of the tour's panels. */
  async function klikLuarTertangkap() {
    const t = await titikLuarSorotan(app);
    assert.ok(["atas", "bawah", "kiri", "kanan"].includes(t.kena), `a point outside the ring hits ${JSON.stringify(t)}`);
  }

  /** Fills the product editor's required fields. */
  async function isiProduk() {
    await pilihDi(app, "Pilih status produk", "Aktif");
    await ketikLabel(app, "Nama", NAMA_PRODUK);
    await ketikLabel(app, "Harga modal", "3000");
    await ketikLabel(app, "Harga jual", "5000");
    await pilihDi(app, "Pilih satuan", "Porsi");
    await ketikLabel(app, "Pembelian minimum", "1");
    await ketikLabel(app, "Stok", "25");
  }

  /**
   * The attach steps: through the menu to the product list, the product's editor, its relation
   * button, the choice window (where the tour steps aside), and the save.
   */
  async function pasangDiProduk(l: { langkah: number; judul: [string, string, string, string]; tombol: string; pilihan: string; gambar: string; berikut: string }) {
    const tahap = `Tahap ${l.langkah}/8`;
    await klikSorotan(app, "header-menu");
    // The "Produk" group opens already expanded when the position is inside it.
    const s = await tunggu(
      () => eksekusi<string | null>("const c = document.querySelector('[data-tur-cincin]'); return c && c.dataset.sorotan.includes('nav-produk') ? c.dataset.sorotan : null"),
      10000,
      "the menu entry ring",
    );
    await tungguKartu(`${tahap} • Langkah 2/6`, "Buka Daftar Produk");
    if (s === "[data-tur='nav-produk']") await klikSorotan(app, "nav-produk");
    await klikSorotan(app, "nav-produk-daftar-produk");
    await tunggu(async () => (await judulHeader()) === "Daftar Produk", 10000, "the product list");
    await tungguKartu(`${tahap} • Langkah 3/6`, l.judul[0]);
    await tungguSorotan(app, "daftar-pilihan-list");
    await klikLuarTertangkap();
    await klikSorotan(app, "daftar-pilihan-list", { css: "[data-kunci] button" });
    await tungguJalur(app, "/manajemen/produk/edit");

    await tungguKartu(`${tahap} • Langkah 4/6`, l.judul[1]);
    await klikSorotan(app, l.tombol);
    const j = await tungguKartu(`${tahap} • Langkah 5/6`, l.judul[2]);
    // The choice window stays usable: no darkening, no barrier, the card out of its way.
    assert.equal(j.letak, "kanan-atas");
    assert.equal(await adaCincin(), false);
    assert.equal(await adaGelap(), false);
    assert.equal(await jumlahPanel(), 0);
    await klikDiJendela(app, l.pilihan);
    await new Promise((r) => setTimeout(r, 300));
    await layar(l.gambar);
    await klikDiJendela(app, "Lanjutkan");
    await tungguJendelaTertutup(app);
    await tungguKartu(`${tahap} • Langkah 6/6`, l.judul[3]);
    await klikSorotan(app, "tombol-simpan");
    await tungguJalur(app, "/utama");
    await tungguDisk(l.berikut);
  }

  it("opens the owner's session on a location with nothing in it, without a tour", async () => {
    await tungguJalur(app, "/pemilihan-pengguna", 30000);
    await klikTeks(app, "Masuk Sebagai Admin");
    await tungguJalur(app, "/masuk-admin");
    await ketikDi(app, "form input[type=text]", "Pemilik");
    await klikTeks(app, "Masuk");
    await isiPin(app, "123456");
    await isiUangTunai(app, "100000");
    await tungguJalur(app, "/utama");
    await tunggu(() => eksekusi<boolean>("return !!document.querySelector('[data-tur=kosong-dan-tambah]')"), 15000, "the empty showcase");
    assert.equal(await kartu(), null);
    assert.equal(langkahDiDisk(), undefined);
  });

  it("starts from the information screen on the cashier view", async () => {
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-informasi]");
    await tunggu(() => eksekusi<boolean>("const b = document.querySelector('[data-baris=tur]'); if (!b) return false; b.scrollIntoView({ block: 'center' }); return true;"), 10000, "the tour row");
    await klikSaatDiam(app, "[data-baris=tur]");
    await tungguDisk("buat-produk");
    assert.equal(app.pengaturan().PosisiNavigasi?.value, "Kasir");
    await tunggu(async () => (await judulHeader()) === "Kasir", 10000, "the cashier view");
  });

  it("step 1: the empty showcase's add button, then the whole product form", async () => {
    const k = await tungguKartu("Tahap 1/8 • Langkah 1/2", "Mulai Tur Fitur Kasir");
    assert.equal(k.instruksi, "Mari kenali alur produk di Tendara! Klik tombol Tambah yang disorot untuk membuat produk pertamamu.");
    await tungguSorotan(app, "kosong-dan-tambah");
    assert.equal(await jumlahPanel(), 4);
    await klikLuarTertangkap();
    await layar("1-buat-produk");

    // A real click on the header's theme button lands on the barrier: the theme stays.
    const gelapSebelum = await eksekusi<boolean>("return document.documentElement.classList.contains('dark')");
    const tombolTema = await eksekusi<{ x: number; y: number }>(
      "const r = document.querySelector('header button[title^=Tema]').getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 };",
    );
    await klikTitik(app, tombolTema.x, tombolTema.y);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await eksekusi<boolean>("return document.documentElement.classList.contains('dark')"), gelapSebelum);

    await klikSorotan(app, "kosong-dan-tambah");
    await tungguJalur(app, "/manajemen/produk/edit");
    const f = await tungguKartu("Tahap 1/8 • Langkah 2/2", "Buat Produk Pertama");
    assert.equal(f.letak, "kanan-atas");
    await tungguSorotan(app, "form-edit-produk");
    assert.equal(await jumlahPanel(), 0, "the whole form stays usable");
    await isiProduk();
    await layar("1-form-produk");
    await klikSorotan(app, "form-edit-produk", { css: "[data-tur=tombol-simpan]" });
    await tungguJalur(app, "/utama");
    await tungguDisk("lihat-produk-di-kasir");
  });

  it("step 2: the product at the cashier, then Lanjut", async () => {
    await tungguKartu("Tahap 2/8 • Langkah 2/2", "Produk Tampil di Kasir!");
    await tungguSorotan(app, "kasir-daftar-produk");
    await tunggu(() => eksekusi<boolean>("return document.querySelector('[data-tur=kasir-daftar-produk]').textContent.includes(arguments[0])", [NAMA_PRODUK]), 10000, "the new card");
    await klikLuarTertangkap();
    await layar("2-lihat-produk");
    await app.sesi.klik("[data-tur-kartu]:not([inert]) [data-tur-aksi]");
    await tungguDisk("buat-kategori");
  });

  it("step 3: menu, Produk, Kategori, the empty list, the category form; Escape with the menu open keeps the card", async () => {
    await tungguKartu("Tahap 3/8 • Langkah 1/5", "Buat Kategori Produk");
    await klikSorotan(app, "header-menu");
    await tungguSorotan(app, "nav-produk");
    const k = await tungguKartu("Tahap 3/8 • Langkah 2/5", "Buka Kategori Produk");
    assert.equal(k.instruksi, "Klik menu Produk untuk membuka pilihan submenunya.");
    await klikLuarTertangkap();

    // Escape closes the menu but, with the menu open, does not minimise the card.
    await app.sesi.tombol([KUNCI.ESCAPE]);
    await tungguKartu("Tahap 3/8 • Langkah 1/5", "Buat Kategori Produk");
    await tungguSorotan(app, "header-menu");
    assert.equal(await adaPil(), false);

    await klikSorotan(app, "header-menu");
    await klikSorotan(app, "nav-produk");
    await tungguKartu("Tahap 3/8 • Langkah 3/5", "Buka Kategori Produk");
    await klikSorotan(app, "nav-produk-kategori");
    await tungguKartu("Tahap 3/8 • Langkah 4/5", "Buat Kategori Produk");
    await tungguSorotan(app, "kosong-dan-tambah");
    await klikSorotan(app, "kosong-dan-tambah");
    await tungguJalur(app, "/manajemen/kategori-produk/edit");
    await tungguKartu("Tahap 3/8 • Langkah 5/5", "Buat Kategori Produk");
    await tungguSorotan(app, "form-edit-kategori-produk");
    await ketikLabel(app, "Nama kategori", NAMA_KATEGORI);
    await layar("3-buat-kategori");
    await klikSorotan(app, "form-edit-kategori-produk", { css: "[data-tur=tombol-simpan]" });
    await tungguJalur(app, "/utama");
    await tungguDisk("atur-kategori-di-produk");
  });

  it("Escape with the menu closed minimises the card to a pill, which brings it back", async () => {
    await tungguKartu("Tahap 4/8 • Langkah 1/6", "Pasang Kategori Produk");
    await tungguSorotan(app, "header-menu");
    await app.sesi.tombol([KUNCI.ESCAPE]);
    await tunggu(() => adaPil(), 5000, "the pill");
    assert.equal(await eksekusi<string>("return document.querySelector('[data-tur-pil]').textContent"), "Tur Fitur (4/8)");
    assert.equal(await adaCincin(), false);
    assert.equal(await adaGelap(), false);
    assert.equal(await jumlahPanel(), 0);
    await new Promise((r) => setTimeout(r, 400));
    await layar("pil");
    await app.sesi.klik("[data-tur-pil]");
    await tungguKartu("Tahap 4/8 • Langkah 1/6", "Pasang Kategori Produk");
    await tungguSorotan(app, "header-menu");
  });

  it("a restart in the middle resumes at the stored step", async () => {
    const tersimpan = Object.fromEntries(Object.entries(app.pengaturan()).map(([k, v]) => [k, v.value]));
    assert.equal(tersimpan.TurKasir, "atur-kategori-di-produk");
    await app.berhenti();
    app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMedia: `${backend.asal}/media`, pengaturan: tersimpan });
    await tungguJalur(app, "/utama", 30000);
    await tungguKartu("Tahap 4/8 • Langkah 1/6", "Pasang Kategori Produk");
    await tungguSorotan(app, "header-menu");
    assert.equal(langkahDiDisk(), "atur-kategori-di-produk");
  });

  it("step 4: the category attached to the product in its editor", async () => {
    await pasangDiProduk({
      langkah: 4,
      judul: ["Pilih Produk untuk Diatur", "Pasang Kategori Produk", "Pilih Kategori Produk", "Simpan Kategori Produk"],
      tombol: "edit-produk-kategori",
      pilihan: NAMA_KATEGORI,
      gambar: "4-pilih-kategori",
      berikut: "lihat-kategori-di-kasir",
    });
  });

  it("step 5: back to the cashier by the logo, the category filter, then Lanjut", async () => {
    await tungguKartu("Tahap 5/8 • Langkah 1/2", "Lihat Kategori Produk di Kasir");
    await klikSorotan(app, "header-kasir");
    await tungguKartu("Tahap 5/8 • Langkah 2/2", "Filter Kategori Produk Aktif!");
    await tungguSorotan(app, "kasir-etalase");
    await tunggu(() => eksekusi<boolean>("return document.querySelector('[data-tur=kasir-kategori]').textContent.includes(arguments[0])", [NAMA_KATEGORI]), 10000, "the category button");
    await layar("5-lihat-kategori");
    await app.sesi.klik("[data-tur-kartu]:not([inert]) [data-tur-aksi]");
    await tungguDisk("buat-varian");
  });

  it("step 6: menu, Produk, Varian, the empty list, the variant form with two options", async () => {
    await tungguKartu("Tahap 6/8 • Langkah 1/5", "Buat Varian Produk");
    await klikSorotan(app, "header-menu");
    await klikSorotan(app, "nav-produk");
    await tungguKartu("Tahap 6/8 • Langkah 3/5", "Buka Halaman Varian");
    await klikSorotan(app, "nav-produk-varian");
    await tungguKartu("Tahap 6/8 • Langkah 4/5", "Buat Varian Produk");
    await klikSorotan(app, "kosong-dan-tambah");
    await tungguJalur(app, "/manajemen/varian/edit");
    await tungguKartu("Tahap 6/8 • Langkah 5/5", "Buat Varian Produk");
    await tungguSorotan(app, "form-edit-varian");
    await ketikLabel(app, "Nama varian", NAMA_VARIAN);
    await klikSorotan(app, "form-edit-varian", { teks: "Tambah Pilihan Varian Pertama" });
    await ketikLabel(app, "Nama pilihan varian", "Kecil");
    await klikSorotan(app, "form-edit-varian", { teks: "Tambah Pilihan Varian" });
    await ketikLabel(app, "Nama pilihan varian", "Besar");
    await layar("6-buat-varian");
    await klikSorotan(app, "form-edit-varian", { css: "[data-tur=tombol-simpan]" });
    await tungguJalur(app, "/utama");
    await tungguDisk("atur-varian-di-produk");
  });

  it("step 7: the variant attached to the product in its editor", async () => {
    await tungguKartu("Tahap 7/8 • Langkah 1/6", "Pasang Varian di Produk");
    await pasangDiProduk({
      langkah: 7,
      judul: ["Pilih Produk untuk Dipasang Varian", "Pasang Varian di Produk", "Pilih Varian & Harga", "Simpan Varian ke Produk"],
      tombol: "edit-produk-varian",
      pilihan: NAMA_VARIAN,
      gambar: "7-pilih-varian",
      berikut: "lihat-varian-di-kasir",
    });
  });

  it("step 8: the product's variant window at the cashier, then Selesai", async () => {
    await tungguKartu("Tahap 8/8 • Langkah 1/2", "Lihat Varian di Kasir");
    await klikSorotan(app, "header-kasir");
    await tungguKartu("Tahap 8/8 • Langkah 2/2", "Varian Siap Digunakan di Kasir!");
    await tungguSorotan(app, "kasir-produk-varian");
    await klikLuarTertangkap();
    await layar("8-lihat-varian");
    await klikSorotan(app, "kasir-produk-varian");
    const k = await tungguKartu("Tahap 8/8 • Langkah 2/2", "Coba Pilih Varian!");
    assert.equal(k.letak, "kanan-atas");
    assert.equal(await adaGelap(), false);
    await new Promise((r) => setTimeout(r, 400));
    await layar("8-jendela-varian");
    assert.equal(await eksekusi<string>("return document.querySelector('[data-tur-kartu]:not([inert]) [data-tur-aksi]').textContent.trim()"), "Selesai");
    await app.sesi.klik("[data-tur-kartu]:not([inert]) [data-tur-aksi]");
    await tungguDisk("selesai");
    await tunggu(async () => (await kartu()) === null, 5000, "the card to leave");
    assert.equal(await adaCincin(), false);
    assert.equal(await adaPil(), false);
  });
});
