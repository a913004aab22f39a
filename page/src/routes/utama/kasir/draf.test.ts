import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { selesaikanMikro } from "../../../../uji/bantu";
import { bacaDraf, buatPenyimpanDraf, type Draf } from "./draf";
import type { BarisPesanan } from "./etalase";
import { formAwal } from "./pesanan";

const ROTI: BarisPesanan = { ni: "roti", nama: "Roti", harga: 15000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 1, varian: [] };
const draf = (jumlah: number, lain: Partial<Draf> = {}): Draf => ({
  "ni-sesi": "sesi-1",
  "ni-tempat-usaha": "tu-1",
  baris: jumlah > 0 ? [{ ...ROTI, jumlah }] : [],
  form: formAwal(),
  kunci: null,
  ...lain,
});

describe("the draft writer", () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] }));
  afterEach(() => vi.useRealTimers());

  function rekam() {
    const tercatat: string[] = [];
    const io = {
      tulis: async (isi: string) => void tercatat.push(`tulis ${(JSON.parse(isi) as Draf).baris[0]?.jumlah ?? 0}`),
      hapus: async () => void tercatat.push("hapus"),
    };
    return { tercatat, penyimpan: buatPenyimpanDraf(io, 250) };
  }

  // Each step: [ms since the start, what happens]; then what reached the disk, in order.
  it.each<[string, [number, (p: ReturnType<typeof rekam>["penyimpan"]) => void][], string[]]>([
    ["one change is written after the pause", [[0, (p) => p.catat(draf(1))]], ["tulis 1"]],
    ["a burst of changes is one write of the last", [[0, (p) => p.catat(draf(1))], [50, (p) => p.catat(draf(2))], [200, (p) => p.catat(draf(3))]], ["tulis 3"]],
    ["changes for a second go at most once per pause", [...Array.from({ length: 10 }, (_, i): [number, (p: ReturnType<typeof rekam>["penyimpan"]) => void] => [i * 100, (p) => p.catat(draf(i + 1))])], ["tulis 3", "tulis 6", "tulis 9", "tulis 10"]],
    ["an emptied order removes the file", [[0, (p) => p.catat(draf(1))], [300, (p) => p.catat(draf(0))]], ["tulis 1", "hapus"]],
    ["a removal drops the write still waiting", [[0, (p) => p.catat(draf(1))], [100, (p) => void p.hapus()]], ["hapus"]],
    ["a write now goes at once and drops the one waiting", [[0, (p) => p.catat(draf(1))], [10, (p) => void p.tulisSekarang(draf(2))]], ["tulis 2"]],
    ["an order with only a name typed is kept", [[0, (p) => p.catat({ ...draf(0), form: { ...formAwal(), "nama-pemesan": "Budi" } })]], ["tulis 0"]],
  ])("%s", async (_n, langkah, harapan) => {
    const { tercatat, penyimpan } = rekam();
    let kini = 0;
    for (const [ms, f] of langkah) {
      await vi.advanceTimersByTimeAsync(ms - kini);
      kini = ms;
      f(penyimpan);
    }
    await vi.advanceTimersByTimeAsync(1000);
    await selesaikanMikro();
    expect(tercatat).toEqual(harapan);
  });

  it("never writes twice within 250 ms", async () => {
    const waktu: number[] = [];
    const p = buatPenyimpanDraf({ tulis: async () => void waktu.push(Date.now()), hapus: async () => {} }, 250);
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    for (let i = 0; i < 40; i++) {
      p.catat(draf(i + 1));
      await vi.advanceTimersByTimeAsync(37);
    }
    await vi.advanceTimersByTimeAsync(500);
    expect(waktu.length).toBeGreaterThan(3);
    for (let i = 1; i < waktu.length; i++) expect(waktu[i]! - waktu[i - 1]!).toBeGreaterThanOrEqual(250);
  });
});

describe("restoring the draft", () => {
  const simpan = (d: unknown) => JSON.stringify(d);
  const KUNCI = { kunci: "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", sidik: "{}" };
  it.each<[string, string | null, string, "dipulihkan" | "tidak"]>([
    ["the same session and location", simpan(draf(2, { kunci: KUNCI })), "sesi-1", "dipulihkan"],
    ["no draft", null, "sesi-1", "tidak"],
    ["another session", simpan(draf(2)), "sesi-2", "tidak"],
    ["no session", simpan(draf(2, { "ni-sesi": "" })), "", "tidak"],
    ["another location", simpan(draf(2, { "ni-tempat-usaha": "tu-2" })), "sesi-1", "tidak"],
    ["a file cut short", simpan(draf(2)).slice(0, 20), "sesi-1", "tidak"],
    ["lines that are no list", simpan({ ...draf(2), baris: {} }), "sesi-1", "tidak"],
  ])("%s", (_n, isi, sesi, harapan) => {
    const d = bacaDraf(isi, sesi, "tu-1");
    if (harapan === "tidak") return expect(d).toBeNull();
    expect(d).toEqual(draf(2, { kunci: KUNCI }));
  });
});
