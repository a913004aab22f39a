// Compile-time checks of the typed handler table. `tsc` reads this file as
// part of `npm test` and nothing runs it: every line under @ts-expect-error
// must fail to compile, or tsc reports the directive as unused. The lines
// without one show that the refusals come from the fault named, not from
// something else on the line.

import type { BadanNull } from "@tendara/contract";
import { kosong, ok, tolak, type Penangan, type SebagianPenangan, type TabelPenangan } from "../src/konteks";
import { PENANGAN } from "../src/penangan";
import { FAKTOR_SATUAN, type FaktorSatuan } from "../src/satuan";

// A misspelled route: as a table key, and as a handler's route.
export const tabelSalahEja = {
  "/modul/tendara/unduh-satuan-berat": () => ok(["Gram"]),
  // @ts-expect-error the route does not exist
  "/modul/tendara/unduh-satuan-brat": () => ok(["Gram"]),
} satisfies SebagianPenangan;
// @ts-expect-error the route does not exist
export type RuteSalahEja = Penangan<"/modul/akun/keluar-akn">;

// A table without every route.
const { "/modul/akun/keluar-akun": _keluar, ...tanpaKeluar } = PENANGAN;
// @ts-expect-error sign-out has no handler
export const tabelKurang: TabelPenangan = tanpaKeluar;

// A handler for the wrong route's payload: both uploads answer Simpan, so only the payload differs.
export const penyediaBenar: Penangan<"/tendara/manajemen/unggah-penyedia"> = PENANGAN["/tendara/manajemen/unggah-penyedia"];
// @ts-expect-error a product is not a supplier
export const penyediaUntukProduk: Penangan<"/tendara/manajemen/unggah-produk"> = PENANGAN["/tendara/manajemen/unggah-penyedia"];
// @ts-expect-error the payload has no such field
export const bidangSalahEja: Penangan<"/tendara/manajemen/unduh-satu-produk"> = (m) => tolak(m["ni-tempat-usha"]);

// Replies of the wrong shape.
export const etalaseBenar: Penangan<"/tendara/utama/unduh-etalase"> = () => ok([{ "kategori-produk": [], varian: [], produk: [] }]);
// @ts-expect-error the showcase lacks its products
export const etalaseKurang: Penangan<"/tendara/utama/unduh-etalase"> = () => ok([{ "kategori-produk": [], varian: [] }]);
// @ts-expect-error one showcase record comes as a list of one
export const etalaseTanpaDaftar: Penangan<"/tendara/utama/unduh-etalase"> = () => ok({ "kategori-produk": [], varian: [], produk: [] });
// @ts-expect-error the showcase is never empty (204)
export const etalaseKosong: Penangan<"/tendara/utama/unduh-etalase"> = () => kosong();
export const produkKosong: Penangan<"/tendara/manajemen/unduh-produk"> = () => kosong();
// @ts-expect-error a fixed look-up list is never refused (422)
export const statusDitolak: Penangan<"/modul/tendara/unduh-status-umum"> = () => tolak("Tidak");
// @ts-expect-error a unit name the contract does not know
export const satuanAsing: Penangan<"/modul/tendara/unduh-satuan-berat"> = () => ok(["Gram", "Pon"]);
// @ts-expect-error a length unit in the weight list
export const satuanLainJenis: Penangan<"/modul/tendara/unduh-satuan-berat"> = () => ok(["Gram", "Meter"]);

// Sign-out answers 200 with JSON null, never 204, or its expired cookies would not reach the client.
export const keluarBenar: Penangan<"/modul/akun/keluar-akun"> = () => ({ ...ok(null), kuki: [] });
// @ts-expect-error sign-out as 204
export const keluarKosong: Penangan<"/modul/akun/keluar-akun"> = () => ({ ...kosong(), kuki: [] });
// @ts-expect-error the marker type is not what goes on the wire
export const keluarPenanda: Penangan<"/modul/akun/keluar-akun"> = () => ok({} as BadanNull);

// Bytes only where the reply type says bytes.
const zip = { status: 200, bita: Buffer.alloc(0), tipe: "application/zip" } as const;
export const laporanBita: Penangan<"/tendara/utama/unduh-laporan"> = () => zip;
// @ts-expect-error the summary is JSON
export const ringkasanBita: Penangan<"/tendara/utama/unduh-ringkasan"> = () => zip;

// The dashboard's HTML is marked apart from a message, so a bare string is not its 200 body.
// @ts-expect-error an unmarked string
export const dasborTeks: Penangan<"/modul/superset/unduh-dasbor"> = () => ok("<p>Halo</p>");
export const dasborTolak: Penangan<"/modul/superset/unduh-dasbor"> = () => tolak("Dasbor tidak ditemukan");

// Unit factors: every unit name of the contract, and no other.
export const faktorSama: FaktorSatuan = { ...FAKTOR_SATUAN, Volume: { Mililiter: 1, Liter: 1000 } };
// @ts-expect-error no factor for Liter
export const faktorKurang: FaktorSatuan = { ...FAKTOR_SATUAN, Volume: { Mililiter: 1 } };
// @ts-expect-error Galon is not a contract unit
export const faktorLebih: FaktorSatuan = { ...FAKTOR_SATUAN, Volume: { Mililiter: 1, Liter: 1000, Galon: 3785 } };
