// (f2) Searching the showcase: with N products (the reference backend seeds them), each key typed
// into "Cari produk" from its keydown to the start of the frame that draws the filtered grid.
// Real key events through the driver, a person's pace apart. BENCH_RINCI=1 also prints every key:
// its synchronous work (the input handlers) and its frame, and the main thread's long gaps since
// the grid appeared.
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

// Every bridge call the page makes, by command, with its time: what keeps the page busy at start.
const SKRIP_CATAT_JEMBATAN = `
window.__jembatan = [];
document.addEventListener("tendara:panggil", (e) => {
  try { window.__jembatan.push({ t: performance.now(), cmd: JSON.parse(e.detail).cmd }); } catch (_) {}
}, true);`;

// After the grid appears the page still fetches and caches the drawn cards' pictures: typing starts
// once frames have come steadily for a second, so a key measures the search and not that start.
const SKRIP_TENANG = `
const selesai = arguments[arguments.length - 1];
const mulai = performance.now();
let terakhir = mulai, tenang = mulai;
const bingkai = (t) => {
  if (t - terakhir > 50) tenang = t;
  terakhir = t;
  if (t - tenang >= 1000 || t - mulai > 60000) selesai(Math.round(tenang - mulai));
  else requestAnimationFrame(bingkai);
};
requestAnimationFrame(bingkai);`;

// Each keydown's time stamp, then the frame after the input it caused; the filtered count is read
// in that frame to be sure the grid it draws is the filtered one.
const SKRIP_PASANG = `
const kolom = document.querySelector("[data-cari-produk]");
window.__cari = [];
let turun = 0;
let masuk = 0;
// performance.now(), not the event's timeStamp: synthesized key events carry the platform's own clock.
kolom.addEventListener("keydown", () => { turun = performance.now(); }, true);
kolom.addEventListener("input", () => { masuk = performance.now(); }, true);
// The page's own input handler is delegated to the document: a window listener runs after it.
window.addEventListener("input", (e) => {
  if (e.target !== kolom) return;
  const t0 = turun;
  const sinkron = performance.now() - masuk;
  requestAnimationFrame((t) => {
    const n = document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci]").length;
    window.__cari.push({ ms: t - t0, sinkron, kueri: kolom.value, kartu: n, pada: t0 - window.__mulai });
  });
});
// Gaps between frames: a long one is a long task on the main thread.
window.__mulai = performance.now();
window.__celah = [];
let terakhir = performance.now();
const bingkai = (t) => {
  if (t - terakhir > 50) window.__celah.push({ pada: Math.round(terakhir - window.__mulai), ms: Math.round(t - terakhir) });
  terakhir = t;
  if (t - window.__mulai < 20000) requestAnimationFrame(bingkai);
};
requestAnimationFrame(bingkai);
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
    if (process.env.BENCH_RINCI) await app.eksekusi(SKRIP_CATAT_JEMBATAN);
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-tur=kasir-daftar-produk] [data-kunci]').length > 0"), 120000, "the grid");
    const gridMuncul = await app.eksekusi<number>("return performance.now()");
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ script: 120000 }) });
    const tenang = await app.sesi.eksekusiAsinkron<number>(SKRIP_TENANG, []);
    console.log(`the page went quiet ${tenang} ms after the grid appeared (last frame gap over 50 ms)`);
    if (process.env.BENCH_RINCI) {
      // Absent when the page was loaded again since (a showcase slower than the loading limit).
      const panggilan = (await app.eksekusi<{ t: number; cmd: string }[] | null>("return window.__jembatan ?? null")) ?? [];
      if (panggilan.length === 0) console.log("  bridge calls not recorded: the page was loaded again after the till appeared");
      const sesudah = panggilan.filter((p) => p.t >= gridMuncul);
      const per = new Map<string, number>();
      for (const p of sesudah) per.set(p.cmd, (per.get(p.cmd) ?? 0) + 1);
      console.log(`  bridge calls before the grid ${panggilan.length - sesudah.length}, after it until quiet ${sesudah.length}: ${[...per].map(([c, n]) => `${c} ${n}`).join(", ")}`);
    }
    await app.eksekusi(SKRIP_PASANG);
    for (let i = 0; i < PUTARAN; i++) {
      for (const k of KUERI) {
        await app.sesi.tombol([...k], 150);
        await app.sesi.tombol(Array(k.length).fill(HAPUS), 150);
      }
    }
    await new Promise((r) => setTimeout(r, 500));
    const hasil = await app.eksekusi<{ ms: number; sinkron: number; kueri: string; kartu: number; pada: number }[]>("return window.__cari");
    const ms = hasil.map((h) => h.ms);
    if (process.env.BENCH_RINCI) {
      for (const h of hasil) console.log(`  at ${h.pada.toFixed(0)} ms "${h.kueri}": handlers ${h.sinkron.toFixed(1)} ms, frame ${h.ms.toFixed(1)} ms, ${h.kartu} cards`);
      console.log(`  frame gaps over 50 ms (at ms: length): ${(await app.eksekusi<{ pada: number; ms: number }[]>("return window.__celah")).map((c) => `${c.pada}: ${c.ms}`).join(", ") || "none"}`);
    }
    const sinkron = hasil.map((h) => h.sinkron);
    console.log(`input handlers (synchronous work per key) p50 ${median(sinkron).toFixed(1)} ms, max ${Math.max(...sinkron).toFixed(1)} ms`);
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
