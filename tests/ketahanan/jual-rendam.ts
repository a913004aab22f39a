// Sales through a failing network, on the real program: JUMLAH sales made by page scripts that
// click the real buttons (bench/lib.ts skripJual), through the recording proxy dropping a seeded
// FRAKSI of the sale uploads' replies after the backend carried them out, and refusing every
// connection for TOLAK_DETIK seconds every JEDA_MENIT minutes. A failed payment is met as a
// cashier would: "Simpan & Cetak Offline" when offered, else paying again. At the end, once the
// till has sent what it queued, the backend's database must hold every sale exactly once, each
// with its one line and quantity. Prints the figures and one verdict line; exits 0 on PASS.
import Database from "better-sqlite3";
import { sesiTerbuka, skripJual, tidur } from "../../bench/lib.ts";
import { Aplikasi } from "../e2e/lib/aplikasi.ts";
import { mulaiBackend } from "../e2e/lib/backend.ts";
import { Perantara } from "../e2e/lib/perantara.ts";
import { tunggu } from "../e2e/lib/proses.ts";
import { PrinterPalsu } from "../e2e/lib/pty.ts";

const angka = (nama: string, awal: number) => {
  const n = Number(process.env[nama] ?? awal);
  if (!Number.isFinite(n) || n < 0) throw new Error(`${nama} must be a number >= 0`);
  return n;
};
const JUMLAH = Math.max(1, Math.floor(angka("JUMLAH", 500)));
const FRAKSI = angka("FRAKSI", 0.1);
const TOLAK_MS = angka("TOLAK_DETIK", 30) * 1000;
const JEDA_MS = angka("JEDA_MENIT", 3) * 60_000;
const BENIH = angka("BENIH", 1);
const JUAL = "/tendara/utama/unggah-transaksi-produk";
// Sale n has one line: the first card, clicked 1 + n % 3 times (a product's minimum purchase makes
// its first click count more).
const kaliUntuk = (n: number) => 1 + (n % 3);

