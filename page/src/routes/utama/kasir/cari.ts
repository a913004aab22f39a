// Finding products on the showcase: by name, ignoring case and accents as Indonesian collation
// does at base strength, and by the codes the showcase reply may carry.
import type { ProdukEtalase } from "@tendara/contract";

const TANDA_AKSEN = /\p{M}/gu;

/** The text in the form that is compared: no accents, lower case as Indonesian writes it, single spaces. */
export function normalkan(teks: string): string {
  return teks.normalize("NFD").replace(TANDA_AKSEN, "").toLocaleLowerCase("id").replace(/\s+/g, " ").trim();
}

/** The codes a product may carry; an absent or empty one is left out. */
export function kodeProduk(p: ProdukEtalase): string[] {
  return [p["kode-batang"], p["kode-cepat-tanggap"], p.sku].flatMap((k) => (typeof k === "string" && k.trim() !== "" ? [k.trim()] : []));
}

/**
 * A search over one product list: each product's searchable text is prepared once, so a
 * keystroke costs one substring test per product.
 */
export function buatPencari(produk: readonly ProdukEtalase[]): (kueri: string) => (p: ProdukEtalase) => boolean {
  const teks = new Map<string, string>();
  for (const p of produk) teks.set(p.ni, [p.nama, ...kodeProduk(p)].map(normalkan).join("\n"));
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

/**
 * Filters one product list, kept in its order, by a search query. Each product's text is prepared
 * once; a query seen lately answers from memory, and one that only narrows an earlier one (typing
 * on) scans that one's result instead of the whole list.
 */
export function buatSaringan(produk: readonly ProdukEtalase[]): (kueri: string) => readonly ProdukEtalase[] {
  const teks = produk.map((p) => [p.nama, ...kodeProduk(p)].map(normalkan).join("\n"));
  const semua = { kata: [] as string[], indeks: produk.map((_, i) => i), hasil: produk };
  const simpanan = new Map<string, typeof semua>([["", semua]]);
  return (kueri) => {
    const kata = normalkan(kueri).split(" ").filter(Boolean);
    const kunci = kata.join(" ");
    if (kunci === "") return produk;
    const ada = simpanan.get(kunci);
    if (ada) return ada.hasil;
    // Every word of an earlier query lies inside a word of this one: its matches hold all of ours.
    let asal = semua;
    for (const s of simpanan.values()) {
      if (s.indeks.length < asal.indeks.length && s.kata.every((k) => kata.some((b) => b.includes(k)))) asal = s;
    }
    const indeks: number[] = [];
    for (const i of asal.indeks) {
      const t = teks[i]!;
      if (kata.every((k) => t.includes(k))) indeks.push(i);
    }
    if (simpanan.size >= SIMPANAN_MAKS) simpanan.delete(simpanan.keys().next().value!);
    const baru = { kata, indeks, hasil: indeks.map((i) => produk[i]!) };
    simpanan.set(kunci, baru);
    return baru.hasil;
  };
}

/**
 * The product a scanned code names: the first whose barcode, QR code or SKU equals it exactly
 * (both sides trimmed), barcodes first, then QR codes, then SKUs.
 */
export function buatCariKode(produk: readonly ProdukEtalase[]): (kode: string) => ProdukEtalase | undefined {
  const per: Map<string, ProdukEtalase>[] = [new Map(), new Map(), new Map()];
  for (const p of produk) {
    [p["kode-batang"], p["kode-cepat-tanggap"], p.sku].forEach((k, i) => {
      const kunci = typeof k === "string" ? k.trim() : "";
      if (kunci !== "" && !per[i]!.has(kunci)) per[i]!.set(kunci, p);
    });
  }
  return (kode) => {
    const k = kode.trim();
    if (k === "") return undefined;
    for (const m of per) {
      const p = m.get(k);
      if (p) return p;
    }
    return undefined;
  };
}
