// (c) Idle memory: summed PSS of the program and every process below it (web and network
// process) 10 s after the first paint, next to MiniBrowser on the same page.
// Usage: node --import tsx bench/memori.ts BINARY PAGE_DIST TITLE_WATCHER [RUNS]
import { spawnSync } from "node:child_process";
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
  pohon,
  pssKiB,
  salinanMiniBrowser,
  tidur,
  type Jalan,
} from "./lib.ts";

const [biner, dist, pemantau, ulangTeks] = process.argv.slice(2);
if (!biner || !dist || !pemantau) {
  console.error("usage: memori.ts BINARY PAGE_DIST TITLE_WATCHER [RUNS]");
  process.exit(2);
}
const ULANG = Number(ulangTeks ?? 3);
const DIAM_MS = 10000;

interface Ukur {
  totalKiB: number;
  rincian: string;
}

async function ukur(j: Jalan): Promise<Ukur> {
  await tidur(DIAM_MS);
  const { pid } = await j.exec;
  const daftar = pohon(pid).map((p) => ({ ...p, kib: pssKiB(p.pid) }));
  return {
    totalKiB: daftar.reduce((a, p) => a + p.kib, 0),
    rincian: daftar.map((p) => `${p.nama} ${(p.kib / 1024).toFixed(1)}`).join(", "),
  };
}

async function satuAplikasi(): Promise<Ukur> {
  const j = jalankan(biner, [], { TENDARA_TANDA: "1" });
  try {
    await j.tunggu(/^tendara-tanda first-paint$/);
    return await ukur(j);
  } finally {
    await j.hentikan();
  }
}

async function satuMiniBrowser(alamat: string): Promise<Ukur> {
  const w = await pantauJudul(pemantau, JUDUL_SIAP);
  const j = jalankan(MINIBROWSER, [...ARGUMEN_MINIBROWSER, alamat]);
  try {
    await w.waktu;
    // MiniBrowser opens larger than the program's 800 x 600 view; its toolbar takes about 44 px.
    spawnSync("xdotool", ["search", "--name", JUDUL_SIAP, "windowsize", "800", "644"]);
    return await ukur(j);
  } finally {
    w.hentikan();
    await j.hentikan();
  }
}

async function utama() {
  // Answered and served over loopback: the page reaches the same first-run screen as in the
  // program (the fair pair). Bare from disk: its bridge calls never return and its router knows
  // no file path, so it stays on its empty shell.
  const dijawab = salinanMiniBrowser(dist, { penjawab: true });
  const polos = salinanMiniBrowser(dist);
  const server = await layani(dijawab);
  try {
    const app: number[] = [];
    const mb: number[] = [];
    const mbPolos: number[] = [];
    const mib = (k: number) => (k / 1024).toFixed(1);
    for (let i = 0; i < ULANG; i++) {
      const a = await denganUlang("program", satuAplikasi);
      const m = await denganUlang("MiniBrowser", () => satuMiniBrowser(`${server.asal}/index.html`));
      const p = await denganUlang("MiniBrowser", () => satuMiniBrowser(`file://${polos}/index.html`));
      app.push(a.totalKiB);
      mb.push(m.totalKiB);
      mbPolos.push(p.totalKiB);
      console.log(`run ${i + 1} PSS (MiB): program ${mib(a.totalKiB)} [${a.rincian}]`);
      console.log(`run ${i + 1} PSS (MiB): MiniBrowser, same screen (http) ${mib(m.totalKiB)} [${m.rincian}]`);
      console.log(`run ${i + 1} PSS (MiB): MiniBrowser, bare page (file) ${mib(p.totalKiB)} [${p.rincian}]`);
    }
    const mApp = median(app) / 1024;
    const mMb = median(mb) / 1024;
    const mPolos = median(mbPolos) / 1024;
    console.log(
      `idle PSS median: program ${mApp.toFixed(1)} MiB, MiniBrowser same screen ${mMb.toFixed(1)} MiB (bare page from disk ${mPolos.toFixed(1)} MiB), ratio ${(mApp / mMb).toFixed(2)}x (${(mApp / mPolos).toFixed(2)}x to bare)`,
    );
    catatHasil({
      bench: `idle memory (summed PSS ${DIAM_MS / 1000} s after first paint, median of ${ULANG})`,
      program: `${mApp.toFixed(1)} MiB`,
      minibrowser: `${mMb.toFixed(1)} MiB same screen; ${mPolos.toFixed(1)} MiB bare from disk`,
      ratio: `${(mApp / mMb).toFixed(2)}x (${(mApp / mPolos).toFixed(2)}x)`,
      goal: "<= 1.1x",
    });
  } finally {
    await server.tutup();
    rmSync(dijawab, { recursive: true, force: true });
    rmSync(polos, { recursive: true, force: true });
  }
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
