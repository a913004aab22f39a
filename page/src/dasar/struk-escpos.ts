// Receipts the till composes itself, as ESC/POS bytes for a 58 mm printer: the receipt of a sale
// the backend has not recorded yet, and the printer test page.
//
// Text goes out as plain ASCII: code page numbers differ between printer makers, while every
// ESC/POS printer prints ASCII alike. Accented letters lose their marks ("é" → "e"), dashes
// become "-", and anything else outside printable ASCII becomes "?". Control characters in
// names never reach the printer as commands.
import { formatRupiahPendek } from "./format-rupiah";

/** Characters per line in the printer's normal font on 58 mm paper. */
export const LEBAR_STRUK = 32;

const ESC = 0x1b;
const GS = 0x1d;
const LF = 0x0a;

/** ESC @: the printer back to its defaults (font, alignment, emphasis). */
export const KODE_MULAI = [ESC, 0x40] as const;
/** ESC a n: 0 left, 1 centre, 2 right. */
export const KODE_RATA = { kiri: [ESC, 0x61, 0], tengah: [ESC, 0x61, 1], kanan: [ESC, 0x61, 2] } as const;
/** ESC E n: emphasis on and off. */
export const KODE_TEBAL = { nyala: [ESC, 0x45, 1], mati: [ESC, 0x45, 0] } as const;
/** ESC d 4 then GS V 1: the last lines fed past the cutter, then a partial cut. */
export const KODE_POTONG = [ESC, 0x64, 4, GS, 0x56, 1] as const;

export interface BarisStrukOffline {
  nama: string;
  opsi: string[];
  jumlah: number;
  satuan?: string;
  /** Price of one unit, options included. */
  harga: number;
  subtotal: number;
}

export interface DataStrukOffline {
  namaToko: string;
  /** Milliseconds since the epoch; printed in the till's local time. */
  waktu: number;
  baris: BarisStrukOffline[];
  diskon: number;
  total: number;
  tunai: number;
  kembalian: number;
}

export const TEKS_BELUM_TERSINKRON = "Belum tersinkron — nomor menyusul";
export const TEKS_UJI_BERHASIL = "Tes printer berhasil";

const PENGGANTI: Record<string, string> = {
  "—": "-",
  "–": "-",
  "‘": "'",
  "’": "'",
  "“": '"',
  "”": '"',
  "…": "...",
  "×": "x",
};

/** The text as the printer's ASCII: see the note at the top. */
export function teksPrinter(teks: string): string {
  let hasil = "";
  for (const c of teks.normalize("NFKD")) {
    const kode = c.codePointAt(0)!;
    if (kode >= 0x20 && kode < 0x7f) hasil += c;
    else if (kode >= 0x300 && kode < 0x370) continue; // a combining mark: the letter stays bare
    else if (c in PENGGANTI) hasil += PENGGANTI[c];
    else if (kode < 0x20 || (kode >= 0x7f && kode < 0xa0) || /\s/u.test(c)) hasil += " ";
    else hasil += "?";
  }
  return hasil;
}

/** Word-wrapped lines of at most `lebar` characters; a word longer than a line is cut. */
export function bungkus(teks: string, lebar = LEBAR_STRUK): string[] {
  const baris: string[] = [];
  let kini = "";
  for (const kata of teks.split(" ").filter((k) => k !== "")) {
    let sisa = kata;
    if (kini !== "" && kini.length + 1 + sisa.length <= lebar) {
      kini += " " + sisa;
      continue;
    }
    if (kini !== "") baris.push(kini);
    while (sisa.length > lebar) {
      baris.push(sisa.slice(0, lebar));
      sisa = sisa.slice(lebar);
    }
    kini = sisa;
  }
  if (kini !== "" || baris.length === 0) baris.push(kini);
  return baris;
}

/** Left text and right text on one line; when both do not fit, the right one gets its own line. */
function kiriKanan(kiri: string, kanan: string, lebar = LEBAR_STRUK): string[] {
  if (kiri.length + 1 + kanan.length <= lebar) return [kiri + " ".repeat(lebar - kiri.length - kanan.length) + kanan];
  const kiriSaja = kiri.length <= lebar ? [kiri] : bungkus(kiri, lebar);
  return [...kiriSaja, ...bungkus(kanan, lebar).map((b) => b.padStart(lebar))];
}

