// The recording proxy's faults, against a small counting backend (no program involved).
import assert from "node:assert/strict";
import http from "node:http";
import type { AddressInfo } from "node:net";
import { after, before, describe, test } from "node:test";
import { PenjatuhBalasan, Perantara } from "./perantara.ts";

const JUAL = "/tendara/utama/unggah-transaksi-produk";

/** One POST through the proxy on a fresh connection: the reply's text, or the error's code. */
function kirim(asal: string, jalur: string, kunci?: string): Promise<{ isi?: string; galat?: string }> {
  return new Promise((selesai) => {
    const req = http.request(asal + jalur, { method: "POST", agent: false, headers: kunci ? { "Idempotency-Key": kunci } : {} }, (res) => {
      let isi = "";
      res.on("data", (d) => (isi += d));
      res.on("end", () => selesai({ isi }));
      res.on("error", (e: NodeJS.ErrnoException) => selesai({ galat: e.code ?? e.message }));
    });
    req.on("error", (e: NodeJS.ErrnoException) => selesai({ galat: e.code ?? e.message }));
    req.end("{}");
  });
}

describe("recording proxy faults", () => {
  let backend: http.Server;
  let asalBackend: string;
  const diterima: string[] = [];
  before(async () => {
    backend = http.createServer((req, res) => {
      req.resume();
      req.on("end", () => {
        diterima.push(req.url ?? "");
        res.writeHead(200, { "content-type": "application/json" });
        res.end(JSON.stringify([diterima.length]));
      });
    });
    await new Promise<void>((r) => backend.listen(0, "127.0.0.1", r));
    asalBackend = `http://127.0.0.1:${(backend.address() as AddressInfo).port}`;
  });
  after(() => new Promise<void>((r) => backend.close(() => r())));

  test("the Nth matching request is carried out and its reply dropped", async () => {
    const p = await Perantara.mulai(asalBackend);
    try {
      diterima.length = 0;
      p.jatuhkanBalasan({ jalur: JUAL, ke: 2 });
      const hasil = [];
      for (const jalur of [JUAL, "/lain", JUAL, JUAL]) hasil.push(await kirim(p.asal, jalur, "kunci-0123456789abcdef"));
      assert.deepEqual(hasil.map((h) => h.isi ?? "putus"), ["[1]", "[2]", "putus", "[4]"]);
      assert.equal(hasil[2].galat, "ECONNRESET");
      // The backend saw every request, the dropped one included.
      assert.deepEqual(diterima, [JUAL, "/lain", JUAL, JUAL]);
      assert.deepEqual(p.catatan.map((c) => c.dijatuhkan ?? false), [false, false, true, false]);
      assert.equal(p.catatan[2].balasan?.toString(), "[3]");
      assert.equal(p.catatan[2].kunci, "kunci-0123456789abcdef");
    } finally {
      await p.berhenti();
    }
  });

  test("a seeded fraction of the matching requests loses its reply, the same ones for the same seed", async () => {
    const pola = (benih: number) => {
      const j = new PenjatuhBalasan({ jalur: JUAL, fraksi: 0.1, benih });
      return Array.from({ length: 1000 }, (_, i) => j.jatuhkan(i % 3 === 0 ? "/lain" : JUAL));
    };
    const a = pola(7);
    const jatuh = a.filter(Boolean).length;
    // 667 matching requests at 10 %: far outside 40..95 would mean the fraction is not honoured.
    assert.ok(jatuh >= 40 && jatuh <= 95, `dropped ${jatuh}`);
    assert.ok(a.every((x, i) => !x || i % 3 !== 0), "only the matching route is dropped");
    assert.deepEqual(pola(7), a);
    assert.notDeepEqual(pola(8), a);

    // Through the proxy: the backend carries out all, the rule's picks lose their reply.
    const p = await Perantara.mulai(asalBackend);
    try {
      diterima.length = 0;
      p.jatuhkanBalasan({ jalur: JUAL, fraksi: 0.3, benih: 3 });
      const harapan = new PenjatuhBalasan({ jalur: JUAL, fraksi: 0.3, benih: 3 });
      const hasil = [];
      for (let i = 0; i < 40; i++) hasil.push(await kirim(p.asal, JUAL));
      assert.deepEqual(hasil.map((h) => h.galat !== undefined), Array.from({ length: 40 }, () => harapan.jatuhkan(JUAL)));
      assert.equal(diterima.length, 40);
      assert.deepEqual(p.catatan.map((c) => c.dijatuhkan === true), hasil.map((h) => h.galat !== undefined));
      // Stopping the rule stops the drops.
      p.jatuhkanBalasan(null);
      for (let i = 0; i < 5; i++) assert.ok((await kirim(p.asal, JUAL)).isi);
    } finally {
      await p.berhenti();
    }
  });

  test("connections are refused for a while, then accepted again on the same address", async () => {
    const p = await Perantara.mulai(asalBackend);
    try {
      // An idle kept-alive connection is cut too, so nothing reaches the backend meanwhile.
      const agen = new http.Agent({ keepAlive: true });
      await new Promise<void>((r) => http.request(p.asal + "/a", { method: "POST", agent: agen }, (res) => res.resume().on("end", r)).end());
      diterima.length = 0;
      const kembali = p.tolakSambungan(400);
      assert.equal((await kirim(p.asal, JUAL)).galat, "ECONNREFUSED");
      const lewatAgen = await new Promise<string>((r) => {
        const req = http.request(p.asal + JUAL, { method: "POST", agent: agen }, (res) => res.resume().on("end", () => r("answered")));
        req.on("error", (e: NodeJS.ErrnoException) => r(e.code ?? e.message));
        req.end();
      });
      assert.notEqual(lewatAgen, "answered");
      assert.deepEqual(diterima, []);
      await kembali;
      assert.deepEqual(await kirim(p.asal, JUAL), { isi: "[1]" });
      agen.destroy();
    } finally {
      await p.berhenti();
    }
  });

  test("stopping while refusing does not wait for the period", async () => {
    const p = await Perantara.mulai(asalBackend);
    const kembali = p.tolakSambungan(60_000);
    await p.berhenti();
    await kembali;
    assert.equal((await kirim(p.asal, JUAL)).galat, "ECONNREFUSED");
  });
});
