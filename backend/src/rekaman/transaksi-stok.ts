// Stock movements as recorded; the stock itself changes in the item's own table.

import type { Db } from "../db";
import { sql } from "./dasar";

export function tambahTransaksiStok(db: Db, r: { ni: string; niTempat: string; niSesi: string; data: unknown; waktu: number }): void {
  sql(db, "INSERT INTO transaksi_stok (ni, ni_tempat_usaha, ni_sesi, data, waktu) VALUES (?, ?, ?, ?, ?)")
    .run(r.ni, r.niTempat, r.niSesi, JSON.stringify(r.data), r.waktu);
}
