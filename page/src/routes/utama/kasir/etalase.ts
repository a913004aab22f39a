// The showcase as data: stock figures, the category filter, the grid order and how a product
// becomes an order line.
import type { GrupSub, PilihanSatuan, ProdukEtalase, StokEtalase } from "@tendara/contract";

/** A chosen variant option of a line. */
export interface VarianDipilih {
  ni: string;
  nama: string;
  /** The option's extra price for this product. */
  harga: number;
}

/** One distinct product-and-variant choice of the order. */
export interface BarisPesanan {
  ni: string;
  nama: string;
  harga: number;
  satuan: PilihanSatuan;
  "pembelian-minimum": number;
  jumlah: number;
  varian: VarianDipilih[];
}

/** What a line takes from the stock: an order's line, or one of a sale kept offline. */
export type BarisStok = Pick<BarisPesanan, "ni" | "jumlah"> & { varian: readonly Pick<VarianDipilih, "ni">[] };

/** Available count of a product; `null` when nothing in the stock reply limits it. */
export type Tersedia = number | null;

export const SEMUA = "Semua";

function tabel(entri: readonly { ni: string; stok: number }[] | undefined): Map<string, number> {
  const m = new Map<string, number>();
  for (const e of entri ?? []) m.set(e.ni, e.stok);
  return m;
}

/** How much of one raw material one unit of a line uses: the recipe plus the chosen options' extras. */
function pakaiBahan(p: ProdukEtalase, baris: BarisStok, niBahan: string): number {
  let jumlah = 0;
  for (const r of p["relasi-bahan-baku"]) if (r.ni === niBahan) jumlah += r.jumlah;
  for (const r of p["relasi-varian-bahan-baku"]) {
    if (r["ni-bahan-baku"] === niBahan && baris.varian.some((v) => v.ni === r["ni-varian"])) jumlah += r.jumlah;
  }
  return jumlah;
}

/** Available counts by product identifier; `undefined` for a product the showcase does not hold. */
export interface TabelTersedia {
  get(ni: string): Tersedia | undefined;
}

/**
 * The available count of every product: downloaded stock minus what the order already holds.
 * A product made from raw materials is limited by the scarcest of those with a stock entry (its
 * own stock ignored); one without raw materials by its own stock (0 without an entry).
 *
 * Built once per showcase and stock reply. An order then costs only its own lines: a product's
 * count is worked out when it is asked for (a drawn card, a plus button), so a click costs the
 * same for 10 products as for 10 000.
 */
export function buatHitungTersedia(produk: readonly ProdukEtalase[], stok: StokEtalase | undefined): (baris: readonly BarisStok[]) => TabelTersedia {
  const stokProduk = tabel(stok?.produk);
  const stokBahan = tabel(stok?.["bahan-baku"]);
  // Only an order asks for products by identifier: built at its first line, not on arrival.
  let perNiSiap: Map<string, ProdukEtalase> | undefined;
  const perNi = () => {
    if (!perNiSiap) {
      perNiSiap = new Map();
      for (const p of produk) perNiSiap.set(p.ni, p);
    }
    return perNiSiap;
  };

  const hitungSatu = (p: ProdukEtalase, sisaProduk: (ni: string) => number | undefined, sisaBahan: (ni: string) => number | undefined): Tersedia => {
    if (p["relasi-bahan-baku"].length === 0) return sisaProduk(p.ni) ?? 0;
    let terkecil: number | null = null;
    for (const r of p["relasi-bahan-baku"]) {
      const sisa = sisaBahan(r.ni);
      // No stock entry, or an amount that uses nothing: this raw material limits nothing.
      if (sisa === undefined || !(r.jumlah > 0)) continue;
      terkecil = Math.min(terkecil ?? Infinity, sisa / r.jumlah);
    }
    return terkecil === null ? null : Math.floor(terkecil);
  };

  const awal = new Map<string, Tersedia>();
  const produkAwal = (ni: string) => stokProduk.get(ni);
  const bahanAwal = (ni: string) => stokBahan.get(ni);
  for (const p of produk) awal.set(p.ni, hitungSatu(p, produkAwal, bahanAwal));

  return (baris) => {
    if (baris.length === 0) return awal;
    // What the order holds, per product stock entry and per raw material.
    const sisaProduk = new Map<string, number>();
    const sisaBahan = new Map<string, number>();
    for (const b of baris) {
      const stokSendiri = stokProduk.get(b.ni);
      if (stokSendiri !== undefined) sisaProduk.set(b.ni, (sisaProduk.get(b.ni) ?? stokSendiri) - b.jumlah);
      const p = perNi().get(b.ni);
      if (!p) continue;
      const bahan = new Set([...p["relasi-bahan-baku"].map((r) => r.ni), ...p["relasi-varian-bahan-baku"].map((r) => r["ni-bahan-baku"])]);
      for (const ni of bahan) {
        const stokBahanIni = stokBahan.get(ni);
        if (stokBahanIni !== undefined) sisaBahan.set(ni, (sisaBahan.get(ni) ?? stokBahanIni) - b.jumlah * pakaiBahan(p, b, ni));
      }
    }
    const produkKini = (ni: string) => sisaProduk.get(ni) ?? stokProduk.get(ni);
    const bahanKini = (ni: string) => sisaBahan.get(ni) ?? stokBahan.get(ni);
    const sudah = new Map<string, Tersedia>();
    return {
      get: (ni) => {
        if (sudah.has(ni)) return sudah.get(ni);
        const p = perNi().get(ni);
        if (!p) return undefined;
        const t = hitungSatu(p, produkKini, bahanKini);
        sudah.set(ni, t);
        return t;
      },
    };
  };
}