async function utama(): Promise<boolean> {
  const mulaiMs = Date.now();
  const backend = await mulaiBackend("demo");
  const perantara = await Perantara.mulai(backend.asal);
  const printer = await PrinterPalsu.mulai();
  let app: Aplikasi | undefined;
  let penolak: NodeJS.Timeout | undefined;
  let tolakBerjalan: Promise<void> | null = null;
  let periodeTolak = 0;
  try {
    // Signed in and a session opened straight at the backend: only the program goes through the proxy.
    const pengaturan = await sesiTerbuka(backend.asal);
    app = await Aplikasi.mulai({ asalBackend: perantara.asal, hostMedia: `${backend.asal}/media`, pengaturan: { ...pengaturan, MesinCetak: printer.jalur } });
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ script: 300000 }) });
    await tunggu(async () => (await app!.eksekusi<string>("return location.pathname")) === "/utama", 60000, "the till");
    await tunggu(() => app!.eksekusi<boolean>(`return !!document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])")`), 60000, "the cards");

    perantara.jatuhkanBalasan(FRAKSI > 0 ? { jalur: JUAL, fraksi: FRAKSI, benih: BENIH } : null);
    if (TOLAK_MS > 0 && JEDA_MS > 0) {
      penolak = setInterval(() => {
        if (tolakBerjalan) return;
        periodeTolak++;
        tolakBerjalan = perantara.tolakSambungan(TOLAK_MS).finally(() => (tolakBerjalan = null));
      }, JEDA_MS);
    }

    let offline = 0, ulang = 0;
    const dipesan: number[] = [];
    // A page that started again mid-run (its own reload) restores the order draft: said, with the sale it came before.
    const muatUlang: number[] = [];
    let asalHalaman = await app.eksekusi<number>("return performance.timeOrigin");
    for (let n = 1; n <= JUMLAH; n++) {
      const asal = await app.eksekusi<number>("return performance.timeOrigin");
      if (asal !== asalHalaman) {
        muatUlang.push(n);
        asalHalaman = asal;
        await tunggu(() => app!.eksekusi<boolean>(`return !!document.querySelector("[data-tur=kasir-daftar-produk] [data-kunci] button:not([data-tur])")`), 60000, "the cards after a reload");
      }
      // An order left over from the sale before would be paid with this one.
      const sisa = await app.eksekusi<number>(`return [...document.querySelectorAll("[data-panel-pesanan] [data-jumlah]")].reduce((a, e) => a + Number(e.textContent), 0)`);
      if (sisa > 0) console.log(`sale ${n} starts on an order already holding ${sisa}`);
      const sebelum = printer.diterima().length;
      const h = await app.sesi.eksekusiAsinkron<{ ok?: true; galat?: string; langkah?: number; offline: number; ulang: number; dipesan?: number[] }>(
        skripJual({ kali: kaliUntuk(n), tahanGagal: true, batasMs: 240000 }), []);
      offline += h.offline ?? 0;
      ulang += h.ulang ?? 0;
      // What was rung up is the order panel's quantity when it was paid: the first card is whatever
      // the grid puts first, and a product's minimum purchase makes its first click count more than one.
      const dibayar = h.dipesan?.at(-1);
      if (dibayar !== undefined) dipesan.push(dibayar);
      if (!h.ok) {
        console.log(`VERDICT: FAIL sale ${n} of ${JUMLAH} stopped at step ${h.langkah}: ${h.galat}`);
        return false;
      }
      await tunggu(async () => printer.diterima().length > sebelum, 30000, `the receipt of sale ${n}`);
      if (n % 50 === 0) console.log(`${n} sales, ${offline} saved offline, ${ulang} paid again, ${((Date.now() - mulaiMs) / 1000).toFixed(0)} s`);
    }

    // The faults stop; the till sends what it queued.
    if (penolak) clearInterval(penolak);
    if (tolakBerjalan) await tolakBerjalan;
    perantara.jatuhkanBalasan(null);
    await tunggu(async () => !(await app!.eksekusi<boolean>(`return document.body.innerText.includes("belum terkirim")`)), 300000, "the queue to empty");

    const db = new Database(backend.db, { readonly: true, fileMustExist: true });
    let baris: { ni: string; baris: number; produk: number; jumlah: number }[];
    try {
      baris = db.prepare(`SELECT p.ni, COUNT(b.urutan) AS baris, COUNT(DISTINCT b.ni_produk) AS produk, SUM(b.jumlah) AS jumlah
        FROM penjualan p LEFT JOIN penjualan_baris b ON b.ni_penjualan = p.ni WHERE p.ni_sesi = ? GROUP BY p.ni`).all(pengaturan.NiSesi) as typeof baris;
    } finally {
      db.close();
    }
    // Each quantity as often as it was rung up: a sale lost or recorded twice moves a count.
    const harapan = new Map<number, number>();
    for (const q of dipesan) harapan.set(q, (harapan.get(q) ?? 0) + 1);
    const tercatat = new Map<number, number>();
    for (const b of baris) tercatat.set(b.jumlah, (tercatat.get(b.jumlah) ?? 0) + 1);
    const bentukSalah = baris.filter((b) => b.baris !== 1 || b.produk !== 1).length;
    const sama = [...new Set([...harapan.keys(), ...tercatat.keys()])].every((k) => harapan.get(k) === tercatat.get(k));

    const unggah = perantara.catatan.filter((c) => c.jalur === JUAL);
    const kunci = new Set(unggah.map((c) => c.kunci).filter(Boolean));
    const dijatuhkan = unggah.filter((c) => c.dijatuhkan).length;
    const menit = ((Date.now() - mulaiMs) / 60000).toFixed(1);
    console.log(`uploads seen by the proxy ${unggah.length} (keys ${kunci.size}), replies dropped ${dijatuhkan}, ` +
      `refusal periods ${periodeTolak} of ${TOLAK_MS / 1000} s, saved offline ${offline}, paid again ${ulang}, ` +
      `recorded ${baris.length}, by quantity ${JSON.stringify(Object.fromEntries(tercatat))} (expected ${JSON.stringify(Object.fromEntries(harapan))}), ${menit} min`);
    if (muatUlang.length) console.log(`the page started again before sales ${muatUlang.join(", ")}`);
    const lulus = baris.length === JUMLAH && dipesan.length === JUMLAH && sama && bentukSalah === 0;
    console.log(lulus
      ? `VERDICT: PASS ${JUMLAH} sales, each recorded exactly once (${dijatuhkan} replies dropped, ${periodeTolak} refusal periods, ${offline} offline)`
      : `VERDICT: FAIL ${JUMLAH} sales rung up, ${baris.length} recorded, ${bentukSalah} with other lines than rung up`);
    return lulus;
  } finally {
    if (penolak) clearInterval(penolak);
    await app?.berhenti();
    await perantara.berhenti();
    await printer.berhenti();
    await backend.berhenti();
  }
}

utama().then(
  (lulus) => process.exit(lulus ? 0 : 1),
  (e) => {
    console.error(e);
    console.log(`VERDICT: FAIL ${e instanceof Error ? e.message : String(e)}`);
    process.exit(1);
  },
);
