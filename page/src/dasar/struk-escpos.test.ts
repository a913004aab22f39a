import { describe, expect, it } from "vitest";
import { LEBAR_STRUK, bungkus, penggaris, susunHalamanUji, susunStrukOffline, teksPrinter, type DataStrukOffline } from "./struk-escpos";

type Kode = "mulai" | "kiri" | "tengah" | "kanan" | "tebal" | "tipis" | "potong";

/** Reads the bytes back as a printer would: the commands met, and the text lines between them. */
function baca(data: number[]): { kode: Kode[]; baris: string[]; tebal: string[] } {
  const kode: Kode[] = [];
  const baris: string[] = [];
  const tebal: string[] = [];
  let kini = "";
  let tebalNyala = false;
  for (let i = 0; i < data.length; i++) {
    const b = data[i]!;
    expect(b).toBeGreaterThanOrEqual(0);
    expect(b).toBeLessThan(256);
    if (b === 0x1b) {
      const c = data[++i];
      if (c === 0x40) kode.push("mulai");
      else if (c === 0x61) kode.push((["kiri", "tengah", "kanan"] as const)[data[++i]!]!);
      else if (c === 0x45) {
        tebalNyala = data[++i] === 1;
        kode.push(tebalNyala ? "tebal" : "tipis");
      } else if (c === 0x64) {
        expect(data[++i]).toBe(4);
        expect(data.slice(i + 1, i + 4)).toEqual([0x1d, 0x56, 1]);
        i += 3;
        kode.push("potong");
      } else throw new Error(`unknown ESC ${c}`);
    } else if (b === 0x0a) {
      baris.push(kini);
      if (tebalNyala) tebal.push(kini);
      kini = "";
    } else {
      // Only printable ASCII between the commands.
      expect(b >= 0x20 && b < 0x7f, `byte ${b}`).toBe(true);
      kini += String.fromCharCode(b);
    }
  }
  expect(kini).toBe("");
  return { kode, baris, tebal };
}

const WAKTU = new Date(2026, 11, 14, 15, 7).getTime();

const DATA: DataStrukOffline = {
  namaToko: "Warung Bu Siti",
  waktu: WAKTU,
  baris: [
    { nama: "Kopi Susu", opsi: ["Gula aren", "Es"], jumlah: 2, harga: 18000, subtotal: 36000 },
    { nama: "Beras", opsi: [], jumlah: 1.5, satuan: "kg", harga: 12000, subtotal: 18000 },
    {
      nama: "Roti bakar cokelat keju spesial ukuran jumbo dengan taburan",
      opsi: ["Ekstra keju mozzarella", "Saus sambal", "Bungkus"],
      jumlah: 120,
      harga: 1234567,
      subtotal: 148148040,
    },
  ],
  diskon: 4000,
  total: 148198040,
  tunai: 150000000,
  kembalian: 1801960,
};