const FORMAT_JUMLAH = new Intl.NumberFormat("id-ID", { maximumFractionDigits: 3 });

function dua(n: number): string {
  return String(n).padStart(2, "0");
}

/** "14/12/2026 15:30" in local time. */
export function teksWaktuStruk(waktu: number): string {
  const t = new Date(waktu);
  return `${dua(t.getDate())}/${dua(t.getMonth() + 1)}/${t.getFullYear()} ${dua(t.getHours())}:${dua(t.getMinutes())}`;
}

/** Builds the bytes: text lines (already ASCII) between control codes. */
class Penyusun {
  readonly data: number[] = [...KODE_MULAI];

  kode(k: readonly number[]): this {
    this.data.push(...k);
    return this;
  }

  /** Lines already within the width. */
  baris(...baris: string[]): this {
    for (const b of baris) {
      for (let i = 0; i < b.length; i++) this.data.push(b.charCodeAt(i));
      this.data.push(LF);
    }
    return this;
  }

  /** Any text: made printable, then wrapped. */
  teks(teks: string): this {
    return this.baris(...bungkus(teksPrinter(teks)));
  }

  garis(): this {
    return this.baris("-".repeat(LEBAR_STRUK));
  }

  judul(teks: string): this {
    return this.kode(KODE_RATA.tengah).kode(KODE_TEBAL.nyala).teks(teks).kode(KODE_TEBAL.mati);
  }

  potong(): number[] {
    this.kode(KODE_RATA.kiri).kode(KODE_POTONG);
    return this.data;
  }
}

const uang = (n: number) => teksPrinter(formatRupiahPendek(n));

/** The receipt of a sale kept for sending later: it has no number yet, and says so. */
export function susunStrukOffline(d: DataStrukOffline): number[] {
  const p = new Penyusun().judul(d.namaToko).teks(teksWaktuStruk(d.waktu)).kode(KODE_RATA.kiri).garis();
  for (const b of d.baris) {
    p.teks(b.nama);
    for (const baris of bungkus(teksPrinter(b.opsi.join(", ")), LEBAR_STRUK - 2)) if (baris !== "") p.baris("  " + baris);
    const jumlah = FORMAT_JUMLAH.format(b.jumlah) + (b.satuan ? " " + b.satuan : "");
    p.baris(...kiriKanan(teksPrinter(`  ${jumlah} x ${uang(b.harga)}`), uang(b.subtotal)));
  }
  p.garis();
  const subtotal = d.baris.reduce((s, b) => s + b.subtotal, 0);
  p.baris(...kiriKanan("Subtotal", uang(subtotal)));
  if (d.diskon !== 0) p.baris(...kiriKanan("Diskon", uang(-d.diskon)));
  p.kode(KODE_TEBAL.nyala).baris(...kiriKanan("TOTAL", uang(d.total))).kode(KODE_TEBAL.mati);
  p.baris(...kiriKanan("Tunai", uang(d.tunai)), ...kiriKanan("Kembalian", uang(d.kembalian)));
  p.garis().kode(KODE_RATA.tengah).teks(TEKS_BELUM_TERSINKRON);
  return p.potong();
}

/** A ruler of `lebar` columns, "1234567890" over and over: the last digit printed tells the width. */
export function penggaris(lebar: number): string {
  let hasil = "";
  for (let i = 1; i <= lebar; i++) hasil += String(i % 10);
  return hasil;
}

/** The printer test page: on 58 mm paper the 42-column ruler runs onto a second line. */
export function susunHalamanUji(namaToko: string, waktu: number): number[] {
  return new Penyusun()
    .judul(namaToko)
    .teks(teksWaktuStruk(waktu))
    .kode(KODE_RATA.kiri)
    .garis()
    .baris("32 kolom (58 mm):", penggaris(32), "42 kolom (80 mm):", penggaris(42))
    .garis()
    .judul(TEKS_UJI_BERHASIL)
    .potong();
}
