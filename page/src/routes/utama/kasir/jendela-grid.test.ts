import { describe, expect, it } from "vitest";
import { AMBANG_JENDELA, AWAL_TANPA_UKURAN, BARIS_CADANGAN, jendelaBaris, seluruhnya } from "./jendela-grid";

const UKURAN = { kolom: 2, tinggiBaris: 300, gulir: 0, tinggi: 500 };

describe("drawn part of a long showcase", () => {
  it("draws a short list whole", () => {
    expect(seluruhnya(jendelaBaris(AMBANG_JENDELA, UKURAN))).toBe(true);
  });

  it("windows even a short list when told a lower limit", () => {
    expect(jendelaBaris(AMBANG_JENDELA, UKURAN, 0)).toEqual({ awal: 0, akhir: 10, atas: 0, bawah: (AMBANG_JENDELA / 2 - 5) * 300 });
    expect(seluruhnya(jendelaBaris(0, UKURAN, 0))).toBe(true);
  });

  it("draws a first handful before anything is measured", () => {
    expect(jendelaBaris(5000, null)).toEqual({ awal: 0, akhir: AWAL_TANPA_UKURAN, atas: 0, bawah: 0 });
    expect(jendelaBaris(5000, { ...UKURAN, tinggiBaris: 0 }).akhir).toBe(AWAL_TANPA_UKURAN);
  });

  it.each<[string, number, number, { awal: number; akhir: number }]>([
    // 500 px of 300 px rows: rows 0–1 in view, plus the spare rows below.
    ["at the top", 0, 5000, { awal: 0, akhir: (2 + BARIS_CADANGAN) * 2 }],
    // Rows 10–11 in view, 7–14 drawn.
    ["in the middle", 3000, 5000, { awal: (10 - BARIS_CADANGAN) * 2, akhir: (12 + BARIS_CADANGAN) * 2 }],
    // 61 cards are 31 rows; the last row holds one card.
    ["at the end", 8700, 61, { awal: (29 - BARIS_CADANGAN) * 2, akhir: 61 }],
  ])("%s", (_n, gulir, jumlah, harapan) => {
    const j = jendelaBaris(jumlah, { ...UKURAN, gulir });
    expect({ awal: j.awal, akhir: j.akhir }).toEqual(harapan);
    // The padding stands for exactly the rows that are not drawn.
    const baris = Math.ceil(jumlah / 2);
    expect(j.atas + j.bawah + Math.ceil((j.akhir - j.awal) / 2) * 300).toBe(baris * 300);
  });
});
