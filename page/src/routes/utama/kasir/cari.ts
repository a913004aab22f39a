// Finding products on the showcase: by name, ignoring case and accents as Indonesian collation
// does at base strength, and by the codes the showcase reply may carry.
import type { ProdukEtalase } from "@tendara/contract";

const TANDA_AKSEN = /\p{M}/gu;
/** Printable ASCII: nothing to decompose, and Indonesian lower case is the plain one. */
const ASCII_POLOS = /^[\x20-\x7e]*$/;

/** The text in the form that is compared: no accents, lower case as Indonesian writes it, single spaces. */
export function normalkan(teks: string): string {
  // Most names and every code take this path: a catalogue of 50 000 is prepared several times faster.
  if (ASCII_POLOS.test(teks)) return teks.toLowerCase().replace(/ {2,}/g, " ").trim();
  return teks.normalize("NFD").replace(TANDA_AKSEN, "").toLocaleLowerCase("id").replace(/\s+/g, " ").trim();
}

/** The codes a product may carry; an absent or empty one is left out. */
export function kodeProduk(p: ProdukEtalase): string[] {
  const kode: string[] = [];
  for (const k of [p["kode-batang"], p["kode-cepat-tanggap"], p.sku]) {
    const t = typeof k === "string" ? k.trim() : "";
    if (t !== "") kode.push(t);
  }
  return kode;
}

/** One product's searchable text: its name and codes, normalised, a line each. */
function teksCari(p: ProdukEtalase): string {
  let t = normalkan(p.nama);
  for (const k of kodeProduk(p)) t += "\n" + normalkan(k);
  return t;
}

/**
 * A search over one product list: each product's searchable text is prepared once, so a
 * keystroke costs one substring test per product.
 */
export function buatPencari(produk: readonly ProdukEtalase[]): (kueri: string) => (p: ProdukEtalase) => boolean {
  const teks = new Map<string, string>();
  for (const p of produk) teks.set(p.ni, teksCari(p));
  return (kueri) => {
    // Every word must appear, in any order: "aren kopi" finds "Kopi Susu Aren".
    const kata = normalkan(kueri).split(" ").filter(Boolean);
    if (kata.length === 0) return () => true;
    return (p) => {
      const t = teks.get(p.ni) ?? normalkan(p.nama);
      return kata.every((k) => t.includes(k));
    };
  };
}

/** Queries whose results a search keeps: enough for a word typed and erased again. */
const SIMPANAN_MAKS = 64;

/** A search over one product list; `siapkan` prepares the products' texts ahead of the first query. */
export interface Saringan {
  (kueri: string): readonly ProdukEtalase[];
  siapkan(): void;
}

/**
 * Filters one product list, kept in its order, by a search query. Each product's text is prepared
 * once, at the first query or `siapkan`, not when the list arrives; a query seen lately answers
 * from memory, and one that only narrows an earlier one (typing on) scans that one's result
 * instead of the whole list.
 */
export function buatSaringan(produk: readonly ProdukEtalase[]): Saringan {
  let teksSiap: string[] | undefined;
  const siapkan = () => {
    teksSiap ??= produk.map(teksCari);
  };
  // Each kept query: its words, the indices of its matches and the matches.
  const simpanan = new Map<string, { kata: string[]; indeks: number[]; hasil: readonly ProdukEtalase[] }>();
  const saring = (kueri: string) => {
    const kata = normalkan(kueri).split(" ").filter(Boolean);
    const kunci = kata.join(" ");
    if (kunci === "") return produk;
    const ada = simpanan.get(kunci);
    if (ada) return ada.hasil;
    // Every word of an earlier query lies inside a word of this one: its matches hold all of ours.
    let asal: number[] | null = null;
    for (const s of simpanan.values()) {
      if (s.indeks.length < (asal?.length ?? produk.length) && s.kata.every((k) => kata.some((b) => b.includes(k)))) asal = s.indeks;
    }
    siapkan();
    const teks = teksSiap!;
    const indeks: number[] = [];
    const cocok = (i: number) => {
      const t = teks[i]!;
      if (kata.every((k) => t.includes(k))) indeks.push(i);
    };
    if (asal) for (const i of asal) cocok(i);
    else for (let i = 0; i < produk.length; i++) cocok(i);
    if (simpanan.size >= SIMPANAN_MAKS) simpanan.delete(simpanan.keys().next().value!);
    const baru = { kata, indeks, hasil: indeks.map((i) => produk[i]!) };
    simpanan.set(kunci, baru);
    return baru.hasil;
  };
  return Object.assign(saring, { siapkan });
}

/**
 * The product a scanned code names: the first whose barcode, QR code or SKU equals it exactly
 * (both sides trimmed), barcodes first, then QR codes, then SKUs.
 */
export function buatCariKode(produk: readonly ProdukEtalase[]): (kode: string) => ProdukEtalase | undefined {
  // Built at the first scan: a catalogue's arrival does not wait for tables a till may never use.
  let perSiap: Map<string, ProdukEtalase>[] | undefined;
  const bangun = () => {
    const per: Map<string, ProdukEtalase>[] = [new Map(), new Map(), new Map()];
    for (const p of produk) {
      const kode = [p["kode-batang"], p["kode-cepat-tanggap"], p.sku];
      for (let i = 0; i < 3; i++) {
        const k = kode[i];
        const kunci = typeof k === "string" ? k.trim() : "";
        if (kunci !== "" && !per[i]!.has(kunci)) per[i]!.set(kunci, p);
      }
    }
    return per;
  };
  return (kode) => {
    const k = kode.trim();
    if (k === "") return undefined;
    perSiap ??= bangun();
    for (const m of perSiap) {
      const p = m.get(k);
      if (p) return p;
    }
    return undefined;
  };
}
