// (g) The till left open: SALES sales one after another through the real program (the reference
// backend, a pseudo-terminal printer), each made by page scripts that click the real buttons, and
// the summed PSS of the program's process tree at the Kasir view and after given numbers of sales.
// A till that keeps what each sale leaves behind grows in a straight line; a sound one stays flat.
// Usage: node --import tsx bench/rendam-kasir.ts AUTOMATION_BINARY [SALES] [POINTS]
//   SALES defaults to 500; POINTS, a comma list, to 20,100,250,500 (those above SALES dropped, SALES added)
import { catatHasil, pohon, pssAnonKiB, sesiTerbuka, skripJual, tidur } from "./lib.ts";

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
// Before each reading: the last sale's window and notification gone, and time for the collector.
const TENANG_MS = 5000;
const mib = (kib: number) => (kib / 1024).toFixed(1);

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
  const daftar = pohon(pid).map((p) => ({ ...p, ...pssAnonKiB(p.pid) }));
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


async function utama() {
  process.env.TENDARA_BIN = biner;
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const { mulaiBackend } = await import("../tests/e2e/lib/backend.ts");
  const { PrinterPalsu } = await import("../tests/e2e/lib/pty.ts");
  const { tunggu } = await import("../tests/e2e/lib/proses.ts");

  const backend = await mulaiBackend("demo");
  const printer = await PrinterPalsu.mulai();
  const pengaturan = await sesiTerbuka(backend.asal);
  const app = await Aplikasi.mulai({ asalBackend: backend.asal, hostMedia: `${backend.asal}/media`, pengaturan: { ...pengaturan, MesinCetak: printer.jalur } });
  try {
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ script: 60000 }) });
    await tunggu(async () => (await app.eksekusi<string>("return location.pathname")) === "/utama", 60000, "the till");
    await tunggu(() => app.eksekusi<boolean>(`return !!document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])")`), 60000, "the cards");
    const pid = app.pidProgram();
    await tidur(TENANG_MS);
    const bacaan: Bacaan[] = [bacaPohon(pid, 0)];
    // What the page holds, for telling a page that keeps nodes from one that keeps memory elsewhere.
    const halaman = async () => {
      const h = await app.eksekusi<{ elemen: number; animasi: number; kanvas: number }>(
        `return { elemen: document.getElementsByTagName("*").length, animasi: document.getAnimations().length, kanvas: document.getElementsByTagName("canvas").length }`,
      );
      return `${h.elemen} elements, ${h.animasi} animations, ${h.kanvas} canvases`;
    };
    console.log(`PSS/anonymous MiB at the Kasir view: ${mib(bacaan[0]!.kib)}/${mib(bacaan[0]!.anon)} (${bacaan[0]!.rincian}); page: ${await halaman()}`);

    const mulaiMs = Date.now();
    for (let n = 1; n <= JUAL; n++) {
      const sebelum = printer.diterima().length;
      const h = await app.sesi.eksekusiAsinkron<{ ok?: true; galat?: string; langkah?: number }>(SKRIP_JUAL, []);
      if (!h.ok) throw new Error(`sale ${n} stopped at step ${h.langkah}: ${h.galat}`);
      await tunggu(async () => printer.diterima().length > sebelum, 15000, `the receipt of sale ${n}`);
      if (TITIK.includes(n)) {
        await tidur(TENANG_MS);
        const b = bacaPohon(pid, n);
        bacaan.push(b);
        const detik = (Date.now() - mulaiMs) / 1000;
        console.log(`after ${n} sales: ${mib(b.kib)}/${mib(b.anon)} (${b.rincian}); ${(detik / n).toFixed(2)} s a sale; page: ${await halaman()}`);
      }
    }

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
      bench: `till soak (${JUAL} sales)`,
      program: bacaan.map((b) => `${b.jual}: ${mib(b.kib)}`).join(", ") + ` MiB PSS (${selisih})`,
      minibrowser: "-",
      ratio: "-",
      goal: `after ${akhir.jual} within 10 % of after ${pertama.jual}`,
    });
  } finally {
    await app.berhenti();
    await printer.berhenti();
    await backend.berhenti();
  }
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
