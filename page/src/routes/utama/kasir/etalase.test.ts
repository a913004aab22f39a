import type { GrupSub, ProdukEtalase, StokEtalase } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import {
  SEMUA,
  hitungTersedia,
  jumlahOpsiVarian,
  kategoriTerpakai,
  pilihGrup,
  pilihanAwal,
  tambahKePesanan,
  tersaring,
  urutkanProduk,
  type BarisPesanan,
  type VarianDipilih,
} from "./etalase";

function produk(ni: string, ubah: Partial<ProdukEtalase> = {}): ProdukEtalase {
  return {
    ni,
    nama: ni,
    harga: 10000,
    satuan: { Jumlah: "Pcs" },
    "pembelian-minimum": 1,
    gambar: null,
    "relasi-kategori-produk": [],
    "relasi-varian": [],
    "relasi-bahan-baku": [],
    "relasi-varian-bahan-baku": [],
    ...ubah,
  };
}

const UKURAN: GrupSub = { ni: "ukuran", nama: "Ukuran", sub: [{ ni: "u-s", nama: "S" }, { ni: "u-l", nama: "L" }] };
const SUHU: GrupSub = { ni: "suhu", nama: "Suhu", sub: [{ ni: "panas", nama: "Panas" }, { ni: "dingin", nama: "Dingin" }] };

const ROTI = produk("roti");
const KOSONG = produk("kosong");
// Two of beans a cup, one more for a large one; its own stock entry is ignored.
const KOPI = produk("kopi", {
  "relasi-varian": [{ ni: "ukuran", harga: 0 }, { ni: "u-s", harga: 0 }, { ni: "u-l", harga: 5000 }],
  "relasi-bahan-baku": [{ ni: "biji", jumlah: 2 }],
  "relasi-varian-bahan-baku": [{ "ni-varian": "u-l", "ni-bahan-baku": "biji", jumlah: 1 }],
});
// Water has no stock entry: only sugar limits tea, and nothing limits ice.
const TEH = produk("teh", { "relasi-bahan-baku": [{ ni: "gula", jumlah: 1 }, { ni: "air", jumlah: 3 }] });
const ES = produk("es", { "relasi-bahan-baku": [{ ni: "air", jumlah: 1 }] });
// Shares the beans with coffee: an order of coffee lowers it too.
const LATTE = produk("latte", { "relasi-bahan-baku": [{ ni: "biji", jumlah: 2 }] });
const SEMUA_PRODUK = [ROTI, KOSONG, KOPI, TEH, ES, LATTE];

const STOK: StokEtalase = {
  produk: [{ ni: "roti", stok: 5 }, { ni: "kopi", stok: 100 }],
  "bahan-baku": [{ ni: "biji", stok: 10 }, { ni: "gula", stok: 7 }],
};

const S: VarianDipilih = { ni: "u-s", nama: "S", harga: 0 };
const L: VarianDipilih = { ni: "u-l", nama: "L", harga: 5000 };

function baris(p: ProdukEtalase, jumlah: number, varian: VarianDipilih[] = []): BarisPesanan {
  return { ni: p.ni, nama: p.nama, harga: p.harga, satuan: p.satuan, "pembelian-minimum": p["pembelian-minimum"], jumlah, varian };
}

describe("available counts", () => {
  it.each<[string, BarisPesanan[], Record<string, number | null>]>([
    ["from the stock alone", [], { roti: 5, kosong: 0, kopi: 5, teh: 7, es: null, latte: 5 }],
    ["a product's own lines reserve its stock, and only its own", [baris(ROTI, 5)], { roti: 0, kopi: 5, latte: 5 }],
    ["two lines of one product add up", [baris(ROTI, 2), baris(ROTI, 1)], { roti: 2 }],
    ["3 cups of 2 beans out of 10 leave 2 cups, of either drink", [baris(KOPI, 3, [S])], { kopi: 2, latte: 2, roti: 5, teh: 7 }],
    ["a large cup reserves its extra bean", [baris(KOPI, 2, [L])], { kopi: 2 }],
    // 1 large (3) + 1 small (2) = 5 beans; the small line reserves no extra for the large option.
    ["an option reserves only for its own line", [baris(KOPI, 1, [L]), baris(KOPI, 1, [S])], { kopi: 2 }],
    ["more in the order than in stock goes below 0", [baris(ROTI, 7)], { roti: -2 }],
    ["a raw material without a stock entry is skipped", [baris(TEH, 2)], { teh: 5, es: null }],
  ])("%s", (_n, pesanan, harapan) => {
    const t = hitungTersedia(SEMUA_PRODUK, STOK, pesanan);
    for (const [ni, n] of Object.entries(harapan)) expect(t.get(ni), ni).toBe(n);
  });

  it("counts nothing as in stock before the stock reply arrives", () => {
    const t = hitungTersedia(SEMUA_PRODUK, undefined, []);
    expect([t.get("roti"), t.get("kopi"), t.get("es")]).toEqual([0, null, null]);
  });

  it("keeps available products first, each part in the reply's order, and adding never reorders", () => {
    const awal = hitungTersedia(SEMUA_PRODUK, STOK, []);
    expect(urutkanProduk(SEMUA_PRODUK, awal).map((p) => p.ni)).toEqual(["roti", "kopi", "teh", "es", "latte", "kosong"]);
  });
});

