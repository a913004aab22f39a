import { describe, expect, it, vi } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { JUMLAH_STRUK_DISIMPAN, daftarStruk, simpanStruk } from "./struk";

const AWAL = new Date(2026, 11, 14, 9, 0).getTime();

describe("kept receipts", () => {
  it("lists the newest first, with what was saved", async () => {
    await simpanStruk({ nomor: "12", waktu: AWAL, total: 15000, data: [27, 64, 65, 10] });
    await simpanStruk({ nomor: null, waktu: AWAL + 60_000, total: 7500.5, data: [27, 64, 66, 10] });
    const d = await daftarStruk();
    expect(d.map(({ nomor, waktu, total, data }) => ({ nomor, waktu, total, data }))).toEqual([
      { nomor: null, waktu: AWAL + 60_000, total: 7500.5, data: [27, 64, 66, 10] },
      { nomor: "12", waktu: AWAL, total: 15000, data: [27, 64, 65, 10] },
    ]);
    // One file per receipt in the folder "struk", named so that byte order is time order.
    const nama = [...jembatan.simpanan.get("struk")!.keys()].sort();
    expect(nama).toEqual(d.map((e) => e.nama).reverse());
    expect(nama[0]).toMatch(new RegExp(`^0*${AWAL}-[0-9a-f]{8}\\.json$`));
  });

  it("orders by time across a change in the number of digits", async () => {
    await simpanStruk({ nomor: "2", waktu: 10_000_000_000_000, total: 2, data: [] });
    await simpanStruk({ nomor: "1", waktu: 9_999_999_999_999, total: 1, data: [] });
    expect((await daftarStruk()).map((e) => e.nomor)).toEqual(["2", "1"]);
  });

  it("keeps only the newest twenty, removing the oldest files", async () => {
    // Saved out of time order: what goes is the oldest by time, not the first saved.
    const waktu = Array.from({ length: JUMLAH_STRUK_DISIMPAN + 3 }, (_, i) => AWAL + i * 1000).reverse();
    for (const w of waktu) await simpanStruk({ nomor: String(w), waktu: w, total: 1, data: [10] });
    expect(JUMLAH_STRUK_DISIMPAN).toBe(20);
    expect(jembatan.simpanan.get("struk")!.size).toBe(20);
    const d = await daftarStruk();
    expect(d.map((e) => e.waktu)).toEqual([...waktu].sort((a, b) => b - a).slice(0, 20));
  });

  it("two receipts in the same millisecond are both kept", async () => {
    await simpanStruk({ nomor: "1", waktu: AWAL, total: 1, data: [] });
    await simpanStruk({ nomor: "2", waktu: AWAL, total: 2, data: [] });
    expect((await daftarStruk()).map((e) => e.nomor).sort()).toEqual(["1", "2"]);
  });

  it("skips entries that cannot be read and lists the rest", async () => {
    const galat = vi.spyOn(console, "error").mockImplementation(() => {});
    await simpanStruk({ nomor: "7", waktu: AWAL, total: 5000, data: [65] });
    const folder = jembatan.simpanan.get("struk")!;
    const rusak = [
      "{potong",
      "null",
      JSON.stringify({ nomor: 3, waktu: AWAL, total: 1, data: [] }),
      JSON.stringify({ nomor: "3", waktu: "kemarin", total: 1, data: [] }),
      JSON.stringify({ nomor: "3", waktu: AWAL, total: 1, data: [256] }),
      JSON.stringify({ nomor: "3", waktu: AWAL, total: 1 }),
    ];
    rusak.forEach((isi, i) => folder.set(`${String(AWAL + 1 + i).padStart(15, "0")}-0000000${i}.json`, isi));
    // A file of someone else's making is not a receipt.
    folder.set("catatan.txt", "halo");
    const d = await daftarStruk();
    expect(d.map((e) => e.nomor)).toEqual(["7"]);
    expect(galat).toHaveBeenCalledTimes(rusak.length);
  });

  it("an empty folder is an empty list", async () => {
    expect(await daftarStruk()).toEqual([]);
  });
});
