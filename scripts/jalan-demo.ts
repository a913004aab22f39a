// The demo walked as a user would, for a machine without a display: sign in with the demo account,
// open a session, sell two products and print the receipt to a pseudo-terminal standing in for
// the printer, saving a screenshot of each screen on the way.
// Usage: node --import tsx scripts/jalan-demo.ts AUTOMATION_BINARY OUTPUT_DIR
// Runs its own reference backend (fresh demo data) and its own settings; touches neither the
// user's settings nor a backend already running.
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

const [biner, keluaran] = process.argv.slice(2);
if (!biner || !keluaran) {
  console.error("usage: jalan-demo.ts AUTOMATION_BINARY OUTPUT_DIR");
  process.exit(2);
}

/** The receipt as a person reads it: printable text, control bytes dropped, one line per line feed. */
function teksStruk(bytes: Buffer): string {
  return [...bytes]
    .map((b) => (b === 10 ? "\n" : b >= 32 && b < 127 ? String.fromCharCode(b) : ""))
    .join("")
    .split("\n")
    .map((b) => b.trimEnd())
    .filter((b, i, semua) => b !== "" || (i > 0 && semua[i - 1] !== ""))
    .join("\n");
}

async function utama(): Promise<number> {
  // The harness reads the binary's path when it loads.
  process.env.TENDARA_BIN = resolve(biner!);
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const { mulaiBackend } = await import("../tests/e2e/lib/backend.ts");
  const { PrinterPalsu } = await import("../tests/e2e/lib/pty.ts");
  const { tunggu } = await import("../tests/e2e/lib/proses.ts");
  const { isiPin, ketikDi, klikDiJendela, klikKartu, klikSampaiPindah, klikTeks, tungguJalur, tungguJendelaTertutup, tungguTeks } = await import(
    "../tests/e2e/lib/layar.ts"
  );
  const jeda = (ms: number) => new Promise((r) => setTimeout(r, ms));

  mkdirSync(keluaran!, { recursive: true });
  const backend = await mulaiBackend("demo");
  const printer = await PrinterPalsu.mulai();
  // udev lists no pseudo-terminal: the printer is stored as if chosen in the settings.
  const app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMedia: `${backend.asal}/media`, pengaturan: { MesinCetak: printer.jalur } });

  let nomor = 0;
  /** Lets the screen's motion settle, then saves it. */
  async function layar(nama: string, apa: string): Promise<void> {
    await jeda(900);
    const berkas = join(keluaran!, `${String(++nomor).padStart(2, "0")}-${nama}.png`);
    writeFileSync(berkas, await app.sesi.tangkapLayar());
    console.log(`  ${berkas}  ${apa}`);
  }

  let kode = 0;
  try {
    console.log("walking the demo:");
    await tungguJalur(app, "/panduan");
    await layar("panduan", "the guide on first start");
    await klikTeks(app, "Lewati");

    await tungguJalur(app, "/masuk");
    await ketikDi(app, "input[inputmode=email]", "demo");
    await ketikDi(app, "input[type=password]", "TendaraDemo2025");
    await layar("masuk", "signing in with the demo account");
    await klikTeks(app, "Masuk");

    await tungguJalur(app, "/pemilihan-tempat-usaha");
    await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector('[data-tur=daftar-pilihan-list] button')"), 20000, "the outlets");
    await layar("tempat-usaha", "choosing the outlet this till belongs to");
    await klikSampaiPindah(app, "[data-tur=daftar-pilihan-list] button", "/pemilihan-pengguna");

    await layar("pengguna", "who works the till");
    await klikTeks(app, "Masuk sebagai admin");
    await tungguJalur(app, "/masuk-admin");
    await ketikDi(app, "form input[type=text]", "Pemilik");
    await klikTeks(app, "Masuk");
    await tunggu(() => app.eksekusi<boolean>(`return !!document.querySelector('#jendela input[aria-label="Digit PIN 1"]')`), 15000, "the PIN window");
    await layar("pin", "the owner's PIN");
    await isiPin(app, "123456");

    const uang = '#jendela input[aria-label="Jumlah uang tunai"]';
    await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector(arguments[0])", [uang]), 15000, "the cash window");
    await app.eksekusi("document.querySelector(arguments[0]).select()", [uang]);
    await app.sesi.ketik(uang, "100000");
    await layar("uang-awal", "the opening cash in the drawer");
    await klikTeks(app, "Lanjutkan");

    await tungguJalur(app, "/utama");
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 4"), 20000, "the showcase");
    await layar("kasir", "the till: showcase and an empty order");

    await klikKartu(app, "Kopi Susu Aren");
    await klikDiJendela(app, "L");
    await layar("varian", "a large iced coffee");
    await klikDiJendela(app, "Tambah");
    await tungguJendelaTertutup(app);
    await klikKartu(app, "Es Teh Manis");
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-panel-pesanan] [data-baris]').length === 2"), 10000, "two lines");
    await layar("pesanan", "two products in the order");

    await klikTeks(app, "Bayar");
    await tunggu(() => app.eksekusi<boolean>("return document.body.innerText.includes('Pilih Metode Pembayaran')"), 10000, "the payment methods");
    await layar("metode", "paying in cash");
    await klikDiJendela(app, "Tunai");
    await klikDiJendela(app, "Rp100.000");
    await layar("tunai", "a Rp100.000 note received");
    await klikDiJendela(app, "Bayar Rp");
    await tungguTeks(app, "Transaksi Berhasil!", 20000);
    const struk = await tunggu(async () => {
      const b = printer.diterima();
      // The receipt is complete once nothing more has arrived for a moment.
      await jeda(500);
      return b.length > 0 && b.length === printer.diterima().length ? b : null;
    }, 10000, "the receipt on the printer");
    await layar("berhasil", "the change to hand back; the receipt is printed");

    await klikDiJendela(app, "Selesai");
    await tungguJendelaTertutup(app);
    await layar("kasir-lagi", "ready for the next customer, the stock counted down");

    console.log(`\nthe printer (${printer.jalur}) received ${struk.length} bytes:\n`);
    console.log(teksStruk(struk).replace(/^/gm, "    "));
  } catch (e) {
    kode = 1;
    console.error("the demo walk stopped:", e);
    await layar("gagal", "where the walk stopped").catch(() => undefined);
  } finally {
    await app.berhenti();
    await printer.berhenti();
    await backend.berhenti();
  }
  return kode;
}

utama().then(
  (kode) => process.exit(kode),
  (e: unknown) => {
    console.error(e);
    process.exit(1);
  },
);
