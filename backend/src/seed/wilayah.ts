// A small but real sample of the national region tree: provinces, regencies
// and cities, districts, and villages with their postal codes.

import crypto from "node:crypto";
import { NI_WILAYAH_AKAR } from "@tendara/contract";
import type { Db } from "../db";
import { adaWilayah, tambahWilayah } from "../rekaman/wilayah";

type Desa = [nama: string, kodePos: string];
type Kecamatan = [nama: string, desa: Desa[]];
type Kabupaten = [nama: string, kecamatan: Kecamatan[]];
type Provinsi = [nama: string, zonaMenit: number, kabupaten: Kabupaten[]];

const DATA: Provinsi[] = [
  ["DKI Jakarta", 420, [
    ["Kota Jakarta Selatan", [
      ["Kebayoran Baru", [["Senayan", "12190"], ["Gunung", "12120"], ["Melawai", "12160"]]],
      ["Mampang Prapatan", [["Bangka", "12730"], ["Kuningan Barat", "12710"]]],
    ]],
    ["Kota Jakarta Pusat", [
      ["Menteng", [["Menteng", "10310"], ["Gondangdia", "10350"], ["Cikini", "10330"]]],
      ["Gambir", [["Gambir", "10110"], ["Petojo Utara", "10130"]]],
    ]],
  ]],
  ["Jawa Barat", 420, [
    ["Kota Bandung", [
      ["Coblong", [["Dago", "40135"], ["Lebak Siliwangi", "40132"]]],
      ["Sumur Bandung", [["Braga", "40111"], ["Merdeka", "40113"]]],
    ]],
    ["Kabupaten Bogor", [
      ["Cibinong", [["Pakansari", "16915"], ["Tengah", "16914"]]],
    ]],
  ]],
  ["Daerah Istimewa Yogyakarta", 420, [
    ["Kota Yogyakarta", [
      ["Gondokusuman", [["Terban", "55223"], ["Demangan", "55221"]]],
      ["Gedongtengen", [["Sosromenduran", "55271"], ["Pringgokusuman", "55272"]]],
    ]],
    ["Kabupaten Sleman", [
      ["Depok", [["Caturtunggal", "55281"], ["Maguwoharjo", "55282"]]],
    ]],
  ]],
  ["Bali", 480, [
    ["Kabupaten Badung", [
      ["Kuta", [["Kuta", "80361"], ["Legian", "80361"], ["Seminyak", "80361"]]],
    ]],
    ["Kota Denpasar", [
      ["Denpasar Selatan", [["Sanur", "80227"], ["Panjer", "80225"]]],
    ]],
  ]],
  ["Sulawesi Selatan", 480, [
    ["Kota Makassar", [
      ["Ujung Pandang", [["Losari", "90111"], ["Bulogading", "90112"]]],
    ]],
  ]],
  ["Papua", 540, [
    ["Kota Jayapura", [
      ["Jayapura Utara", [["Gurabesi", "99113"], ["Bhayangkara", "99112"]]],
    ]],
  ]],
];

/** Stable identifiers in UUID form, so every database names the same region the same way. */
export function niWilayah(...jalur: string[]): string {
  const h = crypto.createHash("sha1").update(jalur.join("/")).digest("hex");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-8${h.slice(13, 16)}-9${h.slice(17, 20)}-${h.slice(20, 32)}`;
}

export function isiWilayah(db: Db): void {
  if (adaWilayah(db)) return;
  const tambah = (ni: string, niInduk: string | null, nama: string, tingkat: number, zona: number | null, kodePos: string | null, urutan: number) =>
    tambahWilayah(db, { ni, ni_induk: niInduk, nama, tingkat, zona_menit: zona, kode_pos: kodePos, urutan });
  db.transaction(() => {
    tambah(NI_WILAYAH_AKAR, null, "Indonesia", 0, 420, null, 0);
    DATA.forEach(([prov, zona, kabupaten], i) => {
      const np = niWilayah(prov);
      tambah(np, NI_WILAYAH_AKAR, prov, 1, zona, null, i);
      kabupaten.forEach(([kab, kecamatan], j) => {
        const nk = niWilayah(prov, kab);
        tambah(nk, np, kab, 2, null, null, j);
        kecamatan.forEach(([kec, desa], l) => {
          const nc = niWilayah(prov, kab, kec);
          tambah(nc, nk, kec, 3, null, null, l);
          desa.forEach(([d, pos], m) => tambah(niWilayah(prov, kab, kec, d), nc, d, 4, null, pos, m));
        });
      });
    });
  })();
}
