import { describe, expect, it } from "vitest";
import { alamatEditor, bagianIkhtisar, teksHarga, teksSatuan } from "./daftar-manajemen";

describe("stock card texts", () => {
  it.each([
    [15000, "Rp15.000"],
    [0, "Rp0"],
    [1234567.5, "Rp1.234.567,50"],
    [2500000, "Rp2.500.000"],
  ])("price %d shows %s", (harga, teks) => {
    expect(teksHarga(harga)).toBe(teks);
  });

  it.each([
    [{ Berat: "Kilogram" }, "Berat (Kilogram)"],
    [{ Jumlah: "Pcs" }, "Jumlah (Pcs)"],
    [{ Volume: "Mililiter" }, "Volume (Mililiter)"],
    [{}, ""],
  ])("unit %j shows %j", (satuan, teks) => {
    expect(teksSatuan(satuan)).toBe(teks);
  });
});

describe("editor addresses", () => {
  it("bare for a new record, with ?ni= for an existing one", () => {
    expect(alamatEditor("/manajemen/varian/edit")).toBe("/manajemen/varian/edit");
    expect(alamatEditor("/manajemen/varian/edit", "v-7")).toBe("/manajemen/varian/edit?ni=v-7");
  });

  it("keeps an id with query characters one value", () => {
    const alamat = alamatEditor("/manajemen/produk/edit", "a&b=c");
    expect(new URL(alamat, "http://x").searchParams.get("ni")).toBe("a&b=c");
  });
});

describe("stock overview sections", () => {
  const penyedia = [{ ni: "s1", nama: "Toko Tani", "alamat-surel": "tani@contoh.id", "nomor-telepon": "0812" }];
  const barang = [{ ni: "p1", sku: "K1", nama: "Kopi", harga: 15000, satuan: { Jumlah: "Pcs" }, stok: 4 }];
  const judul = (r: unknown) => bagianIkhtisar(r).map((b) => b.judul);

  it.each<[string, unknown, string[]]>([
    ["all three lists", [{ penyedia, produk: barang, "bahan-baku": barang }], ["Penyedia", "Produk", "Bahan Baku"]],
    ["no suppliers", [{ penyedia: [], produk: barang, "bahan-baku": [] }], ["Produk"]],
    ["no suppliers, raw materials only after products", [{ penyedia: [], produk: barang, "bahan-baku": barang }], ["Produk", "Bahan Baku"]],
    ["suppliers only", [{ penyedia, produk: [], "bahan-baku": [] }], ["Penyedia"]],
    ["a list missing from the record", [{ produk: barang }], ["Produk"]],
    ["an empty reply list", [], []],
    ["a record that is not a list", { penyedia, produk: barang, "bahan-baku": barang }, []],
    ["a first element that is not a record", ["x"], []],
  ])("%s", (_n, balasan, harapan) => {
    expect(judul(balasan)).toEqual(harapan);
  });
});
