// Raw materials of a location: the record as JSON, the stock in its own column.

import type { BahanBaku } from "@tendara/contract";
import type { Db } from "../db";
import { aturStok, kurangiStok, satuData, semuaData, semuaStok, stokMentah, tambahData, ubahData, type BarisData, type DataBaru } from "./dasar";

export type BarisBahanBaku = BarisData<BahanBaku>;

export const semuaStokBahanBaku = (db: Db, niTempat: string): { ni: string; stok: number }[] => semuaStok(db, "bahan_baku", niTempat);
export const semuaBahanBaku = (db: Db, niTempat: string): BarisBahanBaku[] => semuaData<BahanBaku>(db, "bahan_baku", niTempat);
export const satuBahanBaku = (db: Db, niTempat: string, ni: string): BarisBahanBaku | undefined => satuData<BahanBaku>(db, "bahan_baku", niTempat, ni);
export const tambahBahanBaku = (db: Db, r: DataBaru & { stok: number }): void => tambahData(db, "bahan_baku", r);
export const ubahBahanBaku = (db: Db, r: Omit<DataBaru, "dibuat"> & { stok: number }): boolean => ubahData(db, "bahan_baku", r);
export const stokBahanBaku = (db: Db, ni: string): number => stokMentah(db, "bahan_baku", ni);
export const aturStokBahanBaku = (db: Db, ni: string, stok: number): void => aturStok(db, "bahan_baku", ni, stok);
export const kurangiStokBahanBaku = (db: Db, ni: string, jumlah: number): void => kurangiStok(db, "bahan_baku", ni, jumlah);
