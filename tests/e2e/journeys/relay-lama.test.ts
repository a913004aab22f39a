// Long background calls on one program: replies held longer than the web view keeps its idle
// script context, one after another, and one held past the relay's time limit. Each must reach
// the page, and the program must live on. The relay's limit is shortened for the test build.
// TENDARA_E2E_TAHAN_MS ("30000,90000,150000" with TENDARA_E2E_MACET_MS=120000) runs the long form.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { tunggu } from "../lib/proses.ts";
import { ServerPalsu } from "../lib/server-palsu.ts";

const MACET_MS = Number(process.env.TENDARA_E2E_MACET_MS ?? 8000);
// Above the web view's 10 s idle span for its script context, then past the relay's limit.
const TAHAN_MS = (process.env.TENDARA_E2E_TAHAN_MS ?? "12000,13000,20000").split(",").map(Number);

describe("long relay calls on one program", () => {
  let server: ServerPalsu;
  let app: Aplikasi;

  before(async () => {
    server = await ServerPalsu.mulai();
    server.jawab("/cepat", { status: 200, badan: '{"cepat":true}' });
    for (const ms of TAHAN_MS) server.jawab(`/tahan-${ms}`, { status: 200, badan: JSON.stringify({ ditahan: ms }), tundaMs: ms });
    app = await Aplikasi.mulai({ asalBackend: server.asal, env: { TENDARA_UJI_BATAS_MACET_MS: String(MACET_MS) } });
  });
  after(async () => {
    await app?.berhenti();
    await server?.berhenti();
  });

  /** Starts an `api` call in the page and returns its slot; its answer lands in window.__lama. */
  const mulaiPanggil = (alamat: string) =>
    app.eksekusi<number>(
      `const [alamat] = arguments;
       window.__lama = window.__lama || [];
       const slot = window.__lama.push(null) - 1;
       const id = "lama-" + slot;
       const dengar = (e) => {
         const d = JSON.parse(e.detail);
         if (d.id !== id) return;
         document.removeEventListener("tendara:jawab", dengar);
         window.__lama[slot] = d;
       };
       document.addEventListener("tendara:jawab", dengar);
       document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id, cmd: "api", args: { alamat, muatan: { "ni-sesi": "s1", "detail-transaksi": [] }, kuki: "" } }) }));
       return slot;`,
      [alamat],
    );
  const jawaban = (slot: number) => app.eksekusi<{ ok: boolean; value?: unknown; error?: string } | null>(`return window.__lama[arguments[0]]`, [slot]);

  it("answers every held call and lives on", async () => {
    const pid = app.pidProgram();
    for (const ms of TAHAN_MS) {
      const slot = await mulaiPanggil(`/tahan-${ms}`);
      // Short calls go on meanwhile, as the page's other work does.
      const cepat = await app.panggil("api", { alamat: "/cepat", kuki: "" });
      assert.deepEqual({ ok: cepat.ok, value: cepat.value }, { ok: true, value: { status: 200, header: [], body: { cepat: true } } });
      const d = await tunggu(() => jawaban(slot), Math.min(ms, MACET_MS) + 30000, `the call held ${ms} ms`);
      const harapan = ms < MACET_MS ? { status: 200, header: [], body: { ditahan: ms } } : "API tidak dapat diakses (1)";
      assert.deepEqual(d, { id: `lama-${slot}`, ok: true, value: harapan }, `held ${ms} ms`);
      // The answer was taken: the program must survive what happens after it too.
      await new Promise((r) => setTimeout(r, 1500));
      assert.doesNotThrow(() => process.kill(pid, 0), `the program died after the call held ${ms} ms`);
    }
    const akhir = await app.panggil("api", { alamat: "/cepat", kuki: "" });
    assert.equal(akhir.ok, true);
  });
});