export function hitungTersedia(produk: readonly ProdukEtalase[], stok: StokEtalase | undefined, baris: readonly BarisStok[]): TabelTersedia {
  return buatHitungTersedia(produk, stok)(baris);
}

/** A card's and a plus button's question: is there at least one more to sell? */
export function masihAda(t: Tersedia | undefined): boolean {
  return t === null || (t !== undefined && t > 0);
}

/** Available products first, each part in the reply's order; `tersediaAwal` ignores the order so adding never reorders. */
export function urutkanProduk(produk: readonly ProdukEtalase[], tersediaAwal: TabelTersedia): ProdukEtalase[] {
  const ada: ProdukEtalase[] = [];
  const habis: ProdukEtalase[] = [];
  for (const p of produk) (masihAda(tersediaAwal.get(p.ni)) ? ada : habis).push(p);
  for (const p of habis) ada.push(p);
  return ada;
}

/** Every category identifier some product belongs to. */
export function kategoriTerpakai(produk: readonly ProdukEtalase[]): Set<string> {
  const ni = new Set<string>();
  for (const p of produk) for (const k of p["relasi-kategori-produk"]) ni.add(k.ni);
  return ni;
}

export interface PilihanKategori {
  /** A group's `ni`, or SEMUA. */
  grup: string;
  sub: string | null;
}

/** The used sub-categories of a group, in the group's order. */
export function subTerpakai(grup: GrupSub | undefined, terpakai: Set<string>): GrupSub["sub"] {
  return (grup?.sub ?? []).filter((s) => terpakai.has(s.ni));
}

/** Selecting a group also selects its first used sub-category; the selected group again changes nothing. */
export function pilihGrup(kini: PilihanKategori, grup: GrupSub | typeof SEMUA, terpakai: Set<string>): PilihanKategori {
  if (grup === SEMUA) return kini.grup === SEMUA ? kini : { grup: SEMUA, sub: null };
  if (kini.grup === grup.ni) return kini;
  return { grup: grup.ni, sub: subTerpakai(grup, terpakai)[0]?.ni ?? null };
}

export function tersaring(p: ProdukEtalase, pilihan: PilihanKategori): boolean {
  if (pilihan.grup === SEMUA) return true;
  const cari = pilihan.sub ?? pilihan.grup;
  return p["relasi-kategori-produk"].some((k) => k.ni === cari);
}

/** The variant groups a product uses, in the showcase's order. */
export function grupVarian(p: ProdukEtalase, varian: readonly GrupSub[]): GrupSub[] {
  const dipakai = new Set(p["relasi-varian"].map((r) => r.ni));
  return varian.filter((g) => dipakai.has(g.ni));
}

/** The number on a card's badge: the product's variant entries that are options, not groups. */
export function jumlahOpsiVarian(p: ProdukEtalase, varian: readonly GrupSub[]): number {
  return p["relasi-varian"].length - grupVarian(p, varian).length;
}

/**
 * Whether a card click opens the variant picker: exactly when the card's badge counts options,
 * so what the card promises is what the click does.
 */
export function bukaPemilihVarian(p: ProdukEtalase, varian: readonly GrupSub[]): boolean {
  return jumlahOpsiVarian(p, varian) > 0;
}

/** An option's extra price for this product (0 when the product names none). */
export function hargaTambahan(p: ProdukEtalase, niOpsi: string): number {
  return p["relasi-varian"].find((r) => r.ni === niOpsi)?.harga ?? 0;
}

/** The first option of every group the product uses: the picker's starting choice and a card click's choice. */
export function pilihanAwal(p: ProdukEtalase, varian: readonly GrupSub[]): VarianDipilih[] {
  return grupVarian(p, varian).flatMap((g) => {
    const o = g.sub[0];
    return o ? [{ ni: o.ni, nama: o.nama, harga: hargaTambahan(p, o.ni) }] : [];
  });
}

/**
 * Adds one product with a choice of options: a line of the same product whose every option is
 * among the choice grows by one; otherwise a new line starts at the minimum purchase.
 */
export function tambahKePesanan(baris: readonly BarisPesanan[], p: ProdukEtalase, pilihan: readonly VarianDipilih[]): BarisPesanan[] {
  const i = baris.findIndex((b) => b.ni === p.ni && b.varian.every((v) => pilihan.some((x) => x.ni === v.ni)));
  if (i >= 0) return baris.map((b, k) => (k === i ? { ...b, jumlah: b.jumlah + 1 } : b));
  // A minimum of 0 or less would make a line that is removed as soon as it is added.
  const jumlah = Math.max(1, p["pembelian-minimum"]);
  return [...baris, { ni: p.ni, nama: p.nama, harga: p.harga, satuan: p.satuan, "pembelian-minimum": p["pembelian-minimum"], jumlah, varian: pilihan.map((v) => ({ ...v })) }];
}
