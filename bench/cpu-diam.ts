// (c2) Idle CPU: the share of one core the program's process tree (program, web and network
// process), and the X server for what the program sends it to draw, use over 5 s while nothing
// happens but what the screen itself plays: the first-run
// guide (Lottie loops), a loading indicator (the spinning circle of a sale upload's cover, here
// the employee choice waiting for its backend), and a screen without any animation. Run as users
// run it: no environment switch for WebKit's compositing.
// Usage: node --import tsx bench/cpu-diam.ts AUTOMATION_BINARY [RUNS]
//   BENCH_LAYAR_CPU=panduan,memuat   only those screens (panduan, memuat, diam)
//   WEBKIT_DISABLE_COMPOSITING_MODE=1 passed on, to compare with WebKit's non-composited path
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { catatHasil, denganUlang, jalankan, median, pohon, serverTampilan, tidur, waktuCpu } from "./lib.ts";

const [biner, ulangTeks] = process.argv.slice(2);
if (!biner) {
  console.error("usage: cpu-diam.ts AUTOMATION_BINARY [RUNS]");
  process.exit(2);
}
const ULANG = Number(ulangTeks ?? 3);
const DETAK_PER_DETIK = 100;
const JENDELA_MS = 5000;

type Layar = "panduan" | "memuat" | "diam";
const NAMA: Record<Layar, string> = {
  panduan: "the guide",
  memuat: "a loading indicator",
  diam: "no animation",
};

/** What the backend answers at once; every other request is held open. */
const JAWABAN: Record<string, string> = {
  "/modul/akun/cek-admin-produk": "[true]",
  "/tendara/manajemen/unduh-pegawai": '[{"ni":"bench-pegawai","nama-pengguna":"Bench"}]',
};

/**
 * A backend that answers the start screen's administrator check and the employee list, and holds
 * the rest open: the employee choice then shows its loading circles for as long as it waits.
 */
async function backendMenggantung() {
  const tertahan: ServerResponse[] = [];
  const dilihat: string[] = [];
  const server = createServer((req: IncomingMessage, res: ServerResponse) => {
    req.resume();
    dilihat.push(req.url ?? "");
    if (req.method === "OPTIONS") {
      res.writeHead(204, {
        "access-control-allow-origin": req.headers.origin ?? "*",
        "access-control-allow-headers": "content-type",
        "access-control-allow-methods": "POST",
      });
      res.end();
    } else if (JAWABAN[req.url ?? ""]) {
      res.writeHead(200, { "content-type": "application/json", "access-control-allow-origin": req.headers.origin ?? "*" });
      res.end(JAWABAN[req.url ?? ""]);
    } else tertahan.push(res);
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  return {
    asal: `http://127.0.0.1:${(server.address() as AddressInfo).port}`,
    dilihat,
    tutup: () => {
      for (const r of tertahan) r.destroy();
      server.closeAllConnections();
      return new Promise<void>((r) => server.close(() => r()));
    },
  };
}

interface Ukur {
  /** The program's processes. */
  cpu: number;
  /** The X server over the same window (0 when it runs elsewhere). */
  x: number;
  rincian: string;
}

async function satu(layar: Layar): Promise<Ukur> {
  const backend = layar === "memuat" ? await backendMenggantung() : undefined;
  const env: Record<string, string> = { TENDARA_TANDA: "1" };
  // Only to compare against WebKit's non-composited path; users run without it.
  if (process.env.WEBKIT_DISABLE_COMPOSITING_MODE) env.WEBKIT_DISABLE_COMPOSITING_MODE = process.env.WEBKIT_DISABLE_COMPOSITING_MODE;
  if (process.env.TENDARA_X_FITUR) env.TENDARA_X_FITUR = process.env.TENDARA_X_FITUR;
  let pengaturan: Record<string, string> | undefined;
  if (layar === "diam") {
    // An account but no backend: the location choice shows its error view.
    env.TENDARA_UJI_ASAL_BACKEND = "http://127.0.0.1:9";
    pengaturan = { Ni: "bench" };
  } else if (backend) {
    env.TENDARA_UJI_ASAL_BACKEND = backend.asal;
    pengaturan = { Ni: "bench", NiTempatUsaha: "bench" };
  }
  const j = jalankan(biner, [], env, pengaturan);
  try {
    await j.tunggu(/^tendara-tanda first-paint$/);
    const { pid } = await j.exec;
    // The start screen's logo takes 3 s before the next screen; that one settles for 2 s more.
    await tidur(5000);
    if (backend && !backend.dilihat.some((u) => u.includes("unduh-jadwal"))) {
      throw new Error(`the employee choice did not show (requests: ${backend.dilihat.join(" ")})`);
    }
    const proses = pohon(pid);
    const x = serverTampilan();
    const diukur = x ? [...proses, x] : proses;
    const awal = new Map(diukur.map((p) => [p.pid, waktuCpu(p.pid)]));
    await tidur(JENDELA_MS);
    const per = diukur.map((p) => ({ pid: p.pid, nama: p.nama, detak: waktuCpu(p.pid) - awal.get(p.pid)! }));
    const bagian = (d: number) => d / DETAK_PER_DETIK / (JENDELA_MS / 1000);
    return {
      cpu: bagian(per.filter((p) => p.pid !== x?.pid).reduce((a, p) => a + p.detak, 0)),
      x: bagian(per.filter((p) => p.pid === x?.pid).reduce((a, p) => a + p.detak, 0)),
      rincian: per
        .filter((p) => p.detak > 0)
        .map((p) => `${p.nama} ${(bagian(p.detak) * 100).toFixed(0)} %`)
        .join(", "),
    };
  } finally {
    await j.hentikan();
    await backend?.tutup();
  }
}

async function utama() {
  const ukur: Record<Layar, number[]> = { panduan: [], memuat: [], diam: [] };
  const ukurX: Record<Layar, number[]> = { panduan: [], memuat: [], diam: [] };
  if (!serverTampilan()) console.log(`no X server for DISPLAY=${process.env.DISPLAY} on this machine: its share is left out`);
  const urutan: Layar[] = (process.env.BENCH_LAYAR_CPU?.split(",") as Layar[] | undefined) ?? ["panduan", "memuat", "diam"];
  for (let i = 0; i < ULANG; i++) {
    // Screens alternate within a round, so a busy machine weighs on all alike.
    for (const layar of i % 2 ? [...urutan].reverse() : urutan) {
      const u = await denganUlang(NAMA[layar], () => satu(layar));
      ukur[layar].push(u.cpu);
      ukurX[layar].push(u.x);
      console.log(`run ${i + 1}, ${NAMA[layar]}: program ${(u.cpu * 100).toFixed(0)} %, X server ${(u.x * 100).toFixed(0)} % of a core [${u.rincian}]`);
    }
  }
  const persen = (l: Layar) => {
    const semua = ukur[l].map((c, i) => c + ukurX[l][i]);
    return `${(median(ukur[l]) * 100).toFixed(0)} % (with the X server ${(median(semua) * 100).toFixed(0)} %)`;
  };
  console.log(`idle CPU median (share of one core over ${JENDELA_MS / 1000} s): ${urutan.map((l) => `${NAMA[l]} ${persen(l)}`).join(", ")}`);
  catatHasil({
    bench: `idle CPU (share of one core, median of ${ULANG})`,
    program: urutan.map((l) => `${NAMA[l]} ${persen(l)}`).join("; "),
    minibrowser: "-",
    ratio: "-",
    goal: "<= 10 % while an animation plays",
  });
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
