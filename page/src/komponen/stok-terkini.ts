// An editor whose stock field was left alone sends the stock as it stands at saving, not as it
// stood when the editor opened: sales and stock movements recorded meanwhile must not be undone.
import { PESAN_KESALAHAN_SERVER } from "../dasar/pesan";
import type { BalasanSatu } from "./MuatRekaman";

/**
 * The stored record's stock just before the upload: its figure; a failure text (the upload waits
 * for a readable figure); or null to keep the form's own (a new record, nothing stored, no location).
 */
export async function stokTerkini<T extends { stok?: number | null }>(
  ni: string,
  unduh: (ni: string) => Promise<BalasanSatu<T> | undefined>,
): Promise<number | string | null> {
  if (ni === "") return null;
  const balasan = await unduh(ni);
  if (balasan === "G") return PESAN_KESALAHAN_SERVER;
  if (typeof balasan === "string") return balasan;
  const stok = Array.isArray(balasan) ? balasan[0]?.stok : undefined;
  return typeof stok === "number" ? stok : null;
}
