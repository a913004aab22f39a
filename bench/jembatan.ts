// (b) Bridge round trip of a command that does nothing ("app.version"), timed inside the page
// with performance.now() over the page-world DOM protocol, the path the page's own calls take.
// WebDriver only starts the loop and collects the numbers; it is not inside the timed path.
// With FLOOR_BINARY (bench/jembatan-dasar.c built) and the page's glue script the same loop
// also runs against a bare WebKitGTK handler that answers at once, under the same load.
// Usage: node --import tsx bench/jembatan.ts AUTOMATION_BINARY [CALLS] [FLOOR_BINARY GLUE_JS]
import { catatHasil, jalankan, persentil } from "./lib.ts";

const [biner, nTeks, dasar, lem] = process.argv.slice(2);
if (!biner || (dasar && !lem)) {
  console.error("usage: jembatan.ts AUTOMATION_BINARY [CALLS] [FLOOR_BINARY GLUE_JS]");
  process.exit(2);
}
const N = Number(nTeks ?? 5000);
const PEMANASAN = 500;
const PARALEL = 32;

interface HasilHalaman {
  galat?: string;
  contoh?: unknown;
  langkahMs: number;
  totalMs: number;
  totalParalelMs: number;
  d: number[];
  sisa: number[];
  putaranPerLangkahAwal: number;
  putaranPerLangkah: number;
}

// Runs in the page world. WebKit coarsens performance.now() to 1 ms, so one call cannot be
// timed directly. Each timed call therefore starts on a clock tick, and the fraction of a tick
// left after it ends is read off a spin loop calibrated in iterations per tick:
// duration = (end tick - start tick) - iterations spun / iterations per tick.
// The sequential rate comes from the plain total over all calls, where 1 ms is noise.
const SKRIP = `
const [n, pemanasan, paralel, tanpaAnimasi, selesai] = arguments;
const menunggu = new Map();
let berikut = 0;
const dengar = (e) => {
  if (typeof e.detail !== "string") return;
  let d;
  try { d = JSON.parse(e.detail); } catch (_) { return; }
  const f = menunggu.get(d.id);
  if (f) { menunggu.delete(d.id); f(d); }
};
if (window.__benchLepas) window.__benchLepas();
document.addEventListener("tendara:jawab", dengar);
window.__benchLepas = () => document.removeEventListener("tendara:jawab", dengar);
// Diagnostic pass: the page's animations (canvas players) hidden, to see what they cost the bridge.
if (tanpaAnimasi) for (const c of document.querySelectorAll("canvas")) c.style.display = "none";
const panggil = () => new Promise((r) => {
  const id = "bench-" + berikut++;
  menunggu.set(id, r);
  document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id, cmd: "app.version", args: {} }) }));
});
const keTepi = () => {
  const a = performance.now();
  let b;
  while ((b = performance.now()) === a);
  return b;
};
const putar = () => {
  const a = performance.now();
  let i = 0;
  while (performance.now() === a) i++;
  return i;
};
const kalibrasi = () => {
  const xs = [];
  for (let k = 0; k < 300; k++) { keTepi(); xs.push(putar()); }
  xs.sort((a, b) => a - b);
  return xs[xs.length >> 1];
};
(async () => {
  if (tanpaAnimasi) await new Promise((r) => setTimeout(r, 1000));
  let langkahMs = Infinity;
  for (let k = 0; k < 100; k++) { const a = keTepi(); langkahMs = Math.min(langkahMs, keTepi() - a); }
  for (let i = 0; i < pemanasan; i++) await panggil();
  const contoh = await panggil();
  const t0 = performance.now();
  for (let i = 0; i < n; i++) await panggil();
  const totalMs = performance.now() - t0;
  const t1 = performance.now();
  for (let i = 0; i < n; i += paralel) await Promise.all(Array.from({ length: paralel }, panggil));
  const totalParalelMs = performance.now() - t1;
  const putaranPerLangkahAwal = kalibrasi();
  const d = new Array(n);
  const sisa = new Array(n);
  // Chained: the tick that ends one measurement starts the next call, so the loop spins once per call.
  let a = keTepi();
  for (let i = 0; i < n; i++) {
    await panggil();
    const putaran = putar();
    const b = performance.now();
    d[i] = b - a;
    sisa[i] = putaran;
    a = b;
  }
  const putaranPerLangkah = kalibrasi();
  selesai({ contoh, langkahMs, totalMs, totalParalelMs, d, sisa, putaranPerLangkahAwal, putaranPerLangkah });
})().catch((e) => selesai({ galat: String(e && e.stack || e) }));
`;

