// Every route of the contract mapped to its handler.

import type { TabelPenangan } from "./konteks";
import { PENANGAN_AKUN } from "./rute/akun";
import { PENANGAN_KASIR } from "./rute/kasir";
import { PENANGAN_KATALOG } from "./rute/katalog";
import { PENANGAN_LAPORAN } from "./rute/laporan";
import { PENANGAN_PEGAWAI } from "./rute/pegawai";
import { PENANGAN_RUJUKAN } from "./rute/rujukan";
import { PENANGAN_SESI } from "./rute/sesi";
import { PENANGAN_STOK } from "./rute/stok";
import { PENANGAN_TEMPAT_USAHA } from "./rute/tempat-usaha";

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
