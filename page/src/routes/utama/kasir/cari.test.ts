import type { ProdukEtalase } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { buatCariKode, buatPencari, buatSaringan, normalkan } from "./cari";

function produk(ni: string, nama: string, kode: Partial<Pick<ProdukEtalase, "sku" | "kode-batang" | "kode-cepat-tanggap">> = {}): ProdukEtalase {
  return {
    ni,
    nama,
    harga: 1000,
    satuan: { Jumlah: "Pcs" },
    "pembelian-minimum": 1,
    gambar: null,
    "relasi-kategori-produk": [],
    "relasi-varian": [],
    "relasi-bahan-baku": [],
    "relasi-varian-bahan-baku": [],
    ...kode,
  };
}

const DAFTAR = [
  produk("a", "Kopi Susu Aren", { sku: "PRD-1", "kode-batang": "8990001000011" }),
  produk("b", "Crème Brûlée", { "kode-cepat-tanggap": "QR-BRULEE" }),
  produk("c", "ES TEH MANIS"),
  produk("d", "Kafé Latte", { sku: "  LAT-9 " }),
  produk("e", "Roti İnci"),
];

describe("search on the showcase", () => {
  it.each<[string, string, string[]]>([
    ["case does not matter", "es teh", ["c"]],
    ["accents in the name do not matter", "creme brulee", ["b"]],
    ["accents in the query do not matter", "kafe", ["d"]],
    ["an accented query finds the plain name", "Kopí", ["a"]],
    ["words in any order", "aren kopi", ["a"]],
    ["a part of a word", "rot", ["e"]],
    ["a barcode part", "89900010", ["a"]],
    ["a QR code, any case", "qr-brulee", ["b"]],
    ["an SKU", "lat-9", ["d"]],
    ["a dotted capital I", "inci", ["e"]],
    ["empty query keeps all", "   ", ["a", "b", "c", "d", "e"]],
    ["no match", "nasi", []],
  ])("%s", (_n, kueri, harapan) => {
    const cocok = buatPencari(DAFTAR)(kueri);
    expect(DAFTAR.filter(cocok).map((p) => p.ni)).toEqual(harapan);
    expect(buatSaringan(DAFTAR)(kueri).map((p) => p.ni)).toEqual(harapan);
  });

  it("agrees with Indonesian collation at base strength on whole names", () => {
    const kolasi = new Intl.Collator("id", { sensitivity: "base" });
    for (const [x, y] of [["Crème Brûlée", "creme brulee"], ["KAFÉ", "kafe"], ["Ñasi", "nasi"]] as const) {
      expect(kolasi.compare(x, y)).toBe(0);
      expect(normalkan(x)).toBe(normalkan(y));
    }
  });

  it("tolerates a reply without codes", () => {
    const p = produk("x", "Donat Gula");
    expect(buatPencari([p])("donat")(p)).toBe(true);
    expect(buatCariKode([p])("Donat Gula")).toBeUndefined();
  });
});

describe("a scanned code", () => {
  const cari = buatCariKode([
    ...DAFTAR,
    // Another product whose SKU is the first one's barcode: the barcode wins.
    produk("f", "Tiruan", { sku: "8990001000011" }),
  ]);
  it.each<[string, string, string | undefined]>([
    ["exact barcode", "8990001000011", "a"],
    ["trimmed", " 8990001000011\t", "a"],
    ["QR code", "QR-BRULEE", "b"],
    ["an SKU stored with spaces", "LAT-9", "d"],
    ["a prefix is not a match", "899000100001", undefined],
    ["case counts for codes", "qr-brulee", undefined],
    ["empty", "   ", undefined],
  ])("%s", (_n, kode, ni) => {
    expect(cari(kode)?.ni).toBe(ni);
  });
});

describe("a search typed key by key", () => {
  // Earlier results are reused while typing on, erasing, or reordering words: the answers must be
  // those of a fresh search each time.
  it.each<[string, string[]]>([
    ["typing on and erasing", ["k", "ko", "kop", "kopi", "kopi ", "kopi a", "kopi ar", "kopi a", "kopi", "kop", "ko", "k", ""]],
    ["a narrower word then a wider one", ["kafe", "kaf", "ka", "kafe latte", "latte", "l", "la"]],
    ["words in another order", ["aren", "aren kopi", "kopi aren", "kopi", "susu kopi", "susu"]],
    ["codes", ["8", "89", "899000100001", "8990001000011", "899", "qr", "qr-", "r"]],
  ])("%s", (_n, urutan) => {
    const daftar = [...DAFTAR, produk("f", "Kopi Hitam"), produk("g", "Kopi Latte Aren"), produk("h", "Lapis Legit", { sku: "QR-2" })];
    const saring = buatSaringan(daftar);
    for (const kueri of urutan) {
      expect(saring(kueri).map((p) => p.ni), kueri).toEqual(daftar.filter(buatPencari(daftar)(kueri)).map((p) => p.ni));
    }
  });
});
