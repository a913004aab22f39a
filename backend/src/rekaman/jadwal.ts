// Work schedules of a location, each record as JSON.

import type { Jadwal } from "@tendara/contract";
import type { Db } from "../db";
import { satuData, semuaData, tambahData, ubahData, type BarisData, type DataBaru } from "./dasar";

export type BarisJadwal = BarisData<Omit<Jadwal, "ni" | "ni-tempat-usaha">>;

export const semuaJadwal = (db: Db, niTempat: string): BarisJadwal[] => semuaData(db, "jadwal", niTempat);
export const satuJadwal = (db: Db, niTempat: string, ni: string): BarisJadwal | undefined => satuData(db, "jadwal", niTempat, ni);
export const tambahJadwal = (db: Db, r: DataBaru): void => tambahData(db, "jadwal", r);
export const ubahJadwal = (db: Db, r: Omit<DataBaru, "dibuat">): boolean => ubahData(db, "jadwal", r);
