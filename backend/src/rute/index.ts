// Every route of the contract mapped to its handler.

import type { TabelPenangan } from "../konteks";
import { PENANGAN_AKUN } from "./akun";
import { PENANGAN_KASIR } from "./kasir";
import { PENANGAN_KATALOG } from "./katalog";
import { PENANGAN_LAPORAN } from "./laporan";
import { PENANGAN_PEGAWAI } from "./pegawai";
import { PENANGAN_RUJUKAN } from "./rujukan";
import { PENANGAN_SESI } from "./sesi";
import { PENANGAN_STOK } from "./stok";
import { PENANGAN_TEMPAT_USAHA } from "./tempat-usaha";

export const PENANGAN: TabelPenangan = {
  ...PENANGAN_AKUN,
  ...PENANGAN_TEMPAT_USAHA,
  ...PENANGAN_SESI,
  ...PENANGAN_KASIR,
  ...PENANGAN_LAPORAN,
  ...PENANGAN_KATALOG,
  ...PENANGAN_STOK,
  ...PENANGAN_PEGAWAI,
  ...PENANGAN_RUJUKAN,
};
