// Fixed look-up lists the backend both serves and checks against: statuses,
// price units, stock movement kinds, user types.

export const STATUS_UMUM = ["Aktif", "Nonaktif"];
export const SATUAN_HARGA = ["Persen", "Rupiah"] as const;
/** `Beli` adds stock; every other kind takes it away. */
export const TIPE_TRANSAKSI = ["Beli", "Rusak", "Hilang", "Kedaluwarsa", "Retur"];
export const TIPE_PENGGUNA = ["Kasir", "Admin"];

/** A status value as stored: one of the list, or "None" when none was chosen. */
export function statusSah(tipe: string, bolehKosong = false): boolean {
  return tipe === "None" || STATUS_UMUM.includes(tipe) || (bolehKosong && tipe === "");
}
