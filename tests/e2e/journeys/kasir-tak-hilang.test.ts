// No sale lost, none doubled: a reply lost on its way back, a backend out of reach for three sales,
// a till killed in the middle of an order, and a till whose page process dies.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { bukaSesiPemilikDemo, klikDiJendela, klikKartu, klikSaatDiam, klikTeks, potret, tungguJalur, tungguJendelaDiam, tungguJendelaTertutup, tungguTeks } from "../lib/layar.ts";
import { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";
import { PrinterPalsu } from "../lib/pty.ts";
import { KUNCI } from "../lib/webdriver.ts";

const UNGGAH = "/tendara/utama/unggah-transaksi-produk";
// The automation build's short pause between tries of an unanswered sale (~30 s in all otherwise).
const ENV = { TENDARA_UJI_JEDA_ULANG_MS: "300" };

/** The sales the backend recorded, oldest first: read from its database. */
function penjualan(backend: Backend): { ni: string; nomor: number; total_sen: number }[] {
  const keluar = execFileSync("sqlite3", ["-readonly", "-json", backend.db, "SELECT ni, nomor, total_sen FROM penjualan ORDER BY waktu, nomor"], { encoding: "utf8" });
  return keluar.trim() === "" ? [] : JSON.parse(keluar);
}

/** The backend, the proxy in front of it, a pty as the printer and the program. */
interface Meja {
  backend: Backend;
  perantara: Perantara;
  printer: PrinterPalsu;
  app: Aplikasi;
}

async function siapkanMeja(pengaturan: Record<string, string> = {}): Promise<Meja> {
  const backend = await mulaiBackend("demo");
  const perantara = await Perantara.mulai(backend.asal);
  const printer = await PrinterPalsu.mulai();
  const app = await Aplikasi.mulai({
    asalBackend: perantara.asal,
    hostMedia: `${backend.asal}/media`,
    pengaturan: { MesinCetak: printer.jalur, ...pengaturan },
    env: ENV,
  });
  return { backend, perantara, printer, app };
}

async function bongkarMeja(m: Partial<Meja>): Promise<void> {
  await m.app?.berhenti();
  await m.printer?.berhenti();
  await m.perantara?.berhenti();
  await m.backend?.berhenti();
}

const baris = (app: Aplikasi) =>
  app.eksekusi<string[]>(`return [...document.querySelectorAll("[data-panel-pesanan] [data-baris]")].map((b) => b.querySelector("p").textContent + " x" + b.querySelector("[data-jumlah]").textContent)`);

async function bukaKasir(app: Aplikasi): Promise<void> {
  await bukaSesiPemilikDemo(app);
  await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 4"), 20000, "the showcase");
}

/** One product in the order, then cash: Rp100.000 and "Bayar". */
async function juali(app: Aplikasi, produk: string): Promise<void> {
  await klikKartu(app, produk);
  await tunggu(async () => (await baris(app)).length === 1 || undefined, 10000, "the line");
  await klikTeks(app, "Bayar");
  await klikDiJendela(app, "Tunai");
  await klikDiJendela(app, "Rp100.000");
  await klikDiJendela(app, "Bayar Rp");
}

/** The header's count of unsent sales, "" when it is not shown. */
const hitunganHeader = (app: Aplikasi) =>
  app.eksekusi<string>(`const m = document.body.innerText.match(/(\\d+) belum terkirim/); return m ? m[0] : "";`);

describe("a sale whose reply is lost", () => {
  const m: Partial<Meja> = {};
  before(async () => Object.assign(m, await siapkanMeja()));
  after(() => bongkarMeja(m));

  it("is sent again under the same key, recorded once and printed once", async () => {
    const { app, backend, perantara, printer } = m as Meja;
    await bukaKasir(app);
    const sebelum = penjualan(backend).length;
    perantara.jatuhkanBalasan({ jalur: UNGGAH, ke: 1 });
    await juali(app, "Es Teh Manis");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);

    const unggah = perantara.catatan.filter((c) => c.jalur === UNGGAH);
    assert.equal(unggah.length, 2, "the lost reply's sale is sent once more");
    assert.equal(unggah[0]!.dijatuhkan, true);
    assert.ok(unggah[0]!.kunci, "the sale carries a key");
    assert.equal(unggah[1]!.kunci, unggah[0]!.kunci);
    assert.equal(unggah[1]!.badan, unggah[0]!.badan);
    assert.equal(penjualan(backend).length, sebelum + 1, "one sale recorded");

    await tunggu(async () => unggah[1]!.balasan !== undefined, 10000, "the second reply");
    const [catatan] = JSON.parse(unggah[1]!.balasan!.toString("utf8")) as [{ struk: number[] }];
    await tunggu(async () => printer.diterima().length >= catatan.struk.length, 10000, "the receipt on the printer");
    // A second receipt would follow within moments of the first.
    await new Promise((r) => setTimeout(r, 1500));
    assert.deepEqual([...printer.diterima()], catatan.struk, "exactly one receipt");
  });
});

