// (a) Start-up: exec to the page's first paint, the program next to MiniBrowser on the same page.
// Usage: node --import tsx bench/mulai.ts AUTOMATION_BINARY PAGE_DIST TITLE_WATCHER [RUNS]
// (an automation build: only those answer the first-paint mark)
import { rmSync } from "node:fs";
import {
  ARGUMEN_MINIBROWSER,
  JUDUL_SIAP,
  MINIBROWSER,
  catatHasil,
  denganUlang,
  jalankan,
  layani,
  median,
  pantauJudul,
  salinanMiniBrowser,
  tidur,
} from "./lib.ts";

const [biner, dist, pemantau, ulangTeks] = process.argv.slice(2);
if (!biner || !dist || !pemantau) {
  console.error("usage: mulai.ts AUTOMATION_BINARY PAGE_DIST TITLE_WATCHER [RUNS]");
  process.exit(2);
}
const ULANG = Number(ulangTeks ?? 10);

async function satuAplikasi(): Promise<number> {
  const j = jalankan(biner, [], { TENDARA_TANDA: "1" });
  try {
    const cat = await j.tunggu(/^tendara-tanda first-paint$/);
    return Number(cat - (await j.exec).ns) / 1e6;
  } finally {
    await j.hentikan();
  }
}

async function satuMiniBrowser(alamat: string): Promise<number> {
  // The watcher listens before the browser starts, so no title change can slip past it.
  const w = await pantauJudul(pemantau, JUDUL_SIAP);
  const j = jalankan(MINIBROWSER, [...ARGUMEN_MINIBROWSER, alamat]);
  try {
    const t = await w.waktu;
    return Number(t - (await j.exec).ns) / 1e6;
  } finally {
    w.hentikan();
    await j.hentikan();
  }
}

async function utama() {
  // From disk as built (the pair the start-up goal names), and the same screen served over loopback with the
  // bridge answered (bench/penjawab.js), since from disk the page's router matches no route.
  const polos = salinanMiniBrowser(dist);
  const dijawab = salinanMiniBrowser(dist, { penjawab: true });
  const server = await layani(dijawab);
  const seri: Record<string, () => Promise<number>> = {
    program: satuAplikasi,
    "MiniBrowser (file)": () => satuMiniBrowser(`file://${polos}/index.html`),
    "MiniBrowser (http)": () => satuMiniBrowser(`${server.asal}/index.html`),
  };
  const nama = Object.keys(seri);
  const hasil: Record<string, number[]> = Object.fromEntries(nama.map((n) => [n, []]));
  try {
    // One discarded run each fills the page cache.
    for (const n of nama) await denganUlang(n, seri[n]);
    for (let i = 0; i < ULANG; i++) {
      // Rotating order spreads any drift of the shared machine over all series.
      for (let k = 0; k < nama.length; k++) {
        const n = nama[(i + k) % nama.length];
        await tidur(300);
        hasil[n].push(await denganUlang(n, seri[n]));
      }
    }
  } finally {
    await server.tutup();
    rmSync(polos, { recursive: true, force: true });
    rmSync(dijawab, { recursive: true, force: true });
  }
  for (const n of nama) console.log(`start-up runs (ms), ${n.padEnd(18)}: ${hasil[n].map((x) => x.toFixed(0)).join(" ")}`);
  const m = Object.fromEntries(nama.map((n) => [n, median(hasil[n])]));
  const rasio = (n: string) => (m.program / m[n]).toFixed(2);
  console.log(
    `start-up median: program ${m.program.toFixed(1)} ms; MiniBrowser from disk ${m["MiniBrowser (file)"].toFixed(1)} ms ` +
      `(ratio ${rasio("MiniBrowser (file)")}x); MiniBrowser same screen over http ${m["MiniBrowser (http)"].toFixed(1)} ms (ratio ${rasio("MiniBrowser (http)")}x)`,
  );
  catatHasil({
    bench: `start-up (exec to first paint, median of ${ULANG})`,
    program: `${m.program.toFixed(1)} ms`,
    minibrowser: `${m["MiniBrowser (file)"].toFixed(1)} ms from disk; ${m["MiniBrowser (http)"].toFixed(1)} ms http`,
    ratio: `${rasio("MiniBrowser (file)")}x (${rasio("MiniBrowser (http)")}x)`,
    goal: "<= 1.1x",
  });
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
