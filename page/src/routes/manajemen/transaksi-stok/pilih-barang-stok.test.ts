import type { BarangStok } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import type { DaftarSatuan } from "../../../dasar/satuan";
import { buatDaftarSatuanJendela, entriLengkap, hapusEntri, labelBarang, pisahkanTawaran, tambahEntri, ubahEntri, type EntriBarangStok } from "./pilih-barang-stok";

const GULA: BarangStok = { ni: "g", nama: "Gula", stok: 12, satuan: { Berat: "Kilogram" } };
const KOPI: BarangStok = { ni: "k", nama: "Kopi", stok: 0, satuan: { Berat: "Gram" } };
const GELAS: BarangStok = { ni: "s", nama: "Gelas", stok: -3, satuan: { Jumlah: "Pcs" } };
const TAWARAN = [GULA, KOPI, GELAS];

const entri = (ni: string, harga: number, jumlah: number): EntriBarangStok => ({ ni, harga, satuan: { Jumlah: "Pcs" }, jumlah });

describe("stock item window", () => {
  it.each<[string, EntriBarangStok, boolean]>([
    ["an amount without a price is dropped", entri("a", 0, 5), false],
    ["a price without an amount is dropped", entri("a", 1500, 0), false],
    ["a negative amount is dropped", entri("a", 1500, -2), false],
    ["a negative price is dropped", entri("a", -1, 2), false],
    ["an amount and a price are kept", entri("a", 1500, 5), true],
  ])("Lanjutkan: %s", (_n, e, disimpan) => {
    expect(entriLengkap([entri("x", 1, 1), e])).toEqual(disimpan ? [entri("x", 1, 1), e] : [entri("x", 1, 1)]);
  });

  it("reads name and stock as downloaded, unformatted", () => {
    expect(TAWARAN.map(labelBarang)).toEqual(["Gula (12)", "Kopi (0)", "Gelas (-3)"]);
    expect(labelBarang({ nama: "Beras", stok: 12500 })).toBe("Beras (12500)");
  });

  it("a chosen item starts in its own unit with no price and no amount, and shows in the order offered", () => {
    let l = tambahEntri([], GELAS);
    l = tambahEntri(l, GULA);
    expect(l).toEqual([
      { ni: "s", harga: 0, satuan: { Jumlah: "Pcs" }, jumlah: 0 },
      { ni: "g", harga: 0, satuan: { Berat: "Kilogram" }, jumlah: 0 },
    ]);
    expect(pisahkanTawaran(TAWARAN, l)).toEqual({ dipilih: [GULA, GELAS], pilihan: [KOPI] });
    // The entry owns its unit: changing it leaves the offer alone.
    l = ubahEntri(l, "g", { satuan: { Berat: "Gram" } });
    expect(GULA.satuan).toEqual({ Berat: "Kilogram" });
  });

  it("changes and removals touch only the named entry", () => {
    const l = [entri("a", 0, 0), entri("b", 0, 0)];
    expect(ubahEntri(l, "b", { jumlah: 3 })).toEqual([entri("a", 0, 0), entri("b", 0, 3)]);
    expect(hapusEntri(l, "a")).toEqual([entri("b", 0, 0)]);
    expect(l).toEqual([entri("a", 0, 0), entri("b", 0, 0)]);
  });

  it("builds a kind's unit list once per window, and not before the lists arrive", () => {
    const daftar: DaftarSatuan = { "daftar-satuan-jumlah": ["Pcs"], "daftar-satuan-berat": ["Gram", "Kilogram"], "daftar-satuan-volume": [], "daftar-satuan-panjang": [] };
    const opsi = buatDaftarSatuanJendela();
    expect(opsi("Berat", undefined)).toEqual([]);
    const berat = opsi("Berat", daftar);
    expect(berat).toEqual([
      { nama: "g", nilai: "Gram" },
      { nama: "kg", nilai: "Kilogram" },
    ]);
    expect(opsi("Berat", daftar)).toBe(berat);
    expect(opsi("Jumlah", daftar)).toEqual([{ nama: "Pcs", nilai: "Pcs" }]);
    // Another window builds its own.
    expect(buatDaftarSatuanJendela()("Berat", daftar)).not.toBe(berat);
  });
});