describe("sales while the backend is out of reach", () => {
  const m: Partial<Meja> = {};
  before(async () => Object.assign(m, await siapkanMeja()));
  after(() => bongkarMeja(m));

  const produk = ["Es Teh Manis", "Roti Bakar Cokelat", "Es Teh Manis"];

  it("keeps three sales offline with a receipt each, then sends them once each, in order", async () => {
    const { app, backend, perantara, printer } = m as Meja;
    await bukaKasir(app);
    const sebelum = penjualan(backend).length;
    void perantara.tolakSambungan(10 * 60_000);
    for (const [i, nama] of produk.entries()) {
      const cetakSebelum = printer.diterima().length;
      const unggahSebelum = perantara.catatan.length;
      await juali(app, nama);
      // The till tries again for a while before it offers to keep the sale.
      await tungguTeks(app, "Simpan & Cetak Offline", 20000);
      assert.equal(perantara.catatan.length, unggahSebelum, "nothing reached the backend");
      await klikDiJendela(app, "Simpan & Cetak Offline");
      await tungguTeks(app, "Transaksi Berhasil!", 15000);
      await tunggu(async () => printer.diterima().length > cetakSebelum || undefined, 10000, "the offline receipt");
      await new Promise((r) => setTimeout(r, 1000));
      const struk = printer.diterima().subarray(cetakSebelum).toString("latin1");
      assert.ok(struk.includes("Belum tersinkron"), `receipt ${i + 1} says it is not synchronised`);
      await tunggu(async () => (await hitunganHeader(app)) === `${i + 1} belum terkirim` || undefined, 10000, `"${i + 1} belum terkirim"`);
      await klikDiJendela(app, "Selesai");
      await tunggu(async () => (await baris(app)).length === 0 || undefined, 10000, "an empty order");
    }
    const antre = antrean(app);
    assert.equal(new Set(antre.map((e) => e.kunci)).size, 3, "three keys");
    assert.equal(penjualan(backend).length, sebelum);

    await perantara.terimaLagi();
    await tunggu(async () => (await hitunganHeader(app)) === "" || undefined, 40000, "the count to go");
    const unggah = perantara.catatan.filter((c) => c.jalur === UNGGAH);
    assert.deepEqual(unggah.map((c) => c.kunci), antre.map((e) => e.kunci), "each sent once, in the order sold");
    assert.deepEqual(unggah.map((c) => c.badan), antre.map((e) => JSON.stringify(e.badan)));
    const tercatat = penjualan(backend).slice(sebelum);
    assert.deepEqual(tercatat.map((p) => p.total_sen), antre.map((e) => e.total * 100), "three sales recorded, in order");
    assert.deepEqual(antrean(app), [], "the queue is empty");
  });
});

/** The queued sales as the till wrote them, in file order. */
function antrean(app: Aplikasi): { kunci: string; badan: unknown; total: number }[] {
  const dir = join(app.direktoriData, "simpanan", "antrean");
  if (!existsSync(dir)) return [];
  return readdirSync(dir)
    .sort()
    .map((n) => JSON.parse(readFileSync(join(dir, n), "utf8")));
}

