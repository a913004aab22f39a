// Suppliers of a location, each record as JSON.

import type { Penyedia } from "@tendara/contract";
import type { Db } from "../db";
import { satuData, semuaData, tambahData, ubahData, type BarisData, type DataBaru } from "./dasar";

export type BarisPenyedia = BarisData<Penyedia>;

export const semuaPenyedia = (db: Db, niTempat: string): BarisPenyedia[] => semuaData<Penyedia>(db, "penyedia", niTempat);
export const satuPenyedia = (db: Db, niTempat: string, ni: string): BarisPenyedia | undefined => satuData<Penyedia>(db, "penyedia", niTempat, ni);
export const tambahPenyedia = (db: Db, r: DataBaru): void => tambahData(db, "penyedia", r);
export const ubahPenyedia = (db: Db, r: Omit<DataBaru, "dibuat">): boolean => ubahData(db, "penyedia", r);