function ringkas(h: HasilHalaman, judul: string) {
  if (h.galat) throw new Error(h.galat);
  const c = h.contoh as { ok?: boolean; value?: unknown };
  if (!c?.ok || typeof c.value !== "string") throw new Error(`app.version answered ${JSON.stringify(c)}`);
  // Calibration before and after the timed calls: their mean converts spins into time.
  const putaranPerMs = (h.putaranPerLangkahAwal + h.putaranPerLangkah) / 2 / h.langkahMs;
  const d = h.d.map((x, i) => x - h.sisa[i] / putaranPerMs);
  const p50 = persentil(d, 50);
  const p99 = persentil(d, 99);
  const perDetik = (N / h.totalMs) * 1000;
  const paralelPerDetik = (N / h.totalParalelMs) * 1000;
  console.log(`bridge, ${judul}: app.version over the page-world DOM protocol, ${PEMANASAN} warm-up calls`);
  console.log(`  performance.now() step in the page: ${h.langkahMs.toFixed(3)} ms (sub-step times from a calibrated spin)`);
  console.log(`  spin calibration: ${h.putaranPerLangkahAwal} / ${h.putaranPerLangkah} iterations per step (before / after)`);
  console.log(
    `  ${N} timed calls: p50 ${p50.toFixed(3)} ms, p90 ${persentil(d, 90).toFixed(3)} ms, p99 ${p99.toFixed(3)} ms, max ${Math.max(...d).toFixed(3)} ms, mean ${(d.reduce((a, x) => a + x, 0) / N).toFixed(3)} ms`,
  );
  console.log(`  ${N} sequential calls: ${(h.totalMs / N).toFixed(3)} ms mean, ${perDetik.toFixed(0)} calls/s`);
  console.log(`  ${N} calls, ${PARALEL} in flight: ${paralelPerDetik.toFixed(0)} calls/s`);
  return { p50, p99, perDetik, paralelPerDetik };
}

async function lantai(): Promise<string> {
  if (!dasar) return "";
  const j = jalankan(dasar, [lem]);
  try {
    await j.tunggu(/^dasar /, 300000);
    const [, n, rerata, perDetik, paralel] = j.keluaran().match(/^dasar (\d+) ([\d.]+) (\d+) (\d+)$/m)!;
    console.log(`  floor (bare WebKitGTK handler, same glue, ${n} calls): ${rerata} ms mean, ${perDetik} calls/s; ${PARALEL} in flight: ${paralel} calls/s`);
    return `; floor ${rerata} ms mean, ${perDetik}/s`;
  } finally {
    await j.hentikan();
  }
}

async function utama() {
  process.env.TENDARA_BIN = biner;
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const app = await Aplikasi.mulai();
  let baris: Record<string, string>;
  try {
    // The default 30 s script limit is too short if the bridge turns out slow.
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ script: 600000 }),
    });
    const h = await app.sesi.eksekusiAsinkron<HasilHalaman>(SKRIP, [N, PEMANASAN, PARALEL, false]);
    const r = ringkas(h, "page as it is");
    const h2 = await app.sesi.eksekusiAsinkron<HasilHalaman>(SKRIP, [N, PEMANASAN, PARALEL, true]);
    const r2 = ringkas(h2, "page's canvases hidden (diagnostic)");
    const { p50, p99, perDetik, paralelPerDetik } = r;
    baris = {
      bench: `bridge round trip (app.version, ${N} sequential calls)`,
      program: `p50 ${p50.toFixed(3)} ms, p99 ${p99.toFixed(3)} ms, ${perDetik.toFixed(0)} calls/s (${paralelPerDetik.toFixed(0)}/s with ${PARALEL} in flight)`,
      minibrowser: "-",
      ratio: "-",
      goal: "p50 <= 0.3 ms, >= 3000 calls/s",
    };
    baris.program += `; canvases hidden: p50 ${r2.p50.toFixed(3)} ms, ${r2.perDetik.toFixed(0)} calls/s`;
  } finally {
    await app.berhenti();
  }
  // After the program has gone, so the floor does not share the cores with it.
  baris.program += await lantai();
  catatHasil(baris);
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
