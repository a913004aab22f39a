// Amounts in the Indonesian Rupiah format: "Rp15.000,00", "-Rp1.500,00".

const FORMAT = new Intl.NumberFormat("id-ID", {
  style: "currency",
  currency: "IDR",
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
});

/**
 * Rounds to two decimals, half away from zero, on the number's shortest decimal form
 * ("1.005" → 1.01), which binary rounding gets wrong (1.005 is stored as 1.00499…).
 */
export function bulatkanSen(angka: number): number {
  if (!Number.isFinite(angka)) return angka;
  const teks = String(Math.abs(angka));
  if (teks.includes("e")) {
    // Exponent forms are either whole (≥ 1e21) or far below half a cent.
    return Math.abs(angka) >= 1 ? angka : 0;
  }
  const [utuh = "0", pecahan = ""] = teks.split(".");
  if (pecahan.length <= 2) return angka;
  let sen = BigInt(utuh + pecahan.slice(0, 2));
  if (pecahan.charCodeAt(2) >= "5".charCodeAt(0)) sen += 1n;
  const hasil = Number(sen) / 100;
  // No "-Rp0,00" for a negative amount that rounds to nothing.
  return hasil === 0 ? 0 : angka < 0 ? -hasil : hasil;
}

/** Full form: "Rp15.000,00". */
export function formatRupiah(angka: number): string {
  return FORMAT.format(bulatkanSen(angka)).replace(/\s/g, "");
}

/** Short form: the first ",00" dropped ("Rp15.000"; "Rp1.234.567,50" keeps its decimals). */
export function formatRupiahPendek(angka: number): string {
  return formatRupiah(angka).replace(",00", "");
}

/** Bare form: no "Rp" and no ",00" ("15.000"). */
export function formatRupiahPolos(angka: number): string {
  return formatRupiah(angka).replace("Rp", "").replace(",00", "");
}