describe("adding to the order", () => {
  it("two clicks on a product with a minimum of 3 give one line of 4", () => {
    const p = produk("keripik", { "pembelian-minimum": 3 });
    const sekali = tambahKePesanan([], p, []);
    expect(tambahKePesanan(sekali, p, [])).toEqual([expect.objectContaining({ ni: "keripik", jumlah: 4 })]);
  });

  it.each<[string, VarianDipilih[][], { varian: string[]; jumlah: number }[]]>([
    ["the same choice grows the line", [[S], [S]], [{ varian: ["u-s"], jumlah: 2 }]],
    ["another choice starts a line", [[S], [L]], [{ varian: ["u-s"], jumlah: 1 }, { varian: ["u-l"], jumlah: 1 }]],
    ["a choice that holds the line's options grows it", [[S], [S, { ni: "panas", nama: "Panas", harga: 0 }]], [{ varian: ["u-s"], jumlah: 2 }]],
  ])("%s", (_n, pilihan, harapan) => {
    let b: BarisPesanan[] = [];
    for (const p of pilihan) b = tambahKePesanan(b, KOPI, p);
    expect(b.map((x) => ({ varian: x.varian.map((v) => v.ni), jumlah: x.jumlah }))).toEqual(harapan);
  });

  it("starts a product whose minimum is 0 at 1, so it can be sold at all", () => {
    expect(tambahKePesanan([], produk("x", { "pembelian-minimum": 0 }), [])[0]?.jumlah).toBe(1);
  });

  it("copies the choice, so a later change of the picker does not touch the line", () => {
    const pilihan = [{ ...S }];
    const b = tambahKePesanan([], KOPI, pilihan);
    pilihan[0]!.nama = "diubah";
    expect(b[0]!.varian[0]!.nama).toBe("S");
  });

  it("chooses the first option of each group the product uses, with its extra price", () => {
    const p = produk("kopi2", { "relasi-varian": [{ ni: "suhu", harga: 0 }, { ni: "ukuran", harga: 0 }, { ni: "u-s", harga: 1000 }] });
    expect(pilihanAwal(p, [UKURAN, SUHU])).toEqual([
      { ni: "u-s", nama: "S", harga: 1000 },
      { ni: "panas", nama: "Panas", harga: 0 },
    ]);
    expect(pilihanAwal(ROTI, [UKURAN, SUHU])).toEqual([]);
  });

  it("counts a card's options without its groups", () => {
    expect(jumlahOpsiVarian(KOPI, [UKURAN, SUHU])).toBe(2);
    expect(jumlahOpsiVarian(ROTI, [UKURAN, SUHU])).toBe(0);
  });
});

describe("category filter", () => {
  const MINUMAN: GrupSub = { ni: "minuman", nama: "Minuman", sub: [{ ni: "jus", nama: "Jus" }, { ni: "kopi-k", nama: "Kopi" }] };
  const SEMBAKO: GrupSub = { ni: "sembako", nama: "Sembako", sub: [{ ni: "beras", nama: "Beras" }] };
  const daftar = [
    produk("a", { "relasi-kategori-produk": [{ ni: "minuman" }, { ni: "kopi-k" }] }),
    produk("b", { "relasi-kategori-produk": [{ ni: "sembako" }] }),
    produk("c"),
  ];
  const terpakai = kategoriTerpakai(daftar);

  it("selects a group's first used sub-category, or the group itself when none is used", () => {
    expect(pilihGrup({ grup: SEMUA, sub: null }, MINUMAN, terpakai)).toEqual({ grup: "minuman", sub: "kopi-k" });
    expect(pilihGrup({ grup: SEMUA, sub: null }, SEMBAKO, terpakai)).toEqual({ grup: "sembako", sub: null });
  });

  it("does nothing on the selected group, and Semua clears both", () => {
    const kini = { grup: "minuman", sub: "jus" };
    expect(pilihGrup(kini, MINUMAN, terpakai)).toBe(kini);
    expect(pilihGrup(kini, SEMUA, terpakai)).toEqual({ grup: SEMUA, sub: null });
  });

  it.each<[string, { grup: string; sub: string | null }, string[]]>([
    ["Semua shows everything", { grup: SEMUA, sub: null }, ["a", "b", "c"]],
    ["a sub-category", { grup: "minuman", sub: "kopi-k" }, ["a"]],
    ["a group without a used sub-category filters by the group", { grup: "sembako", sub: null }, ["b"]],
  ])("%s", (_n, pilihan, harapan) => {
    expect(daftar.filter((p) => tersaring(p, pilihan)).map((p) => p.ni)).toEqual(harapan);
  });
});
