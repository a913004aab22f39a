import { describe, expect, it } from "vitest";
import { SEMUA_POSISI } from "../../dasar/posisi";
import { TAB_DAFTAR } from "./daftar/daftar-manajemen";
import { TAMPILAN, tampilanPosisi } from "./tampilan";

describe("the main screen's view table", () => {
  it("gives every position but the ways out a view of its own", () => {
    const bertampilan = SEMUA_POSISI.filter((p) => tampilanPosisi(p) !== undefined);
    expect(bertampilan).toEqual(SEMUA_POSISI.filter((p) => !["Keluar|Akhiri Sesi", "Keluar|Keluarkan Akun", "Akhiri Sesi"].includes(p)));
    expect(new Set(bertampilan.map((p) => tampilanPosisi(p))).size).toBe(bertampilan.length);
  });

  it("draws every list tab of TAB_DAFTAR", () => {
    for (const p of Object.keys(TAB_DAFTAR)) expect(Object.keys(TAMPILAN)).toContain(p);
  });

  it.each(["", "Produk", "Produk|Varian ", "toString", "constructor", "Keluar|Akhiri Sesi"])("%j shows nothing", (p) => {
    expect(tampilanPosisi(p)).toBeUndefined();
  });
});
