// (g2) One piece of a sale, repeated alone: for telling which part of a sale the web process keeps.
// The till soak (rendam-kasir.ts) says that memory grows; this says whether a given piece does, by
// repeating only it in the real program (reference backend) and reading the web process after
// each block: its anonymous PSS, and how much of that sits in the C library's heap (GTK, cairo,
// glib) against WebKit's own allocator and the JavaScript heap, which live in anonymous mappings.
// A piece that keeps something grows in a straight line; one that only warms up levels off.
// Usage: node --import tsx bench/rendam-potong.ts AUTOMATION_BINARY PIECE [TIMES] [BLOCK]
//   PIECE: kosong      a driver script that does nothing (what the measuring itself costs)
//          panggil     a bridge command answered at once (store.get), 100 a script
//          relay       a bridge command answered later (api to the backend), 100 a script
//          jendela     the payment method window opened and closed by Escape
//          baris       a product added to the order and removed with Delete
//          notifikasi  "Bayar" on an empty order: a red notification shown until it leaves
//          jual        a whole sale, as the till soak makes it
//   TIMES defaults to 200 repetitions, BLOCK (repetitions between readings) to TIMES / 4.
//   BENCH_SIAPKAN: a page script run once before the repetitions, to switch a suspect off (a style
//   rule, a browser feature) and see whether the growth goes with it. BENCH_APP_ENV: a JSON object
//   of environment variables for the program, for the same purpose.
import { readFileSync } from "node:fs";
import { denganKasir, jalankanBench, mib, pssPohon, skripJual, ulangDanBaca } from "./lib.ts";

const [biner, potong, kaliTeks, blokTeks] = process.argv.slice(2);
const KALI = Number(kaliTeks ?? 200);
const BLOK = Number(blokTeks ?? Math.max(1, Math.floor(KALI / 4)));
const TENANG_MS = 4000;

// Each script ends by calling the driver's callback; they use only what a user's clicks and keys reach.
const SELESAI = "const selesai = arguments[arguments.length - 1];";
const panggil = (cmd: string, args: unknown) => `${SELESAI}
let sisa = 100;
const id0 = 1e9 + Math.floor(Math.random() * 1e6) * 100;
const dengar = (e) => { const j = JSON.parse(e.detail); if (j.id >= id0 && j.id < id0 + 100 && --sisa === 0) { document.removeEventListener("tendara:jawab", dengar); selesai({ ok: true }); } };
document.addEventListener("tendara:jawab", dengar);
for (let i = 0; i < 100; i++) document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id: id0 + i, cmd: ${JSON.stringify(cmd)}, args: ${JSON.stringify(args)} }) }));`;
const langkah = (badan: string) => `${SELESAI}
let tahap = 0;
const form = document.querySelector("[data-panel-pesanan]");
const kartu = document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])");
const jalan = () => { ${badan} setTimeout(jalan, 40); };
jalan();`;

const SKRIP: Record<string, { skrip: string; siapkan?: string }> = {
  kosong: { skrip: `${SELESAI} let i = 0; const j = () => { if (++i > 5) return selesai({ ok: true }); setTimeout(j, 20); }; j();` },
  panggil: { skrip: panggil("store.get", { path: "tendara.json", key: "Ni" }) },
  relay: { skrip: panggil("api", { alamat: "/", kuki: "" }) },
  jendela: {
    // One line in the order, so "Bayar" opens the window.
    siapkan: `document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])").click();`,
    skrip: langkah(`const d = document.querySelector("#jendela [role=dialog]:not([inert])");
      if (tahap === 0 && !document.querySelector("#jendela [role=dialog]")) { form.requestSubmit(); tahap = 1; }
      else if (tahap === 1 && d) { document.dispatchEvent(new KeyboardEvent("keyup", { key: "Escape" })); tahap = 2; }
      else if (tahap === 2 && !document.querySelector("#jendela [role=dialog]")) return selesai({ ok: true });`),
  },
  baris: {
    skrip: langkah(`if (tahap === 0) { kartu.click(); tahap = 1; }
      else if (tahap === 1) { document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "Delete", bubbles: true })); tahap = 2; }
      else return selesai({ ok: true });`),
  },
  notifikasi: {
    skrip: langkah(`const n = document.querySelector("#notifikasi [role=alert]");
      if (tahap === 0 && !n) { form.requestSubmit(); tahap = 1; }
      else if (tahap === 1 && n) tahap = 2;
      else if (tahap === 2 && !n) return selesai({ ok: true });`),
  },
  jual: { skrip: skripJual() },
};

const dipilih = potong ? SKRIP[potong] : undefined;
if (!biner || !dipilih || !Number.isInteger(KALI) || KALI < 1 || !Number.isInteger(BLOK) || BLOK < 1) {
  console.error(`usage: rendam-potong.ts AUTOMATION_BINARY ${Object.keys(SKRIP).join("|")} [TIMES] [BLOCK]`);
  process.exit(2);
}
const pilihan = dipilih;

/** The web process's anonymous PSS, the C library heap's share of it, and its count of anonymous mappings. */
function bacaWeb(pidProgram: number): string {
  const web = pssPohon(pidProgram).filter((p) => p.nama.startsWith("WebKitWebProc"));
  return web
    .map(({ pid, anon }) => {
      let heap = 0;
      let petaAnon = 0;
      let nama = "";
      for (const baris of readFileSync(`/proc/${pid}/smaps`, "utf8").split("\n")) {
        const kepala = baris.match(/^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/);
        if (kepala) {
          nama = kepala[1]!;
          if (nama === "") petaAnon++;
        } else if (nama === "[heap]" && baris.startsWith("Anonymous:")) heap += Number(baris.split(/\s+/)[1]);
      }
      return `web process anonymous ${mib(anon)} MiB (C heap ${mib(heap)}, other ${mib(anon - heap)}; ${petaAnon} anonymous mappings)`;
    })
    .join("; ");
}

jalankanBench(() =>
  denganKasir(biner, { batasSkripMs: 60000, tungguKartu: true, env: process.env.BENCH_APP_ENV ? (JSON.parse(process.env.BENCH_APP_ENV) as Record<string, string>) : undefined }, async ({ app }) => {
    const pid = app.pidProgram();
    if (pilihan.siapkan) await app.eksekusi(pilihan.siapkan);
    if (process.env.BENCH_SIAPKAN) await app.eksekusi(process.env.BENCH_SIAPKAN);
    await ulangDanBaca({
      kali: KALI,
      titik: (n) => n % BLOK === 0 || n === KALI,
      tenangMs: TENANG_MS,
      langkah: async (n) => {
        const h = await app.sesi.eksekusiAsinkron<{ ok?: true; galat?: string }>(pilihan.skrip, []);
        if (!h.ok) throw new Error(`${potong} ${n}: ${h.galat ?? "no answer"}`);
      },
      baca: (n, detik) => console.log(n === 0 ? `${potong} x0: ${bacaWeb(pid)}` : `${potong} x${n}: ${bacaWeb(pid)}; ${detik.toFixed(0)} s so far`),
    });
  }),
);
