import { describe, expect, it } from "vitest";
import { hapusItem, itemDari, itemBaru, kunciAcak, muatanGrupSub, nomorItem, tambahItem, type ItemIsianSub } from "./isian-sub";

const nama = (items: ItemIsianSub[]) => items.map((i) => i.nama);

describe("sub rows", () => {
  it("stored S, M, L; remove M, add XL: sub goes XL, S, L top to bottom and dihapus holds M's id", () => {
    let items = itemDari([
      { ni: "s", nama: "S" },
      { ni: "m", nama: "M" },
      { ni: "l", nama: "L" },
    ]);
    let dihapus: string[] = [];
    ({ items, dihapus } = hapusItem(items, dihapus, items[1]!));
    items = tambahItem(items, { ...itemBaru(), nama: "XL" });
    expect(muatanGrupSub("v1", "tu", { nama: "Ukuran", items, dihapus })).toEqual({
      ni: "v1",
      "ni-tempat-usaha": "tu",
      nama: "Ukuran",
      sub: [
        { ni: null, nama: "XL" },
        { ni: "s", nama: "S" },
        { ni: "l", nama: "L" },
      ],
      dihapus: ["m"],
    });
  });

  it("a row added and removed in the same editing leaves no trace; removals keep their order", () => {
    let items = itemDari([{ ni: "a", nama: "A" }, { ni: "b", nama: "B" }]);
    let dihapus: string[] = [];
    const baru = itemBaru();
    items = tambahItem(items, baru);
    ({ items, dihapus } = hapusItem(items, dihapus, baru));
    expect(dihapus).toEqual([]);
    ({ items, dihapus } = hapusItem(items, dihapus, items[1]!));
    ({ items, dihapus } = hapusItem(items, dihapus, items[0]!));
    expect(dihapus).toEqual(["b", "a"]);
    expect(items).toEqual([]);
  });

  it("removes by key: two new rows with the same name are told apart", () => {
    const satu = { ...itemBaru(), nama: "Sama" };
    const dua = { ...itemBaru(), nama: "Sama" };
    const { items } = hapusItem([dua, satu], [], satu);
    expect(items).toEqual([dua]);
  });

  it("adding three rows to an empty list numbers them 3, 2, 1 from the top, newest first", () => {
    let items: ItemIsianSub[] = [];
    for (const n of ["pertama", "kedua", "ketiga"]) items = tambahItem(items, { ...itemBaru(), nama: n });
    expect(nama(items)).toEqual(["ketiga", "kedua", "pertama"]);
    expect(items.map((_, p) => nomorItem(items.length, p))).toEqual([3, 2, 1]);
  });

  it("keys: a stored row's key is its id; a row without one gets a fresh key each time", () => {
    const [a, b, c] = itemDari([{ ni: "x", nama: "X" }, { ni: null, nama: "Y" }, { ni: "", nama: "Z" }]);
    expect(a).toEqual({ id: "x", ni: "x", nama: "X" });
    expect(b!.id).not.toBe(c!.id);
    expect(b!.id).toMatch(/^[0-9a-z]+$/);
    expect(new Set(Array.from({ length: 50 }, kunciAcak)).size).toBe(50);
  });
});
