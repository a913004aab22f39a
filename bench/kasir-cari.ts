// (f2) Searching the showcase: with N products (the reference backend seeds them), each key typed
// into "Cari produk" from its keydown to the start of the frame that draws the filtered grid.
// Real key events through the driver, a person's pace apart.
// Usage: node --import tsx bench/kasir-cari.ts AUTOMATION_BINARY [PRODUCTS]
import { catatHasil, median, persentil, sesiTerbuka } from "./lib.ts";

const [biner, nTeks] = process.argv.slice(2);
if (!biner) {
  console.error("usage: kasir-cari.ts AUTOMATION_BINARY [PRODUCTS]");
  process.exit(2);
}
const N = Number(nTeks ?? 20000);
const KUERI = ["produk 12", "kopi", "8990001"];
const HAPUS = "\uE003";
const PUTARAN = 2;

// Each keydown's time stamp, then the frame after the input it caused; the filtered count is read
// in that frame to be sure the grid it draws is the filtered one.
const SKRIP_PASANG = `
const kolom = document.querySelector("[data-cari-produk]");
window.__cari = [];
let turun = 0;
// performance.now(), not the event's timeStamp: synthesized key events carry the platform's own clock.
kolom.addEventListener("keydown", () => { turun = performance.now(); }, true);
kolom.addEventListener("input", () => {
  const t0 = turun;
  requestAnimationFrame((t) => {
    const n = document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci]").length;
    window.__cari.push({ ms: t - t0, kueri: kolom.value, kartu: n });
  });
});
kolom.focus();`;

async function utama() {
  process.env.TENDARA_BIN = biner;
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const { mulaiBackend } = await import("../tests/e2e/lib/backend.ts");
  const { tunggu } = await import("../tests/e2e/lib/proses.ts");

  const backend = await mulaiBackend("demo", ["--produk-bench", String(N)]);
  const pengaturan = await sesiTerbuka(backend.asal);
  const app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMedia: `${backend.asal}/media`, pengaturan });
  try {
    await tunggu(async () => (await app.eksekusi<string>("return location.pathname")) === "/utama", 60000, "the till");
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 0"), 120000, "the grid");
    await app.eksekusi(SKRIP_PASANG);
    for (let i = 0; i < PUTARAN; i++) {
      for (const k of KUERI) {
        await app.sesi.tombol([...k], 150);
        await app.sesi.tombol(Array(k.length).fill(HAPUS), 150);
      }
    }
    await new Promise((r) => setTimeout(r, 500));
    const hasil = await app.eksekusi<{ ms: number; kueri: string; kartu: number }[]>("return window.__cari");
    const ms = hasil.map((h) => h.ms);
    console.log(
      `search over ${N + 14} products, ${ms.length} keystrokes: keydown → the frame that draws the filtered grid p50 ${median(ms).toFixed(1)} ms, p90 ${persentil(ms, 90).toFixed(1)} ms, max ${Math.max(...ms).toFixed(1)} ms`,
    );
    catatHasil({
      bench: `showcase search (${N} seeded products)`,
      program: `keystroke to frame p50 ${median(ms).toFixed(1)} ms`,
      minibrowser: "-",
      ratio: "-",
      goal: "<= 16 ms",
    });
  } finally {
    await app.berhenti();
    await backend.berhenti();
  }
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
