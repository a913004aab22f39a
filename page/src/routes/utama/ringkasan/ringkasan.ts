// The summary view's rules: today against yesterday, the report's date range, the history rows.
// Money in these replies is in hundredths of a rupiah.
import type { EntriRiwayat, HariIniKemarin } from "@tendara/contract";
import { formatRupiah, formatRupiahPendek } from "../../../dasar/format-rupiah";
import { ringkasSatuan } from "../../../dasar/satuan";

export interface Perbandingan {
  /** Today as a percentage of yesterday: "150.00%". */
  persen: string;
  /** "+Rp500" or "-Rp500". */
  selisih: string;
  naik: boolean;
}

/** Only when both days sold something; otherwise there is nothing to compare. */
export function bandingkan(n: HariIniKemarin): Perbandingan | null {
  const { "hari-ini": kini, kemarin } = n;
  if (!(kini > 0 && kemarin > 0)) return null;
  const naik = kini >= kemarin;
  return {
    persen: `${((kini / kemarin) * 100).toFixed(2)}%`,
    selisih: (naik ? "+" : "-") + formatRupiahPendek(Math.abs(kini - kemarin) / 100),
    naik,
  };
}

export const rupiahSen = (sen: number): string => formatRupiah(sen / 100);

/** Today's UTC calendar date, "2024-01-31". */
export function tanggalUtc(waktu: Date): string {
  return waktu.toISOString().slice(0, 10);
}

const TANGGAL = /^(\d{4})-(\d{2})-(\d{2})$/;

/**
 * One calendar month after `dari`: the same day in the next month, a day that month lacks running
 * over into the month after ("2024-01-31" → "2024-03-02"); December goes to January.
 */
export function batasSampai(dari: string): string | null {
  const m = TANGGAL.exec(dari);
  if (!m) return null;
  const t = new Date(0);
  // Month 12 and day 31 in a 30-day month roll over, which is the rule.
  t.setUTCFullYear(Number(m[1]), Number(m[2]), Number(m[3]));
  return Number.isNaN(t.getTime()) ? null : tanggalUtc(t);
}

/**
 * After `dari` changes: `sampai` held to `dari` … one month after it, so a `dari` moved past it
 * raises it and one moved more than a month before it pulls it back; an empty `sampai` stays empty.
 */
export function batasiSampai(dari: string, sampai: string): string {
  const batas = batasSampai(dari);
  if (batas === null || sampai === "") return sampai;
  if (sampai < dari) return dari;
  return sampai > batas ? batas : sampai;
}

/**
 * A `sampai` picked in its field, held to the same range. The desktop's date picker ignores the
 * field's min and max, so the range is kept here; an emptied field stays empty.
 */
export const jepitSampai = batasiSampai;

export const namaBerkasLaporan = (hariIni: string): string => `laporan-${hariIni}.zip`;

/** "12 Kilogram" → "12 kg". */
export const teksTerjual = (teks: string): string => ringkasSatuan(teks).toLowerCase();

export interface BarisKartuRiwayat {
  jumlah: string;
  nama: string;
  varian: string;
  harga: string;
}

export function barisRiwayat(e: EntriRiwayat): BarisKartuRiwayat[] {
  return e.produk.map((p) => ({
    jumlah: ringkasSatuan(p.jumlah),
    nama: p.nama,
    varian: p.varian.map((v) => v.nama).join(" • "),
    harga: rupiahSen(p.harga),
  }));
}

/** The rows under the lines: discount and subtotal only when a discount was given. */
export function penutupRiwayat(e: EntriRiwayat): { label: string; nilai: string; merah?: boolean; tebal?: boolean }[] {
  const baris: { label: string; nilai: string; merah?: boolean; tebal?: boolean }[] = [];
  if (e.diskon > 0) {
    baris.push({ label: "Diskon", nilai: "-" + rupiahSen(e.diskon), merah: true });
    baris.push({ label: "Subtotal", nilai: rupiahSen(e.subtotal) });
  }
  baris.push({ label: "Total Akhir", nilai: rupiahSen(e.total), tebal: true });
  return baris;
}

const kosong = (t: string | null | undefined) => !t || t.trim() === "";

/** Name " • " time, or the time alone. */
export function keteranganRiwayat(e: EntriRiwayat): string {
  return kosong(e["nama-pemesan"]) ? e.waktu : `${e["nama-pemesan"]} • ${e.waktu}`;
}

export const adaTipePesanan = (e: EntriRiwayat): boolean => !kosong(e["tipe-pesanan"]);
