// ESC/POS receipt for 58 mm printers (32 columns), as a list of byte values.

import { rupiahTeks } from "./uang";

const LEBAR = 32;
const ESC = 0x1b, GS = 0x1d, LF = 0x0a;

export interface DataStruk {
  tempat: { nama: string; alamat: string | null; telepon: string | null };
  nomor: number;
  waktu: string;
  namaPemesan: string | null;
  baris: { nama: string; varian: string[]; jumlah: string; hargaSatuanSen: number; hargaSen: number }[];
  subtotalSen: number;
  diskonSen: number;
  labelDiskon: string;
  totalSen: number;
  diterimaSen: number;
  kembalianSen: number;
}

/** Printers speak a single-byte code page: keep plain ASCII, drop accents, mark the rest. */
function ascii(teks: string): string {
  return teks.normalize("NFKD").replace(/[\u0300-\u036f]/g, "").replace(/[^\x20-\x7e]/g, "?");
}

function bungkus(teks: string): string[] {
  const hasil: string[] = [];
  let baris = "";
  for (const kata of ascii(teks).split(/\s+/).filter(Boolean)) {
    let k = kata;
    while (k.length > LEBAR) {
      if (baris) { hasil.push(baris); baris = ""; }
      hasil.push(k.slice(0, LEBAR));
      k = k.slice(LEBAR);
    }
    if (!k) continue;
    if (!baris) baris = k;
    else if (baris.length + 1 + k.length <= LEBAR) baris += " " + k;
    else { hasil.push(baris); baris = k; }
  }
  if (baris) hasil.push(baris);
  return hasil;
}

function kiriKanan(kiri: string, kanan: string): string[] {
  const a = ascii(kiri), b = ascii(kanan);
  if (a.length + 1 + b.length <= LEBAR) return [a + " ".repeat(LEBAR - a.length - b.length) + b];
  return [...bungkus(a), b.padStart(LEBAR)];
}

export function buatStruk(d: DataStruk): number[] {
  const bita: number[] = [];
  const perintah = (...b: number[]) => bita.push(...b);
  const tulis = (baris: string[]) => {
    for (const b of baris) {
      for (const c of b) bita.push(c.charCodeAt(0));
      bita.push(LF);
    }
  };
  const garis = () => tulis(["-".repeat(LEBAR)]);

  perintah(ESC, 0x40); // initialise
  perintah(ESC, 0x74, 0x00); // code page PC437
  perintah(ESC, 0x61, 0x01); // centre
  perintah(ESC, 0x45, 0x01, GS, 0x21, 0x01); // bold, double height
  tulis(bungkus(d.tempat.nama));
  perintah(GS, 0x21, 0x00, ESC, 0x45, 0x00);
  if (d.tempat.alamat) tulis(bungkus(d.tempat.alamat));
  if (d.tempat.telepon) tulis(bungkus(d.tempat.telepon));
  perintah(ESC, 0x61, 0x00); // left
  garis();
  tulis(kiriKanan("No.", `#${String(d.nomor).padStart(5, "0")}`));
  tulis(kiriKanan("Tanggal", d.waktu));
  if (d.namaPemesan) tulis(kiriKanan("Pemesan", d.namaPemesan));
  garis();
  for (const b of d.baris) {
    tulis(bungkus(b.nama));
    for (const v of b.varian) tulis(bungkus(`  + ${v}`));
    tulis(kiriKanan(`  ${b.jumlah} x ${rupiahTeks(b.hargaSatuanSen)}`, rupiahTeks(b.hargaSen)));
  }
  garis();
  tulis(kiriKanan("Subtotal", rupiahTeks(d.subtotalSen)));
  if (d.diskonSen > 0) tulis(kiriKanan(d.labelDiskon, `-${rupiahTeks(d.diskonSen)}`));
  perintah(ESC, 0x45, 0x01);
  tulis(kiriKanan("TOTAL", rupiahTeks(d.totalSen)));
  perintah(ESC, 0x45, 0x00);
  tulis(kiriKanan("Tunai", rupiahTeks(d.diterimaSen)));
  tulis(kiriKanan("Kembalian", rupiahTeks(d.kembalianSen)));
  garis();
  perintah(ESC, 0x61, 0x01);
  tulis(["Terima kasih"]);
  perintah(ESC, 0x61, 0x00);
  perintah(ESC, 0x64, 0x04); // feed 4 lines
  perintah(GS, 0x56, 0x01); // partial cut
  return bita;
}
