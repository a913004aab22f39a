// Rupiah texts for receipts and reports: "Rp15.000", "Rp11.110,50".

export function keSen(rupiah: number): number {
  return Math.round(rupiah * 100);
}

export function rupiahTeks(sen: number): string {
  const negatif = sen < 0;
  const mutlak = Math.abs(Math.round(sen));
  const utuh = Math.floor(mutlak / 100).toString().replace(/\B(?=(\d{3})+(?!\d))/g, ".");
  const pecahan = mutlak % 100;
  return `${negatif ? "-" : ""}Rp${utuh}${pecahan ? "," + String(pecahan).padStart(2, "0") : ""}`;
}