describe("a till killed in the middle of an order", () => {
  const m: Partial<Meja> = {};
  before(async () => Object.assign(m, await siapkanMeja()));
  after(() => bongkarMeja(m));

  it("starts again with the same lines and discount", async () => {
    const { app, perantara, backend } = m as Meja;
    await bukaKasir(app);
    await klikKartu(app, "Es Teh Manis");
    await klikKartu(app, "Roti Bakar Cokelat");
    await klikKartu(app, "Es Teh Manis");
    await klikKartu(app, "Kopi Susu Aren");
    await klikDiJendela(app, "L");
    await klikDiJendela(app, "Tambah");
    await tunggu(async () => (await baris(app)).length === 3 || undefined, 10000, "three lines");
    await app.sesi.ketik("[data-panel-pesanan] input[inputmode=numeric]", "10");
    const sebelum = await baris(app);
    const diskon = () => app.eksekusi<string>(`return document.querySelector("[data-panel-pesanan] input[inputmode=numeric]").value`);
    const total = () => app.eksekusi<string>(`return document.querySelector("[data-total]").textContent`);
    assert.equal(await diskon(), "10");
    const totalSebelum = await total();
    // The draft is written within a quarter second of the last change.
    await new Promise((r) => setTimeout(r, 1000));

    process.kill(app.pidProgram(), "SIGKILL");
    await app.berhenti(false);
    const lagi = await Aplikasi.mulai({ akar: app.akar, asalBackend: perantara.asal, hostMedia: `${backend.asal}/media`, env: ENV });
    m.app = lagi;
    await tungguJalur(lagi, "/utama", 30000);
    await tunggu(async () => (await baris(lagi)).length === 3 || undefined, 20000, "the lines back");
    assert.deepEqual(await baris(lagi), sebelum);
    assert.equal(await lagi.eksekusi<string>(`return document.querySelector("[data-panel-pesanan] input[inputmode=numeric]").value`), "10");
    assert.equal(await lagi.eksekusi<string>(`return document.querySelector("[data-total]").textContent`), totalSebelum);
  });
});

describe("a till whose page process dies", () => {
  const m: Partial<Meja> = {};
  before(async () => Object.assign(m, await siapkanMeja()));
  after(() => bongkarMeja(m));

  it("shows the page again by itself, back on the showcase, while the program goes on", async () => {
    const { app, perantara } = m as Meja;
    await bukaKasir(app);
    const etalase = () => perantara.catatan.filter((c) => c.jalur === "/tendara/utama/unduh-etalase").length;
    const sebelum = etalase();
    const program = app.pidProgram();
    const mati = app.pidProsesWeb();

    // The driver's session lives in the page and ends with it: from here on, what shows is read
    // from the program's processes and what it asks of the backend.
    process.kill(mati, "SIGKILL");
    await tunggu(async () => (app.pidProsesWeb() !== mati ? true : undefined), 20000, "a new web process");
    // Back at its start with the session kept: the cashier asks for the showcase again.
    await tunggu(async () => (etalase() > sebelum ? true : undefined), 30000, "the showcase asked for again");
    assert.equal(app.pidProgram(), program);
  });
});

