// Products of a location: the record as JSON, the stock in its own column.

import type { Produk } from "@tendara/contract";
import type { Db } from "../db";
import { aturStok, kurangiStok, satuData, semuaData, semuaStok, stokMentah, tambahData, ubahData, type BarisData, type DataBaru } from "./dasar";

export type BarisProduk = BarisData<Produk>;

export const semuaProduk = (db: Db, niTempat: string): BarisProduk[] => semuaData<Produk>(db, "produk", niTempat);
export const semuaStokProduk = (db: Db, niTempat: string): { ni: string; stok: number }[] => semuaStok(db, "produk", niTempat);
export const satuProduk = (db: Db, niTempat: string, ni: string): BarisProduk | undefined => satuData<Produk>(db, "produk", niTempat, ni);
export const tambahProduk = (db: Db, r: DataBaru & { stok: number }): void => tambahData(db, "produk", r);
export const ubahProduk = (db: Db, r: Omit<DataBaru, "dibuat"> & { stok: number }): boolean => ubahData(db, "produk", r);
export const stokProduk = (db: Db, ni: string): number => stokMentah(db, "produk", ni);
export const aturStokProduk = (db: Db, ni: string, stok: number): void => aturStok(db, "produk", ni, stok);
export const kurangiStokProduk = (db: Db, ni: string, jumlah: number): void => kurangiStok(db, "produk", ni, jumlah);

/** Products forget sub items (categories, variant options) that no longer exist. */
export function lepasSubDariProduk(db: Db, niTempat: string, hilang: Set<string>): void {
  for (const p of semuaProduk(db, niTempat)) {
    const d = p.data;
    ubahData(db, "produk", {
      ni: p.ni,
      niTempat,
      data: {
        ...d,
        "relasi-kategori-produk": d["relasi-kategori-produk"].filter((n) => !hilang.has(n)),
        "relasi-varian": d["relasi-varian"].filter((v) => !hilang.has(v.ni)),
        "relasi-varian-bahan-baku": d["relasi-varian-bahan-baku"].filter((v) => !hilang.has(v.ni)),
      },
    });
  }
}