describe("susunStrukOffline", () => {
  const { kode, baris, tebal } = baca(susunStrukOffline(DATA));

  it("starts from the printer's defaults and ends fed and cut", () => {
    expect(susunStrukOffline(DATA).slice(0, 2)).toEqual([0x1b, 0x40]);
    expect(susunStrukOffline(DATA).slice(-6)).toEqual([0x1b, 0x64, 4, 0x1d, 0x56, 1]);
    expect(kode[0]).toBe("mulai");
    expect(kode.at(-1)).toBe("potong");
    // Every emphasis turned on is turned off again.
    expect(kode.filter((k) => k === "tebal").length).toBe(kode.filter((k) => k === "tipis").length);
  });

  it("prints the shop, the time, every line, the totals and the unsynced note", () => {
    expect(baris).toEqual([
      "Warung Bu Siti",
      "14/12/2026 15:07",
      "-".repeat(32),
      "Kopi Susu",
      "  Gula aren, Es",
      "  2 x Rp18.000          Rp36.000",
      "Beras",
      "  1,5 kg x Rp12.000     Rp18.000",
      "Roti bakar cokelat keju spesial",
      "ukuran jumbo dengan taburan",
      "  Ekstra keju mozzarella, Saus",
      "  sambal, Bungkus",
      "  120 x Rp1.234.567",
      "                   Rp148.148.040",
      "-".repeat(32),
      "Subtotal           Rp148.202.040",
      "Diskon                  -Rp4.000",
      "TOTAL              Rp148.198.040",
      "Tunai              Rp150.000.000",
      "Kembalian            Rp1.801.960",
      "-".repeat(32),
      "Belum tersinkron - nomor",
      "menyusul",
    ]);
    expect(tebal).toEqual(["Warung Bu Siti", "TOTAL              Rp148.198.040"]);
  });

  it("keeps every line within 32 columns", () => {
    expect(LEBAR_STRUK).toBe(32);
    for (const b of baris) expect(b.length, b).toBeLessThanOrEqual(32);
  });

  it("leaves out the discount line when there is none, and keeps cents", () => {
    const r = baca(
      susunStrukOffline({ ...DATA, baris: [{ nama: "Teh", opsi: [], jumlah: 1, harga: 1234.5, subtotal: 1234.5 }], diskon: 0, total: 1234.5, tunai: 2000, kembalian: 765.5 }),
    ).baris;
    expect(r.some((b) => b.startsWith("Diskon"))).toBe(false);
    expect(r).toContain("  1 x Rp1.234,50      Rp1.234,50");
    expect(r).toContain("Kembalian               Rp765,50");
  });

  it("centres the shop and the note, and prints names as ASCII with no commands hidden in them", () => {
    const r = baca(susunStrukOffline({ ...DATA, namaToko: "Café “Ñoño”", baris: [{ nama: "Es\u001b@teh\n", opsi: ["Tanpa gula — manis"], jumlah: 1, harga: 5000, subtotal: 5000 }] }));
    expect(r.baris[0]).toBe('Cafe "Nono"');
    expect(r.baris).toContain("Es @teh");
    expect(r.baris).toContain("  Tanpa gula - manis");
    expect(r.kode.slice(0, 3)).toEqual(["mulai", "tengah", "tebal"]);
    const catatan = r.kode.lastIndexOf("tengah");
    expect(r.kode.slice(catatan)).toEqual(["tengah", "kiri", "potong"]);
  });
});

describe("susunHalamanUji", () => {
  it("prints the shop, the date, both rulers and the success line", () => {
    const { kode, baris, tebal } = baca(susunHalamanUji("Toko Maju Jaya", WAKTU));
    expect(baris).toEqual([
      "Toko Maju Jaya",
      "14/12/2026 15:07",
      "-".repeat(32),
      "32 kolom (58 mm):",
      "12345678901234567890123456789012",
      "42 kolom (80 mm):",
      "123456789012345678901234567890123456789012",
      "-".repeat(32),
      "Tes printer berhasil",
    ]);
    expect(tebal).toEqual(["Toko Maju Jaya", "Tes printer berhasil"]);
    expect(kode).toEqual(["mulai", "tengah", "tebal", "tipis", "kiri", "tengah", "tebal", "tipis", "kiri", "potong"]);
    expect(penggaris(42)).toHaveLength(42);
  });

  it("wraps a long shop name within the width", () => {
    const { baris } = baca(susunHalamanUji("Toko Sembako dan Kelontong Sumber Rejeki Abadi", WAKTU));
    expect(baris.slice(0, 2)).toEqual(["Toko Sembako dan Kelontong", "Sumber Rejeki Abadi"]);
  });
});

describe("bungkus and teksPrinter", () => {
  it.each([
    ["", 10, [""]],
    ["satu dua tiga", 7, ["satu", "dua", "tiga"]],
    ["satu dua tiga", 8, ["satu dua", "tiga"]],
    ["abcdefghijklmnopqrstuvwxyz", 10, ["abcdefghij", "klmnopqrst", "uvwxyz"]],
    ["a  b   c", 32, ["a b c"]],
  ])("bungkus(%j, %i)", (teks, lebar, hasil) => {
    expect(bungkus(teks, lebar)).toEqual(hasil);
  });

  it.each([
    ["Belum tersinkron — nomor menyusul", "Belum tersinkron - nomor menyusul"],
    ["Ayam geprek – pedas", "Ayam geprek - pedas"],
    ["Crème brûlée", "Creme brulee"],
    ["tab\there", "tab here"],
    ["kopi ☕", "kopi ?"],
    ["2×", "2x"],
  ])("teksPrinter(%j)", (masuk, keluar) => {
    expect(teksPrinter(masuk)).toBe(keluar);
  });
});
