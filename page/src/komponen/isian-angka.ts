// Number fields of the editors: empty while the value is 0 or less, and what is typed read as an
// integer from its leading digits (0 when it does not begin with a number).

export function teksAngka(n: number): string {
  return n > 0 ? String(n) : "";
}

export function angkaDariTeks(teks: string): number {
  const n = Number.parseInt(teks, 10);
  return Number.isNaN(n) ? 0 : n;
}
