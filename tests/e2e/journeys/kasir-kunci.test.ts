// A sale without the mouse: search, arrow keys, the variant picker, a barcode scan sent as fast
// key events, F9, the amount typed in digits and Enter. The upload carries what the keys chose.
// Pictures of the search, the focus ring and the unknown-code notification at two window sizes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { aturUkuranJendela, bukaSesiPemilikDemo, potret, tungguTeks } from "../lib/layar.ts";
import { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";
import { KUNCI } from "../lib/webdriver.ts";

const UNGGAH = "/tendara/utama/unggah-transaksi-produk";
const PANAH = { KANAN: "\uE014", KIRI: "\uE012", BAWAH: "\uE015", F9: "\uE039" };

/** The demo catalogue's barcode of its n-th product (EAN-13, check digit included). */
function kodeBatangDemo(n: number): string {
  const dua = `8990001${String(n).padStart(5, "0")}`;
  const jumlah = [...dua].reduce((s, d, i) => s + Number(d) * (i % 2 === 0 ? 1 : 3), 0);
  return dua + String((10 - (jumlah % 10)) % 10);
}

/** The smallest window the till is made for and a common laptop's. */
const UKURAN = [
  [800, 600],
  [1280, 800],
] as const;

describe("a sale from the keyboard alone", () => {
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;

  before(async () => {
    backend = await mulaiBackend("demo");
    perantara = await Perantara.mulai(backend.asal);
    app = await Aplikasi.mulai({ asalBackend: perantara.asal, hostMedia: `${backend.asal}/media`, pengaturan: { Tema: tema } });
  });
  after(async () => {
    await app?.berhenti();
    await perantara?.berhenti();
    await backend?.berhenti();
  });

  const eksekusi = <T>(skrip: string, args: unknown[] = []) => app.eksekusi<T>(skrip, args);
  const tekan = (kunci: string[], jedaMs = 0) => app.sesi.tombol(kunci, jedaMs);
  const ketikOrang = (teks: string) => tekan([...teks], 90);
  // A scanner's burst: the driver's own key events can arrive further apart than a scanner's on a
  // busy machine, so the burst is dispatched in the page, one key event after another at once.
  const pindai = (kode: string) =>
    eksekusi(
      `const el = document.activeElement || document.body;
       for (const key of [...arguments[0], "Enter"]) el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));`,
      [kode],
    );
  const aktif = () =>
    eksekusi<string>(`const a = document.activeElement;
      if (!a) return "";
      if (a.matches("[data-cari-produk]")) return "cari";
      return a.dataset.ni ? "kartu:" + a.querySelector(".line-clamp-2").textContent : a.tagName;`);
  const tampak = () =>
    eksekusi<string[]>(`return [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci]")]
      .filter((e) => e.style.position !== "absolute").map((e) => e.querySelector(".line-clamp-2").textContent)`);
  const baris = () =>
    eksekusi<string[]>(`return [...document.querySelectorAll("[data-panel-pesanan] [data-baris]")].map((b) =>
      [...b.querySelectorAll("p")].slice(0, 2).map((p) => p.textContent).join(" / ") + " x" + b.querySelector("[data-jumlah]").textContent)`);
  const niKartu = (nama: string) =>
    eksekusi<string>(`return [...document.querySelectorAll("[data-ni]")].find((e) => e.textContent.includes(arguments[0])).dataset.ni`, [nama]);

  // Each size in turn, then back to the size the journey runs at, so the keys after see the same grid.
  let ukuranAwal: [number, number] = [800, 600];
  const layarDuaUkuran = async (nama: string, potretSatu = (berkas: string) => potret(app, berkas)) => {
    for (const [lebar, tinggi] of UKURAN) {
      await aturUkuranJendela(app, lebar, tinggi);
      await potretSatu(`kasir-kunci-${nama}-${lebar}x${tinggi}-${tema}`);
    }
    await aturUkuranJendela(app, ...ukuranAwal);
  };

  it("opens a session and shows the showcase", async () => {
    await bukaSesiPemilikDemo(app);
    await tunggu(() => eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 4"), 20000, "the showcase");
    ukuranAwal = await eksekusi<[number, number]>("return [innerWidth, innerHeight]");
  });

  it("searches, moves with the arrows and adds with Enter", async () => {
    await eksekusi("document.activeElement && document.activeElement.blur()");
    await tekan(["/"]);
    await tunggu(async () => (await aktif()) === "cari" || undefined, 5000, "the search field");
    await ketikOrang("ES TÉH");
    await tunggu(async () => JSON.stringify(await tampak()) === JSON.stringify(["Es Teh Manis"]) || undefined, 10000, "one card");
    await layarDuaUkuran("cari");
    await tekan([PANAH.BAWAH]);
    assert.equal(await aktif(), "kartu:Es Teh Manis");
    await tekan([KUNCI.ENTER]);
    await tunggu(async () => (await baris()).length === 1 || undefined, 5000, "a line");

    // Escape empties the search and puts focus on the grid; the picker from the keyboard.
    await tekan(["/"], 100);
    await tekan([KUNCI.ESCAPE]);
    await tunggu(async () => (await tampak()).length > 4 || undefined, 10000, "the whole grid");
    assert.equal(await aktif(), "kartu:Kopi Susu Aren");
    await tekan([PANAH.KANAN], 100);
    assert.notEqual(await aktif(), "kartu:Kopi Susu Aren");
    // The sign-in was clicked with the mouse; the card an arrow reached still wears its ring.
    assert.equal(await eksekusi<string>("return getComputedStyle(document.activeElement).outlineStyle"), "solid");
    await layarDuaUkuran("fokus");
    await tekan([PANAH.KIRI], 100);
    assert.equal(await aktif(), "kartu:Kopi Susu Aren");
    await tekan([KUNCI.ENTER]);
    await tungguTeks(app, "Pilih Varian");
    // Size M, then the next group, Dingin; Enter is "Tambah".
    await tekan([PANAH.KANAN, KUNCI.TAB, PANAH.KANAN, KUNCI.ENTER], 100);
    await tunggu(async () => (await baris()).length === 2 || undefined, 5000, "the second line");
    assert.deepEqual(await baris(), ["Es Teh Manis / Rp8.000,00 x1", "Kopi Susu Aren / M, Dingin x1"]);
  });

  it("adds a scanned product and names an unknown code", async () => {
    assert.equal(await aktif(), "kartu:Kopi Susu Aren");
    // The picker was closed with Enter: the card it hands focus back to shows its ring.
    assert.equal(await eksekusi<string>("return getComputedStyle(document.activeElement).outlineStyle"), "solid");
    await pindai(kodeBatangDemo(5));
    await tunggu(async () => (await baris()).length === 3 || undefined, 5000, "the scanned line");
    assert.deepEqual((await baris()).map((b) => b.replace(/ \/ .*? x/, " x")), ["Es Teh Manis x1", "Kopi Susu Aren x1", "Roti Bakar Cokelat x1"]);
    await pindai("0000000000000");
    await tungguTeks(app, "Produk dengan kode 0000000000000 tidak ditemukan");
    assert.equal((await baris()).length, 3);

    // The notification shows for two seconds: at each size the code is scanned again, and a picture
    // counts only if the notification was still fully shown after it was taken.
    const PESAN = "Produk dengan kode 0000000000000 tidak ditemukan";
    const notifikasiTampak = () =>
      eksekusi<boolean>(
        `const n = document.getElementById("notifikasi");
         const k = n && n.firstElementChild;
         return !!k && n.innerText.includes(arguments[0]) && getComputedStyle(k).opacity === "1";`,
        [PESAN],
      );
    const tungguHilang = () => tunggu(async () => !(await notifikasiTampak()) || undefined, 10000, "the notification to go");
    await layarDuaUkuran("tak-ditemukan", async (berkas) => {
      let terpotret = false;
      for (let i = 0; i < 4 && !terpotret; i++) {
        await tungguHilang();
        await pindai("0000000000000");
        if (!(await tunggu(async () => (await notifikasiTampak()) || undefined, 8000, "the notification").catch(() => false))) continue;
        await potret(app, berkas, 300);
        terpotret = await notifikasiTampak();
      }
      assert.ok(terpotret, `a picture with the notification: ${berkas}`);
    });
    assert.equal((await baris()).length, 3);
  });

  it("pays with F9, digits and Enter, and uploads the three lines", async () => {
    const total = await eksekusi<string>(`return document.querySelector("[data-total]").textContent`);
    await tekan([PANAH.F9]);
    await tungguTeks(app, "Pilih Metode Pembayaran");
    await tekan([KUNCI.ENTER]);
    await tungguTeks(app, "Pembayaran Tunai");
    await tekan([..."100000", KUNCI.ENTER], 60);
    await tungguTeks(app, "Transaksi Berhasil!", 20000);

    const badan = perantara.badanKe(UNGGAH) as Record<string, any>[];
    assert.equal(badan.length, 1);
    const b = badan[0]!;
    const [teh, kopi, roti] = await Promise.all(["Es Teh Manis", "Kopi Susu Aren", "Roti Bakar Cokelat"].map(niKartu));
    assert.deepEqual(
      b["detail-transaksi"].map((d: { ni: string; varian: string[]; jumlah: number }) => [d.ni, d.varian.length, d.jumlah]),
      [[teh, 0, 1], [kopi, 2, 1], [roti, 0, 1]],
    );
    assert.deepEqual(b["metode-pembayaran"], { tipe: "tunai", bank: "tunai" });
    const angkaTotal = Number(total.replace(/[^0-9,]/g, "").replace(",", "."));
    assert.deepEqual(b["pertukaran-tunai"], { diterima: 100000, kembalian: 100000 - angkaTotal });
  });
});
