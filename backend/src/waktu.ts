// Local calendar days of an outlet, from its fixed offset to UTC
// (Indonesia keeps no daylight saving: WIB +7, WITA +8, WIT +9).

export function hariLokal(ms: number, zonaMenit: number): string {
  return new Date(ms + zonaMenit * 60_000).toISOString().slice(0, 10);
}

/** Start of the local day `tanggal` (YYYY-MM-DD) in epoch milliseconds. */
export function awalHariLokal(tanggal: string, zonaMenit: number): number {
  return Date.parse(`${tanggal}T00:00:00Z`) - zonaMenit * 60_000;
}

export function geserHari(tanggal: string, hari: number): string {
  return new Date(Date.parse(`${tanggal}T00:00:00Z`) + hari * 86_400_000).toISOString().slice(0, 10);
}

export function tanggalSah(tanggal: string): boolean {
  const ms = Date.parse(`${tanggal}T00:00:00Z`);
  return Number.isFinite(ms) && new Date(ms).toISOString().slice(0, 10) === tanggal;
}

/** "13/12/2025 14:05" in the outlet's local time. */
export function waktuTeks(ms: number, zonaMenit: number): string {
  const d = new Date(ms + zonaMenit * 60_000);
  const dua = (n: number) => String(n).padStart(2, "0");
  return `${dua(d.getUTCDate())}/${dua(d.getUTCMonth() + 1)}/${d.getUTCFullYear()} ${dua(d.getUTCHours())}:${dua(d.getUTCMinutes())}`;
}
