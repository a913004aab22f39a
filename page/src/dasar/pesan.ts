// The failure texts of backend replies, as every screen shows them.

export const PESAN_KESALAHAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

/** The failure text of a reply ("G" becomes the server message, a 422 text stays as it is), or null for a success. */
export function pesanGagal(hasil: unknown): string | null {
  if (hasil === "G") return PESAN_KESALAHAN_SERVER;
  if (typeof hasil === "string") return hasil;
  return null;
}

/**
 * A 200 or 422 body that is not JSON (a gateway's or captive portal's page, a plain-text error)
 * reaches the page as its bytes: a list of numbers, [] when the body was empty.
 */
export function adalahBita(hasil: unknown): boolean {
  return Array.isArray(hasil) && hasil.every((b) => typeof b === "number");
}

/**
 * The failure text of an upload whose success the user is told about, or null for a success.
 * As `pesanGagal`, and bytes are a server failure: no backend route answers a save with them,
 * so they never say that the backend kept anything.
 */
export function pesanGagalUnggah(hasil: unknown): string | null {
  return pesanGagal(hasil) ?? (adalahBita(hasil) ? PESAN_KESALAHAN_SERVER : null);
}
