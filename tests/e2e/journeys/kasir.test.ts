// A sale from start to end: the owner opens a session, sells a drink with a variant and one made
// from raw materials with a discount, pays with a quick amount, the receipt reaches the printer,
// and the session ends with the closing cash. A backend out of reach mid-sale keeps the order.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import {
  bukaSesiPemilikDemo,
  isiPin,
  isiUangTunai,
  klikDiJendela as klikDiJendelaDi,
  klikKartu as klikKartuDi,
  klikSaatDiam,
  klikTeks,
  tungguJalur,
  tungguJendelaTertutup,
  tungguTeks,
} from "../lib/layar.ts";
import { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";
import { KUNCI } from "../lib/webdriver.ts";
import { PrinterPalsu } from "../lib/pty.ts";

const UNGGAH = "/tendara/utama/unggah-transaksi-produk";
const PESAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

/** The short Rupiah form the screens use: "Rp71.200", "Rp1.234,50". */
function rupiahPendek(n: number): string {
  const f = new Intl.NumberFormat("id-ID", { style: "currency", currency: "IDR", minimumFractionDigits: 2, maximumFractionDigits: 2 });
  return f.format(n).replace(/\s/g, "").replace(",00", "");
}

describe("a sale at the cashier", () => {
  let backend: Backend;
  let perantara: Perantara;
  let printer: PrinterPalsu;
  let app: Aplikasi;
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  const layar = (nama: string) => app.tangkapLayar(`kasir-${nama}-${tema}`);

  before(async () => {
    backend = await mulaiBackend("demo");
    perantara = await Perantara.mulai(backend.asal);
    printer = await PrinterPalsu.mulai();
    // udev does not list a pseudo-terminal: the printer is chosen as if from the settings.
    app = await Aplikasi.mulai({
      asalBackend: perantara.asal,
      hostMedia: `${backend.asal}/media`,
      pengaturan: { MesinCetak: printer.jalur, Tema: tema },
    });
  });
  after(async () => {
    await app?.berhenti();
    await printer?.berhenti();
    await perantara?.berhenti();
    await backend?.berhenti();
  });

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const klikKartu = (nama: string) => klikKartuDi(app, nama);
  const sisa = (nama: string) =>
    eksekusi<string>(
      `const b = [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].find((e) => e.textContent.includes(arguments[0]));
       return b ? b.querySelector("[data-tersedia]").textContent : "";`,
      [nama],
    );
  const baris = () =>
    eksekusi<string[]>(`return [...document.querySelectorAll("[data-panel-pesanan] [data-baris]")].map((b) => b.querySelector("p").textContent + " x" + b.querySelector("[data-jumlah]").textContent)`);
  const klikDiJendela = (teks: string) => klikDiJendelaDi(app, teks);

  it("opens an administrator session from a fresh sign-in", async () => {
    await bukaSesiPemilikDemo(app);
    await tunggu(() => eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 4"), 20000, "the showcase");
  });

  let sisaKopi = "";
  let sisaTeh = "";

  it("keeps the order when the backend is out of reach for the whole payment", async () => {
    sisaKopi = await sisa("Kopi Susu Aren");
    sisaTeh = await sisa("Es Teh Manis");
    await klikKartu("Kopi Susu Aren");
    await klikDiJendela("L");
    await klikDiJendela("Tambah");
    await klikKartu("Es Teh Manis");
    await tunggu(async () => (await baris()).length === 2, 10000, "two lines");
    await app.sesi.ketik("[data-panel-pesanan] input[inputmode=numeric]", "10");
    await layar("pesanan");

    // Unreachable for longer than the till's own tries under the same key: the sale fails.
    const tolak = perantara.tolakSambungan(45000);
    await klikTeks(app, "Bayar");
    await klikDiJendela("Tunai");
    await klikDiJendela("Rp100.000");
    await klikDiJendela("Bayar Rp");
    await tungguTeks(app, PESAN_SERVER, 60000);
    // No reply came at all, so the cash window stays and offers to keep the sale offline.
    await tungguTeks(app, "Simpan & Cetak Offline", 5000);
    assert.deepEqual(await baris(), ["Kopi Susu Aren x1", "Es Teh Manis x1"]);
    assert.equal(printer.diterima().length, 0);
    assert.equal(perantara.catatan.filter((c) => c.jalur === UNGGAH).length, 0, "nothing reached the backend");
    await app.sesi.tombol([KUNCI.ESCAPE]);
    await tungguJendelaTertutup(app).catch(async () => {
      // The first Escape may only have left the amount field.
      await app.sesi.tombol([KUNCI.ESCAPE]);
      await tungguJendelaTertutup(app);
    });
    await tolak;
  });

  it("sells with a quick amount, shows the backend's change and prints its receipt", async () => {
    const sebelum = perantara.catatan.filter((c) => c.jalur === UNGGAH).length;
    await klikTeks(app, "Bayar");
    await klikDiJendela("Tunai");
    await klikDiJendela("Rp100.000");
    await layar("tunai");
    await klikDiJendela("Bayar Rp");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);

    const unggah = perantara.catatan.filter((c) => c.jalur === UNGGAH);
    assert.equal(unggah.length, sebelum + 1, "one upload for one payment");
    const terakhir = unggah.at(-1)!;
    const badan = JSON.parse(terakhir.badan) as Record<string, unknown>;
    assert.deepEqual(badan.diskon, { harga: 10, satuan: "Persen", jumlah: 0 });
    assert.deepEqual((badan["pertukaran-tunai"] as { diterima: number }).diterima, 100000);
    // The raw text on the wire has the fields in the order the page wrote them, at every level
    // (JSON.parse keeps the text's order of non-numeric keys).
    assert.deepEqual(Object.keys(badan), [
      "ni-tempat-usaha", "ni-sesi", "tipe-pesanan", "nama-pemesan", "metode-pembayaran", "pertukaran-tunai",
      "ni-kupon", "diskon", "layanan", "ni-pajak", "detail-transaksi",
    ]);
    assert.deepEqual(Object.keys(badan["metode-pembayaran"] as object), ["tipe", "bank"]);
    assert.deepEqual(Object.keys(badan.diskon as object), ["harga", "satuan", "jumlah"]);
    for (const b of badan["detail-transaksi"] as object[]) assert.deepEqual(Object.keys(b), ["ni", "varian", "satuan", "jumlah"]);
    await tunggu(async () => terakhir.balasan !== undefined, 10000, "the upload's reply");
    const [catatan] = JSON.parse(terakhir.balasan!.toString("utf8")) as [{ kembalian: number; struk: number[] }];

    const tampil = await eksekusi<string>("return document.querySelector('[data-kembalian-akhir]').textContent");
    assert.equal(tampil, rupiahPendek(catatan.kembalian));
    await tunggu(async () => printer.diterima().length >= catatan.struk.length, 10000, "the receipt on the printer");
    assert.deepEqual([...printer.diterima()], catatan.struk);
    await layar("berhasil");

    await klikDiJendela("Selesai");
    await tunggu(async () => (await baris()).length === 0, 10000, "an empty order");
    // The stock came back down from the backend.
    await tunggu(async () => Number(await sisa("Kopi Susu Aren")) < Number(sisaKopi), 10000, "fewer coffees");
    assert.ok(Number(await sisa("Es Teh Manis")) < Number(sisaTeh), "fewer teas");
  });

  it("ends the session with the closing cash, and the backend closes it", async () => {
    const p0 = app.pengaturan();
    const niSesi = p0.NiSesi?.value;
    assert.ok(niSesi);
    await tungguJendelaTertutup(app);
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-keluar]");
    await klikSaatDiam(app, "[data-tur=nav-keluar-akhiri-sesi]");
    await isiUangTunai(app, "250000");
    await tungguJalur(app, "/pemilihan-pengguna");
    const p = app.pengaturan();
    for (const k of ["NiSesi", "NiPengguna", "TipePengguna", "PosisiNavigasi"]) assert.equal(p[k], undefined, k);
    assert.ok(p.Ni?.value && p.NiTempatUsaha?.value);
    const selesai = perantara.catatan.filter((c) => c.jalur === "/modul/tendara/unggah-sesi-selesai");
    assert.equal(selesai.length, 1);
    assert.deepEqual(JSON.parse(selesai[0]!.badan), { ni: niSesi, "ni-tempat-usaha": p0.NiTempatUsaha!.value, selesai: JSON.parse(selesai[0]!.badan).selesai, "uang-tunai": 250000, catatan: null });
    // The closed session takes no more sales.
    const kuki = `_koak=${p._koak!.value};_kots=${p._kots!.value}`;
    const r = await fetch(backend.asal + UNGGAH, {
      method: "POST",
      headers: { "content-type": "application/json", cookie: kuki },
      body: JSON.stringify({ ...JSON.parse(perantara.catatan.filter((c) => c.jalur === UNGGAH).at(-1)!.badan), "ni-sesi": niSesi }),
    });
    assert.equal(r.status, 422);
    assert.equal(await r.json(), "Sesi tidak valid");
  });

  it("shows an employee exactly the cashier's five entries", async () => {
    await tungguTeks(app, "Kopi Senja");
    await app.eksekusi(
      `const s = document.querySelector('select[aria-label="Pegawai"]'); const o = [...s.options].find((x) => x.textContent === "Sari");
       s.value = o.value; s.dispatchEvent(new Event("change", { bubbles: true }));`,
    );
    await klikTeks(app, "Masuk");
    await isiPin(app, "111111");
    await isiUangTunai(app, "50000");
    await tungguJalur(app, "/utama");
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await tunggu(() => eksekusi<boolean>("return !!document.querySelector('[data-tur=nav-akhiri-sesi]')"), 10000, "the menu");
    const entri = await eksekusi<string[]>("return [...document.querySelectorAll('nav li > button')].map((b) => b.textContent.trim())");
    assert.deepEqual(entri, ["Kasir", "Transaksi", "Pengaturan", "Informasi", "Akhiri Sesi"]);
    await layar("menu-kasir");
  });
});
