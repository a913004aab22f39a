// (c) Idle memory: summed PSS of the program and every process below it (web and network
// process) 10 s after the first paint, next to MiniBrowser on the same page. Also the CPU the
// program's process tree uses over the last 5 s of that wait, with the first-run screen (the
// guide and its animation) on screen and with a screen that has no animation.
// Usage: node --import tsx bench/memori.ts AUTOMATION_BINARY PAGE_DIST TITLE_WATCHER [RUNS]
// (an automation build: only those answer the first-paint mark)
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
  waktuCpu,
  type Jalan,
} from "./lib.ts";

const [biner, dist, pemantau, ulangTeks] = process.argv.slice(2);
if (!biner || !dist || !pemantau) {
  console.error("usage: memori.ts AUTOMATION_BINARY PAGE_DIST TITLE_WATCHER [RUNS]");
  process.exit(2);
}
const ULANG = Number(ulangTeks ?? 3);
const DIAM_MS = 10000;

interface Ukur {
  totalKiB: number;
  rincian: string;
  /** Share of one core the process tree used over the last 5 s of the idle wait. */
  cpu: number;
}

const DETAK_PER_DETIK = 100;
const JENDELA_CPU_MS = 5000;

async function ukur(j: Jalan): Promise<Ukur> {
  const { pid } = await j.exec;
  const detak = () => pohon(pid).reduce((a, p) => a + waktuCpu(p.pid), 0);
  await tidur(DIAM_MS - JENDELA_CPU_MS);
  const awal = detak();
  await tidur(JENDELA_CPU_MS);
  const cpu = (detak() - awal) / DETAK_PER_DETIK / (JENDELA_CPU_MS / 1000);
  const daftar = pohon(pid).map((p) => ({ ...p, kib: pssKiB(p.pid) }));
  return {
    totalKiB: daftar.reduce((a, p) => a + p.kib, 0),
    rincian: daftar.map((p) => `${p.nama} ${(p.kib / 1024).toFixed(1)}`).join(", "),
    cpu,
  };
}

// An account but no backend to answer: the start screen goes on to the location choice, which
// shows its error view, a screen without any animation.
const TANPA_ANIMASI = { env: { TENDARA_UJI_ASAL_BACKEND: "http://127.0.0.1:9" }, pengaturan: { Ni: "bench" } };

async function satuAplikasi(tanpaAnimasi = false): Promise<Ukur> {
  const j = tanpaAnimasi
    ? jalankan(biner, [], { TENDARA_TANDA: "1", ...TANPA_ANIMASI.env }, TANPA_ANIMASI.pengaturan)
    : jalankan(biner, [], { TENDARA_TANDA: "1" });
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
    const cpuApp: number[] = [];
    const appDiam: number[] = [];
    const cpuDiam: number[] = [];
    const mb: number[] = [];
    const mbPolos: number[] = [];
    const mib = (k: number) => (k / 1024).toFixed(1);
    for (let i = 0; i < ULANG; i++) {
      const a = await denganUlang("program", () => satuAplikasi());
      const d = await denganUlang("program", () => satuAplikasi(true));
      const m = await denganUlang("MiniBrowser", () => satuMiniBrowser(`${server.asal}/index.html`));
      const p = await denganUlang("MiniBrowser", () => satuMiniBrowser(`file://${polos}/index.html`));
      app.push(a.totalKiB);
      cpuApp.push(a.cpu);
      appDiam.push(d.totalKiB);
      cpuDiam.push(d.cpu);
      mb.push(m.totalKiB);
      mbPolos.push(p.totalKiB);
      console.log(`run ${i + 1} PSS (MiB): program ${mib(a.totalKiB)} [${a.rincian}], CPU ${(a.cpu * 100).toFixed(0)} % of a core`);
      console.log(`run ${i + 1} PSS (MiB): program, no animation on screen ${mib(d.totalKiB)} [${d.rincian}], CPU ${(d.cpu * 100).toFixed(0)} % of a core`);
      console.log(`run ${i + 1} PSS (MiB): MiniBrowser, same screen (http) ${mib(m.totalKiB)} [${m.rincian}]`);
      console.log(`run ${i + 1} PSS (MiB): MiniBrowser, bare page (file) ${mib(p.totalKiB)} [${p.rincian}]`);
    }
    const mApp = median(app) / 1024;
    const mMb = median(mb) / 1024;
    const mPolos = median(mbPolos) / 1024;
    const persen = (x: number[]) => `${(median(x) * 100).toFixed(0)} %`;
    console.log(
      `idle CPU median (share of one core): program with the guide ${persen(cpuApp)}, with no animation on screen ${persen(cpuDiam)}; ` +
        `idle PSS with no animation on screen ${(median(appDiam) / 1024).toFixed(1)} MiB`,
    );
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
