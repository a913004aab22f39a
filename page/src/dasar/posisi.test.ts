import { describe, expect, it } from "vitest";
import type { Syarat } from "../tur/konteks";
import { POSISI_AWAL, SEMUA_POSISI, adalahPosisi, type Posisi, type PosisiTampilan } from "./posisi";

describe("navigation positions", () => {
  it("are the table's entries and group options, in menu order", () => {
    expect(SEMUA_POSISI).toEqual([
      "Kasir",
      "Transaksi|Ringkasan",
      "Transaksi|Analisis",
      "Produk|Kategori",
      "Produk|Varian",
      "Produk|Daftar Produk",
      "Persediaan|Penyedia",
      "Persediaan|Bahan Baku",
      "Persediaan|Transaksi Stok",
      "Pegawai|Jadwal",
      "Pegawai|Daftar Pegawai",
      "Pengaturan",
      "Informasi",
      "Keluar|Akhiri Sesi",
      "Keluar|Keluarkan Akun",
      "Akhiri Sesi",
    ]);
    expect(POSISI_AWAL).toBe("Kasir");
  });

  it.each([
    ["Produk|Varian", true],
    ["Keluar|Akhiri Sesi", true],
    ["Produk", false],
    ["Produk|varian", false],
    ["Kasir|", false],
    ["", false],
    ["toString", false],
  ])("%j is a position: %s", (teks, ya) => {
    expect(adalahPosisi(teks)).toBe(ya);
  });
});

// Compile-time checks, read by `tsc` in `npm test`: each line under @ts-expect-error must fail to compile.
export const benar: Posisi[] = ["Produk|Daftar Produk", "Pengaturan"];
// @ts-expect-error a misspelled option
export const salahEja: Posisi = "Produk|Daftar Produkk";
// @ts-expect-error an option of another group
export const grupLain: Posisi = "Produk|Jadwal";
// @ts-expect-error a way out shows no view
export const keluarBukanTampilan: PosisiTampilan = "Keluar|Keluarkan Akun";
export const syaratBenar: Syarat = { posisi: "Produk|Kategori" };
// @ts-expect-error the tour's conditions name positions of the table only
export const syaratSalah: Syarat = { posisi: "Produk|Katagori" };
