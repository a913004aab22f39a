// The failure texts of backend replies, as every screen shows them.

export const PESAN_KESALAHAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

/** The failure text of a reply ("G" becomes the server message, a 422 text stays as it is), or null for a success. */
export function pesanGagal(hasil: unknown): string | null {
  if (hasil === "G") return PESAN_KESALAHAN_SERVER;
  if (typeof hasil === "string") return hasil;
  return null;
}
