// The order panel as data: the order form, line amounts, totals and the day's number.
import type { TransaksiProduk } from "@tendara/contract";
import type { BarisPesanan } from "./etalase";

/** The order form: the sale without its lines, which are added at upload. */
export type FormPesanan = Omit<TransaksiProduk, "ni-tempat-usaha" | "ni-sesi" | "detail-transaksi">;

export function formAwal(): FormPesanan {
  return {
    "tipe-pesanan": null,
    "nama-pemesan": "",
    "metode-pembayaran": { tipe: "", bank: "" },
    "pertukaran-tunai": { diterima: 0, kembalian: 0 },
    "ni-kupon": "",
    diskon: { harga: 0, satuan: "Persen", jumlah: 0 },
    layanan: { harga: 0, satuan: "Persen", jumlah: 0 },
    "ni-pajak": [],
  };
}

/** (price + the chosen options' extras) × quantity; not rounded. */
export function jumlahBaris(b: BarisPesanan): number {
  return (b.harga + b.varian.reduce((s, v) => s + v.harga, 0)) * b.jumlah;
}

export function subtotal(baris: readonly BarisPesanan[]): number {
  return baris.reduce((s, b) => s + jumlahBaris(b), 0);
}

/** A fixed amount for "Rupiah"; for any other unit a percentage of the subtotal. */
export function nilaiDiskon(sub: number, diskon: FormPesanan["diskon"]): number {
  return diskon.satuan === "Rupiah" ? diskon.harga : (sub * diskon.harga) / 100;
}

export interface Jumlah {
  subtotal: number;
  diskon: number;
  total: number;
}

export function hitungJumlah(baris: readonly BarisPesanan[], diskon: FormPesanan["diskon"]): Jumlah {
  const sub = subtotal(baris);
  const d = nilaiDiskon(sub, diskon);
  return { subtotal: sub, diskon: d, total: sub - d };
}

/** "Bayar" is offered for an order with lines whose total is not negative. */
export function bolehBayar(baris: readonly BarisPesanan[], total: number): boolean {
  return baris.length > 0 && total >= 0;
}

/** "#00012"; a longer number in full. */
export function teksNomorHarian(n: number): string {
  return "#" + String(n).padStart(5, "0");
}

/** The discount field's text as a whole number: digits only, 0 when there are none. */
export function bacaDiskon(teks: string): number {
  const angka = teks.replace(/[^0-9]/g, "");
  const n = Number.parseInt(angka, 10);
  return Number.isFinite(n) ? n : 0;
}

/** What the discount field shows: the number, or nothing while it is 0 or less. */
export function teksDiskon(harga: number): string {
  return harga > 0 ? String(harga) : "";
}

/** Minus: at or below the minimum purchase the line goes, otherwise it drops by one. */
export function kurangiBaris(baris: readonly BarisPesanan[], i: number): BarisPesanan[] {
  const b = baris[i];
  if (!b) return [...baris];
  const jumlah = b.jumlah <= b["pembelian-minimum"] ? 0 : b.jumlah - 1;
  return aturJumlah(baris, i, jumlah);
}

/** Sets a line's quantity; a line at 0 or less is removed. */
export function aturJumlah(baris: readonly BarisPesanan[], i: number, jumlah: number): BarisPesanan[] {
  if (jumlah <= 0) return baris.filter((_, k) => k !== i);
  return baris.map((b, k) => (k === i ? { ...b, jumlah } : b));
}
