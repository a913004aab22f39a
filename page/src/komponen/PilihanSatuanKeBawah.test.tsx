import { fireEvent, render } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import PilihanSatuanKeBawah from "./PilihanSatuanKeBawah";

const DAFTAR = {
  "daftar-satuan-jumlah": ["Pcs"],
  "daftar-satuan-berat": ["Gram", "Kilogram"],
  "daftar-satuan-volume": ["Liter"],
  "daftar-satuan-panjang": ["Meter"],
};
const JENIS = [{ Jumlah: "x" }, { Berat: "x" }, { Volume: "x" }, { Panjang: "x" }, { Suhu: "x" }];

describe("grouped unit drop-down", () => {
  it("groups the full unit names by kind after the placeholder; an unknown kind gets an empty group", () => {
    const { container } = render(() => <PilihanSatuanKeBawah jenis={JENIS} nilai={{ Berat: "Kilogram" }} atur-nilai={() => {}} {...DAFTAR} />);
    const s = container.querySelector("select")!;
    expect(s.options[0].textContent).toBe("Pilih satuan *");
    expect(s.options[0].value).toBe("");
    const grup = [...s.querySelectorAll("optgroup")].map((g) => [g.label, [...g.querySelectorAll("option")].map((o) => o.textContent)]);
    expect(grup).toEqual([["Jumlah", ["Pcs"]], ["Berat", ["Gram", "Kilogram"]], ["Volume", ["Liter"]], ["Panjang", ["Meter"]], ["Suhu", []]]);
    expect(s.value).toBe("Kilogram");
  });

  it("choosing gives the group label as the only key; the placeholder gives no unit", () => {
    const atur = vi.fn();
    const { container } = render(() => <PilihanSatuanKeBawah jenis={JENIS} nilai={{}} atur-nilai={atur} {...DAFTAR} />);
    const s = container.querySelector("select")!;
    s.value = "Liter";
    fireEvent.change(s);
    expect(atur).toHaveBeenLastCalledWith({ Volume: "Liter" });
    s.value = "";
    fireEvent.change(s);
    expect(atur).toHaveBeenLastCalledWith({});
  });
});