describe("a sale kept offline that the backend later refuses", () => {
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  const m: Partial<Meja> = {};
  before(async () => Object.assign(m, await siapkanMeja({ Tema: tema })));
  after(() => bongkarMeja(m));
  const layar = (nama: string, jedaMs?: number) => potret(m.app!, `kasir-tak-hilang-${nama}-${tema}`, jedaMs);
  const PESAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

  it("is sold offline with no server failure, then listed with the backend's text", async () => {
    const { app, backend, perantara, printer } = m as Meja;
    await bukaKasir(app);
    // One recorded sale first: the receipt list then holds a numbered receipt and an offline one.
    await juali(app, "Roti Bakar Cokelat");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);
    await klikDiJendela(app, "Selesai");
    await tunggu(async () => (await baris(app)).length === 0 || undefined, 10000, "an empty order");

    void perantara.tolakSambungan(10 * 60_000);
    await juali(app, "Es Teh Manis");
    await tungguTeks(app, "Simpan & Cetak Offline", 20000);
    await tungguJendelaDiam(app);
    await layar("tunai-offline");
    // The failed upload's own red notification (and its exit) is over before watching starts.
    await tunggu(async () => !(await app.eksekusi<string>(`return document.getElementById("notifikasi").innerText`)).includes(PESAN_SERVER) || undefined,
      10000, "the failure's own notification gone");
    // Every notification from here on, as it is shown.
    await app.eksekusi(`window.__notifikasi = [];
      const n = document.getElementById("notifikasi");
      new MutationObserver(() => window.__notifikasi.push(n.innerText)).observe(n, { subtree: true, childList: true, characterData: true });`);
    await klikDiJendela(app, "Simpan & Cetak Offline");
    await tungguTeks(app, "Transaksi Berhasil!", 15000);
    await klikDiJendela(app, "Selesai");
    await tunggu(async () => (await hitunganHeader(app)) === "1 belum terkirim" || undefined, 10000, `"1 belum terkirim"`);
    // Long enough for the stock download a sale used to start to have failed.
    await new Promise((r) => setTimeout(r, 3000));
    const notifikasi = await app.eksekusi<string[]>("return window.__notifikasi");
    assert.ok(notifikasi.some((t) => t.includes("Transaksi berhasil")), "the sale's own notification");
    assert.ok(!notifikasi.some((t) => t.includes(PESAN_SERVER)), `no server failure after an offline sale: ${JSON.stringify(notifikasi)}`);
    await tungguJendelaTertutup(app);
    await layar("header-belum-terkirim");

    // While the till was offline the product was taken off sale: the backend refuses the kept sale.
    execFileSync("sqlite3", ["-cmd", ".timeout 5000", backend.db, "UPDATE produk SET data = json_set(data, '$.tipe', 'Nonaktif') WHERE json_extract(data, '$.nama') = 'Es Teh Manis'"]);
    await perantara.terimaLagi();
    const ditolak = () => app.eksekusi<string>(`return document.querySelector("[data-ditolak]")?.textContent ?? ""`);
    try {
      await tunggu(async () => ((await ditolak()) === "1 ditolak" && (await hitunganHeader(app)) === "") || undefined, 40000, `"1 ditolak" in place of the unsent count`);
    } catch (e) {
      const isi = (f: string) => (existsSync(join(app.direktoriData, "simpanan", f)) ? readdirSync(join(app.direktoriData, "simpanan", f)) : []);
      console.error("DIAG", JSON.stringify({ ditolak: await ditolak(), header: await hitunganHeader(app), antrean: isi("antrean"), tolak: isi("ditolak"),
        uploads: perantara.catatan.map((c) => c.jalur).slice(-12),
        teks: await app.eksekusi<string>("return document.body.innerText.slice(0, 300)") }));
      throw e;
    }
    const berkas = readdirSync(join(app.direktoriData, "simpanan", "ditolak"));
    assert.equal(berkas.length, 1, "the refused sale is kept");
    assert.equal(JSON.parse(readFileSync(join(app.direktoriData, "simpanan", "ditolak", berkas[0]!), "utf8")).alasan, "Produk Es Teh Manis tidak tersedia");
    await layar("header-ditolak");

    await klikSaatDiam(app, "[data-ditolak]");
    await tungguTeks(app, "Produk Es Teh Manis tidak tersedia", 10000);
    await tungguJendelaDiam(app);
    await layar("daftar-ditolak");
    await app.sesi.tombol([KUNCI.ESCAPE]);
    await tungguJendelaTertutup(app);

    await klikSaatDiam(app, '[data-panel-pesanan] [aria-label="Cetak Ulang"]');
    await tunggu(() => app.eksekusi<boolean>(`return document.querySelectorAll("#jendela [data-struk]").length === 2`), 10000, "two receipts listed");
    await tungguJendelaDiam(app);
    await layar("cetak-ulang");
    await app.sesi.tombol([KUNCI.ESCAPE]);
    await tungguJendelaTertutup(app);

    // udev lists no pseudo-terminal, and the settings forget a printer not listed: the list the
    // page asks for names the pty, while the test page itself goes through the real port.
    await app.eksekusi(
      `const jalur = arguments[0];
       window.addEventListener("tendara:panggil", (e) => {
         const p = JSON.parse(e.detail);
         if (p.cmd !== "daftar_perangkat") return;
         e.stopImmediatePropagation();
         setTimeout(() => document.dispatchEvent(new CustomEvent("tendara:jawab", { detail: JSON.stringify({ id: p.id, ok: true, value: { data: [{ nama: jalur, alamat: jalur }] } }) })));
       }, true);`,
      [printer.jalur],
    );
    const dicetak = printer.diterima().length;
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-pengaturan]");
    await klikSaatDiam(app, "[data-tab=perangkat]");
    await tungguTeks(app, "Mesin Cetak Struk", 15000);
    // The notification shows for two seconds: the picture counts only if it was still up afterwards.
    const PESAN_UJI = "Halaman uji terkirim ke mesin cetak";
    const notifikasiTampak = () =>
      app.eksekusi<boolean>(
        `const n = document.getElementById("notifikasi");
         const k = n.firstElementChild;
         return n.innerText.includes(arguments[0]) && !!k && getComputedStyle(k).opacity === "1";`,
        [PESAN_UJI],
      );
    let terpotret = false;
    // A busy machine can miss a two-second notification between two looks: the test page is sent again.
    for (let i = 0; i < 4 && !terpotret; i++) {
      await klikTeks(app, "Cetak Uji");
      if (!(await tunggu(async () => (await notifikasiTampak()) || undefined, 8000, "the notification").catch(() => false))) continue;
      await layar("cetak-uji", 300);
      terpotret = await notifikasiTampak();
      if (!terpotret) await tunggu(async () => !(await notifikasiTampak()) || undefined, 10000, "the notification to go");
    }
    assert.ok(terpotret, "a picture with the test page's notification");
    assert.ok(printer.diterima().length > dicetak, "the test page reached the printer");
  });
});
