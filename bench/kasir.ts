// (f) The cashier: a showcase of N products (the reference backend seeds them) from data arrival
// to the frame that draws the grid; one order line change to the counts recomputed and drawn;
// and a confirmed sale to the first receipt byte on a pseudo-terminal printer. Before the program
// starts, the reference backend's own time to serve that showcase and its stock.
// Usage: node --import tsx bench/kasir.ts AUTOMATION_BINARY [PRODUCTS] [SALES]
import { catatHasil, denganKasir, jalankanBench, median, persentil, waktuBackendEtalase } from "./lib.ts";

const [biner, nTeks, jualTeks] = process.argv.slice(2);
if (!biner) {
  console.error("usage: kasir.ts AUTOMATION_BINARY [PRODUCTS] [SALES]");
  process.exit(2);
}
const N = Number(nTeks ?? 5000);
const JUAL = Number(jualTeks ?? 5);
const PERUBAHAN = 30;
const MUAT = 3;
// The backend's own times, taken before the program starts.
let layanan: Awaited<ReturnType<typeof waktuBackendEtalase>> = [];

const SKRIP_MUAT = `
const selesai = arguments[arguments.length - 1];
const tunggu = () => {
  const tiba = performance.getEntriesByName("etalase-tiba").at(-1);
  const gambar = performance.getEntriesByName("etalase-tergambar").at(-1);
  const terpasang = performance.getEntriesByName("etalase-terpasang").at(-1);
  if (tiba && gambar && gambar.startTime >= tiba.startTime) selesai({
    ms: gambar.startTime - tiba.startTime,
    // The synchronous part: stock figures, order and the grid's elements (builds without the mark: -1).
    sinkron: terpasang ? terpasang.startTime - tiba.startTime : -1,
    kartu: document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci]").length,
  });
  else setTimeout(tunggu, 50);
};
tunggu();`;

// One click on a card: the synchronous work (lines, counts, the cards' figures) and the start of
// the frame that draws it.
const SKRIP_UBAH = `
const [n, selesai] = arguments;
const hasil = [];
const satu = (i) => {
  const kartu = [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].filter((b) => !b.hasAttribute("data-tur"));
  const b = kartu[i % kartu.length];
  const t0 = performance.now();
  b.click();
  const t1 = performance.now();
  requestAnimationFrame(() => {
    hasil.push({ sinkron: t1 - t0, bingkai: performance.now() - t0 });
    if (hasil.length === n) selesai(hasil);
    else setTimeout(() => satu(i + 1), 30);
  });
};
satu(0);`;

jalankanBench(() =>
  denganKasir(
    biner,
    {
      argumenBackend: ["--produk-bench", String(N)],
      perantara: true,
      batasSkripMs: 300000,
      sebelumProgram: async (asal, pengaturan) => {
        layanan = await waktuBackendEtalase(asal, pengaturan);
        for (const l of layanan) {
          console.log(`backend alone, ${l.alamat} (${(l.bita / 1e6).toFixed(1)} MB): ${l.ms.map((m) => m.toFixed(0)).join(", ")} ms (median ${median(l.ms).toFixed(1)})`);
        }
      },
    },
    async ({ app, printer, perantara, tunggu }) => {
      const { klikDiJendela } = await import("../tests/e2e/lib/layar.ts");
      const muat: number[] = [];
      const muatSinkron: number[] = [];
      let kartu = 0;
      for (let i = 0; i < MUAT; i++) {
        if (i > 0) {
          // Each full load starts at "/": the start screen leads back to the till.
          await app.eksekusi("performance.clearMarks(); location.replace('/');");
        }
        await tunggu(async () => (await app.eksekusi<string>("return location.pathname")) === "/utama", 60000, "the till");
        const h = await app.sesi.eksekusiAsinkron<{ ms: number; sinkron: number; kartu: number }>(SKRIP_MUAT, []);
        muat.push(h.ms);
        muatSinkron.push(h.sinkron);
        kartu = h.kartu;
      }
      console.log(`showcase of ${N + 14} products: data arrival → the frame that draws the grid: ${muat.map((m) => m.toFixed(1)).join(", ")} ms (median ${median(muat).toFixed(1)}); ${kartu} cards drawn`);
      console.log(`  of which synchronous (stock figures, order, the grid's elements): ${muatSinkron.map((m) => m.toFixed(1)).join(", ")} ms`);

      const ubah = await app.sesi.eksekusiAsinkron<{ sinkron: number; bingkai: number }[]>(SKRIP_UBAH, [PERUBAHAN]);
      const sinkron = ubah.map((u) => u.sinkron);
      const bingkai = ubah.map((u) => u.bingkai);
      console.log(
        `one line change (${PERUBAHAN} clicks): counts recomputed and the DOM updated p50 ${persentil(sinkron, 50).toFixed(2)} ms, max ${Math.max(...sinkron).toFixed(2)} ms; to the frame that draws it p50 ${persentil(bingkai, 50).toFixed(2)} ms, max ${Math.max(...bingkai).toFixed(2)} ms`,
      );

      // Sales: the order built above is paid exactly; each receipt's first byte against the moment
      // the backend's confirmation left the proxy for the program.
      const cetak: number[] = [];
      for (let i = 0; i < JUAL; i++) {
        if (i > 0) await app.eksekusi(`document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])").click()`);
        const sebelum = printer.potongan().length;
        const unggahSebelum = perantara.catatan.filter((c) => c.jalur === "/tendara/utama/unggah-transaksi-produk").length;
        await app.eksekusi(`document.querySelector("[data-panel-pesanan]").requestSubmit()`);
        const klik = (teks: string) => klikDiJendela(app, teks, 10000);
        await klik("Tunai");
        await klik("Uang Pas");
        await klik("Bayar Rp");
        const unggah = await tunggu(async () => {
          const c = perantara.catatan.filter((x) => x.jalur === "/tendara/utama/unggah-transaksi-produk");
          return c.length > unggahSebelum && c.at(-1)!.selesaiNs !== undefined ? c.at(-1)! : null;
        }, 20000, "the sale");
        const pertama = await tunggu(async () => printer.potongan()[sebelum] ?? null, 10000, "the receipt");
        cetak.push(Number(pertama.ns - unggah.selesaiNs!) / 1e6);
        await klik("Selesai");
        await new Promise((r) => setTimeout(r, 500));
      }
      console.log(`sale confirmed → first receipt byte on the pty: ${cetak.map((c) => c.toFixed(1)).join(", ")} ms (median ${median(cetak).toFixed(1)})`);

      catatHasil({
        bench: `cashier (${N} seeded products)`,
        program: `backend ${layanan.map((l) => median(l.ms).toFixed(0)).join(" + ")} ms; grid ${median(muat).toFixed(1)} ms after data; line change ${persentil(sinkron, 50).toFixed(2)} ms (frame ${persentil(bingkai, 50).toFixed(2)} ms); receipt ${median(cetak).toFixed(1)} ms after the sale`,
        minibrowser: "-",
        ratio: "-",
        goal: N > 5000 ? "-; <= 300 ms; <= 16 ms; <= 50 ms" : "-; <= 150 ms; <= 16 ms; <= 50 ms",
      });
    },
  ),
);
