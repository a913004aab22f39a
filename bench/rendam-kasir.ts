// (g) The till left open: SALES sales one after another through the real program (the reference
// backend, a pseudo-terminal printer), each made by page scripts that click the real buttons, and
// the summed PSS of the program's process tree at the Kasir view and after given numbers of sales.
// A till that keeps what each sale leaves behind grows in a straight line; a sound one stays flat.
// Usage: node --import tsx bench/rendam-kasir.ts AUTOMATION_BINARY [SALES] [POINTS]
//   SALES defaults to 500; POINTS, a comma list, to 20,100,250,500 (those above SALES dropped, SALES added)
//   BENCH_JEDA_MS: the pause after each sale's receipt, 3000 by default, as at a counter: long enough
//   for the sale's notification to enter and leave before the next. 0 sells back to back, and one
//   notification then stays up changing its text, which hides what each one costs.
import { catatHasil, denganKasir, jalankanBench, mib, pssPohon, skripJual, tidur, ulangDanBaca } from "./lib.ts";

const [biner, jualTeks, titikTeks] = process.argv.slice(2);
if (!biner) {
  console.error("usage: rendam-kasir.ts AUTOMATION_BINARY [SALES] [POINTS]");
  process.exit(2);
}
const JUAL = Number(jualTeks ?? 500);
const TITIK = [...new Set([...(titikTeks ?? "20,100,250,500").split(",").map(Number).filter((n) => n > 0 && n < JUAL), JUAL])].sort((a, b) => a - b);
if (!Number.isInteger(JUAL) || JUAL < 1) {
  console.error("SALES must be a whole number above 0");
  process.exit(2);
}
const JEDA_MS = Number(process.env.BENCH_JEDA_MS ?? 3000);
if (!Number.isFinite(JEDA_MS) || JEDA_MS < 0) {
  console.error("BENCH_JEDA_MS must be a number of milliseconds, 0 or more");
  process.exit(2);
}
// Before each reading: the last sale's window and notification gone, and time for the collector.
const TENANG_MS = 5000;

// One whole sale in the page, the first card once (bench/lib.ts).
const SKRIP_JUAL = skripJual();

interface Bacaan {
  jual: number;
  /** PSS of the whole tree, and its anonymous part: the processes' own memory, which other programs mapping the same libraries do not move. */
  kib: number;
  anon: number;
  rincian: string;
}

function bacaPohon(pid: number, jual: number): Bacaan {
  const daftar = pssPohon(pid);
  const perNama = new Map<string, { pss: number; anon: number }>();
  for (const p of daftar) {
    const t = perNama.get(p.nama) ?? { pss: 0, anon: 0 };
    perNama.set(p.nama, { pss: t.pss + p.pss, anon: t.anon + p.anon });
  }
  return {
    jual,
    kib: daftar.reduce((a, p) => a + p.pss, 0),
    anon: daftar.reduce((a, p) => a + p.anon, 0),
    rincian: [...perNama].map(([n, k]) => `${n} ${mib(k.pss)}/${mib(k.anon)}`).join(", "),
  };
}

jalankanBench(() =>
  denganKasir(biner, { batasSkripMs: 60000, tungguKartu: true }, async ({ app, printer, tunggu }) => {
    const pid = app.pidProgram();
    const bacaan: Bacaan[] = [];
    // What the page holds, for telling a page that keeps nodes from one that keeps memory elsewhere.
    const halaman = async () => {
      const h = await app.eksekusi<{ elemen: number; animasi: number; kanvas: number }>(
        `return { elemen: document.getElementsByTagName("*").length, animasi: document.getAnimations().length, kanvas: document.getElementsByTagName("canvas").length }`,
      );
      return `${h.elemen} elements, ${h.animasi} animations, ${h.kanvas} canvases`;
    };

    await ulangDanBaca({
      kali: JUAL,
      titik: (n) => TITIK.includes(n),
      tenangMs: TENANG_MS,
      langkah: async (n) => {
        const sebelum = printer.diterima().length;
        const h = await app.sesi.eksekusiAsinkron<{ ok?: true; galat?: string; langkah?: number }>(SKRIP_JUAL, []);
        if (!h.ok) throw new Error(`sale ${n} stopped at step ${h.langkah}: ${h.galat}`);
        await tunggu(async () => printer.diterima().length > sebelum, 15000, `the receipt of sale ${n}`);
        if (JEDA_MS > 0) await tidur(JEDA_MS);
      },
      baca: async (n, detik) => {
        const b = bacaPohon(pid, n);
        bacaan.push(b);
        if (n === 0) console.log(`PSS/anonymous MiB at the Kasir view: ${mib(b.kib)}/${mib(b.anon)} (${b.rincian}); page: ${await halaman()}`);
        else console.log(`after ${n} sales: ${mib(b.kib)}/${mib(b.anon)} (${b.rincian}); ${(detik / n).toFixed(2)} s a sale; page: ${await halaman()}`);
      },
    });

    const pertama = bacaan[1]!;
    const akhir = bacaan.at(-1)!;
    const persen = (a: number, b: number) => { const p = ((b - a) / a) * 100; return `${p >= 0 ? "+" : ""}${p.toFixed(1)} %`; };
    const selisih = persen(pertama.kib, akhir.kib);
    const perJual = (akhir.kib - pertama.kib) / Math.max(1, akhir.jual - pertama.jual);
    console.log(
      `after ${akhir.jual} sales against after ${pertama.jual}: PSS ${selisih} (${perJual.toFixed(0)} KiB a sale), anonymous ${persen(pertama.anon, akhir.anon)}; ` +
        `${printer.diterima().length} receipt bytes on the pty`,
    );
    catatHasil({
      bench: `till soak (${JUAL} sales, ${JEDA_MS} ms apart)`,
      program: bacaan.map((b) => `${b.jual}: ${mib(b.kib)}`).join(", ") + ` MiB PSS (${selisih})`,
      minibrowser: "-",
      ratio: "-",
      goal: `after ${akhir.jual} within 10 % of after ${pertama.jual}`,
    });
  }),
);
