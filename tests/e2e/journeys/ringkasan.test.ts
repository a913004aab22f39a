// Looking back at the day: after a sale the summary counts it and the history lists it first; the
// report saved through the save dialog is a zip holding that sale; the analysis frame's scripts
// cannot reach native code.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { strFromU8, unzipSync } from "fflate";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { bukaPosisi, bukaSesiPemilikDemo, klikDiJendela, klikKartu, klikTeks, tungguTeks } from "../lib/layar.ts";
import { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";

const UNGGAH = "/tendara/utama/unggah-transaksi-produk";
const RINGKASAN = "/tendara/utama/unduh-ringkasan";
const DASBOR = "/modul/superset/unduh-dasbor";

// What a hostile dashboard would try: the bridge's handler, the page's DOM (the bridge's door),
// the app's storage and its navigation. It reports what it managed through postMessage.
const DASBOR_JAHAT = `<!doctype html><html><body><h1>Dasbor</h1><script>
const hasil = [];
const coba = (nama, f) => { try { f(); hasil.push(nama + ":berhasil"); } catch (e) { hasil.push(nama + ":ditolak"); } };
hasil.push("handler:" + typeof (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tendara));
coba("dom-induk", () => parent.document.dispatchEvent(new CustomEvent("tendara:panggil", {
  detail: JSON.stringify({ id: "jahat", cmd: "store.set", args: { path: "tendara.json", key: "Diretas", value: "ya" } }) })));
coba("dom-puncak", () => top.document.title);
coba("penyimpanan", () => localStorage.getItem("x"));
parent.postMessage(hasil.join(" "), "*");
try { top.location.href = "https://contoh.invalid/"; } catch (e) {}
</script></body></html>`;

describe("the day in review", () => {
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;
  let simpanKe: string;
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  // The menu's exit and the cards' entrance settle first.
  const layar = async (nama: string) => {
    await new Promise((r) => setTimeout(r, 900));
    await app.tangkapLayar(`ringkasan-${nama}-${tema}`);
  };

  before(async () => {
    backend = await mulaiBackend("demo");
    perantara = await Perantara.mulai(backend.asal);
    simpanKe = mkdtempSync(join(tmpdir(), "tendara-laporan-"));
    // The automation build answers the save dialog with this folder and the suggested name.
    // "Analisis" is offered only off the production domain, which test builds set to 127.0.0.1.
    app = await Aplikasi.mulai({
      asalBackend: perantara.asal.replace("127.0.0.1", "localhost"),
      hostMedia: `${backend.asal}/media`,
      pengaturan: { Tema: tema },
      env: { TENDARA_OTOMASI_SIMPAN_KE: simpanKe },
    });
  });
  after(async () => {
    await app?.berhenti();
    await perantara?.berhenti();
    await backend?.berhenti();
    if (simpanKe) rmSync(simpanKe, { recursive: true, force: true });
  });

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const buka = (grup: string, opsi: string) => bukaPosisi(app, grup, opsi);
  let nomor = 0;
  let total = 0;

  it("sells one product", async () => {
    await bukaSesiPemilikDemo(app);
    await klikKartu(app, "Es Teh Manis");
    await klikTeks(app, "Bayar");
    await klikDiJendela(app, "Tunai");
    await klikDiJendela(app, "Uang Pas");
    await klikDiJendela(app, "Bayar Rp");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);
    const unggah = perantara.catatan.filter((c) => c.jalur === UNGGAH).at(-1)!;
    await tunggu(async () => unggah.balasan !== undefined, 10000, "the upload's reply");
    [{ nomor, total }] = JSON.parse(unggah.balasan!.toString("utf8")) as [{ nomor: number; total: number }];
    await klikDiJendela(app, "Selesai");
  });

  it("counts the sale in the summary and lists it first in the history", async () => {
    await buka("transaksi", "ringkasan");
    await tungguTeks(app, "Halo, Admin!");
    await tunggu(() => eksekusi<boolean>("return document.querySelectorAll('[data-riwayat]').length > 1"), 15000, "the history");
    const pertama = await eksekusi<string>("return document.querySelector('[data-riwayat]').textContent");
    assert.equal(await eksekusi<string>("return document.querySelector('[data-riwayat] [data-nomor]').textContent.trim()"), `#${nomor}`);
    assert.match(pertama, /Es Teh Manis/);
    assert.match(pertama, /TUNAI/);
    // The figures are the backend's, as it sent them when the view opened.
    const r = perantara.catatan.filter((c) => c.jalur === RINGKASAN).at(-1)!;
    await tunggu(async () => r.balasan !== undefined, 10000, "the summary's reply");
    const [ringkasan] = JSON.parse(r.balasan!.toString("utf8")) as [{ "jumlah-transaksi": number }];
    assert.ok(ringkasan["jumlah-transaksi"] >= 1);
    const kartu = await eksekusi<string>(
      "return [...document.querySelectorAll('[data-kartu-ringkasan] section')].find((s) => s.textContent.includes('Jumlah Transaksi')).textContent",
    );
    assert.match(kartu, new RegExp(`Jumlah Transaksi${ringkasan["jumlah-transaksi"]}Transaksi selesai`));
    await layar("data");
  });

  it("saves the report through the save dialog as a zip holding the sale", async () => {
    const hariIni = new Date().toISOString().slice(0, 10);
    // The shop's day may already be tomorrow in UTC terms: the range reaches one day further.
    const besok = new Date(Date.now() + 86_400_000).toISOString().slice(0, 10);
    await eksekusi(
      `const k = document.querySelectorAll("input[type=date]")[1];
       k.value = arguments[0];
       k.dispatchEvent(new Event("input", { bubbles: true }));`,
      [besok],
    );
    await klikTeks(app, "Unduh Laporan");
    await tungguTeks(app, "Pengunduhan laporan berhasil", 20000);
    const berkas = join(simpanKe, `laporan-${hariIni}.zip`);
    assert.ok(existsSync(berkas), `${berkas} was written`);
    const isi = unzipSync(new Uint8Array(readFileSync(berkas)));
    assert.ok(isi["transaksi.csv"], "the archive holds transaksi.csv");
    const baris = strFromU8(isi["transaksi.csv"]!).split(/\r?\n/);
    // The upload's reply is in rupiah; the report writes rupiah with two decimals.
    const rupiah = total.toFixed(2);
    const jual = baris.filter((b) => new RegExp(`^\\d{4}-\\d{2}-\\d{2},${nomor},`).test(b) && b.includes(`,${rupiah},`));
    assert.ok(jual.length >= 1, `a row for sale #${nomor} of ${rupiah} in:\n${baris.slice(0, 5).join("\n")}`);
  });

  it("keeps the analysis frame's scripts away from native code, the page and its navigation", async () => {
    perantara.ganti.set(DASBOR, DASBOR_JAHAT);
    await eksekusi(
      `window.__laporanBingkai = null;
       window.addEventListener("message", (e) => { window.__laporanBingkai = String(e.data); });`,
    );
    await buka("transaksi", "analisis");
    await tunggu(() => eksekusi<boolean>("return window.__laporanBingkai !== null"), 15000, "the frame's report");
    const laporan = await eksekusi<string>("return window.__laporanBingkai");
    assert.equal(laporan, "handler:undefined dom-induk:ditolak dom-puncak:ditolak penyimpanan:ditolak");
    // Its attempt to take the window elsewhere came to nothing.
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal(await eksekusi("return location.origin + location.pathname"), "tendara-app://app/utama");
    assert.equal(app.pengaturan().Diretas, undefined);
    await layar("analisis");
  });

  it("shows its own panel for a day without sales", async () => {
    perantara.ganti.set("/tendara/utama/unduh-riwayat-transaksi", []);
    await buka("transaksi", "ringkasan");
    await tungguTeks(app, "Belum Ada Transaksi");
    await tungguTeks(app, "Transaksi penjualan hari ini akan ditampilkan di sini.");
    await layar("riwayat-kosong");
  });
});
