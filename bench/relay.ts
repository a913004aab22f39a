// (h) Relay round trip: `api` calls from the page to a loopback server that always answers
// 200 [{"ok":1}], timed inside the page over the DOM protocol, on a still screen (the guide's
// canvases hidden) and with the guide's animation playing. In the same run, as the floor: the
// program's own no-op command (app.version) on the same screen, plus a plain libcurl client with
// a fresh handle per request to the same server. Rounds alternate the screens, so a busy machine
// weighs on both alike; read the ratios, not the absolute times.
// Usage: node --import tsx bench/relay.ts AUTOMATION_BINARY CURL_CLIENT [CALLS] [ROUNDS]
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { catatHasil, median } from "./lib.ts";

const [biner, klienCurl, nTeks, putaranTeks] = process.argv.slice(2);
if (!biner || !klienCurl) {
  console.error("usage: relay.ts AUTOMATION_BINARY CURL_CLIENT [CALLS] [ROUNDS]");
  process.exit(2);
}
const N = Number(nTeks ?? 300);
const PUTARAN = Number(putaranTeks ?? 3);

// Mean of N sequential calls of one command; `diam` hides the page's canvases first.
const SKRIP = `
const [cmd, args, n, diam, selesai] = arguments;
for (const c of document.querySelectorAll("canvas")) c.style.display = diam ? "none" : "";
const menunggu = new Map();
let berikut = 0;
const dengar = (e) => {
  let d;
  try { d = JSON.parse(e.detail); } catch (_) { return; }
  const f = menunggu.get(d.id);
  if (f) { menunggu.delete(d.id); f(d); }
};
document.addEventListener("tendara:jawab", dengar);
const panggil = () => new Promise((r) => {
  const id = "bench-relay-" + berikut++;
  menunggu.set(id, r);
  document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id, cmd, args }) }));
});
(async () => {
  // The screen settles (a shown canvas draws again) before the clock starts.
  await new Promise((r) => setTimeout(r, 500));
  for (let i = 0; i < 20; i++) await panggil();
  const contoh = await panggil();
  const t0 = performance.now();
  for (let i = 0; i < n; i++) await panggil();
  const ms = (performance.now() - t0) / n;
  document.removeEventListener("tendara:jawab", dengar);
  const kanvas = [...document.querySelectorAll("canvas")].filter((c) => c.getClientRects().length > 0).length;
  selesai({ ms, contoh, kanvas });
})().catch((e) => selesai({ galat: String(e && e.stack || e) }));
`;

interface Hasil {
  ms: number;
  contoh: { ok?: boolean; value?: unknown };
  kanvas: number;
  galat?: string;
}

async function utama() {
  const server = createServer((req, res) => {
    req.resume();
    req.on("end", () => {
      res.writeHead(200, { "content-type": "application/json" });
      res.end('[{"ok":1}]');
    });
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  const asal = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;

  process.env.TENDARA_BIN = biner;
  const { Aplikasi } = await import("../tests/e2e/lib/aplikasi.ts");
  const app = await Aplikasi.mulai({ asalBackend: asal });
  // The default 30 s script limit is too short if the relay turns out slow.
  await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/timeouts`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ script: 600000 }),
  });
  // A fresh install opens on the guide, whose animations are the ones measured here.
  for (let i = 0; !(await app.eksekusi<number>("return document.querySelectorAll('canvas').length")); i++) {
    if (i > 200) throw new Error("the guide did not show");
    await new Promise((r) => setTimeout(r, 100));
  }
  const ukur: Record<string, number[]> = {};
  const catat = (k: string, v: number) => (ukur[k] ??= []).push(v);
  try {
    const loop = async (cmd: string, args: unknown, diam: boolean) => {
      const h = await app.sesi.eksekusiAsinkron<Hasil>(SKRIP, [cmd, args, N, diam]);
      if (h.galat) throw new Error(h.galat);
      if (!h.contoh?.ok) throw new Error(`${cmd} answered ${JSON.stringify(h.contoh)}`);
      if (!diam && h.kanvas === 0) throw new Error("no animation on screen: the guide is not showing");
      return h.ms;
    };
    // Not synchronous: the server answering it lives in this process.
    const curl = async () => {
      const { stdout } = await promisify(execFile)(klienCurl, [`${asal}/bench`, String(N)], { encoding: "utf8" });
      return Number(stdout.match(/^curl \d+ ([\d.]+)$/m)![1]);
    };
    for (let r = 0; r < PUTARAN; r++) {
      for (const diam of r % 2 ? [true, false] : [false, true]) {
        const layar = diam ? "still" : "animating";
        catat(`api ${layar}`, await loop("api", { alamat: "/bench", kuki: "", muatan: {} }, diam));
        catat(`noop ${layar}`, await loop("app.version", {}, diam));
        catat(`curl ${layar}`, await curl());
        console.error(`  round ${r + 1}, ${layar}: api ${ukur[`api ${layar}`].at(-1)!.toFixed(2)} ms, no-op ${ukur[`noop ${layar}`].at(-1)!.toFixed(2)} ms, libcurl ${ukur[`curl ${layar}`].at(-1)!.toFixed(2)} ms`);
      }
    }
  } finally {
    await app.berhenti();
    server.close();
  }
  const m = Object.fromEntries(Object.entries(ukur).map(([k, v]) => [k, median(v)]));
  console.log(`relay: ${N} sequential api calls to a loopback server, median of ${PUTARAN} rounds (mean ms per call)`);
  const teks: string[] = [];
  for (const layar of ["still", "animating"]) {
    const lantai = m[`noop ${layar}`] + m[`curl ${layar}`];
    const rasio = m[`api ${layar}`] / lantai;
    console.log(
      `  ${layar}: api ${m[`api ${layar}`].toFixed(3)} ms; floor ${lantai.toFixed(3)} ms (bridge no-op ${m[`noop ${layar}`].toFixed(3)} + libcurl fresh handle ${m[`curl ${layar}`].toFixed(3)}); ratio ${rasio.toFixed(2)}`,
    );
    console.log(`    rounds: api ${ukur[`api ${layar}`].map((x) => x.toFixed(2)).join(" ")}; noop ${ukur[`noop ${layar}`].map((x) => x.toFixed(2)).join(" ")}; curl ${ukur[`curl ${layar}`].map((x) => x.toFixed(2)).join(" ")}`);
    teks.push(`${layar} ${m[`api ${layar}`].toFixed(2)} ms = ${rasio.toFixed(2)}x floor ${lantai.toFixed(2)}`);
  }
  catatHasil({
    bench: `relay round trip (api, ${N} sequential calls, loopback server)`,
    program: teks.join("; "),
    minibrowser: "-",
    ratio: (m["api animating"] / (m["noop animating"] + m["curl animating"])).toFixed(2),
    goal: "mean <= 1.5x floor on both screens",
  });
}

utama().catch((e) => {
  console.error(e);
  process.exit(1);
});
