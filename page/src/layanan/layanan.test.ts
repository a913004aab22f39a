import { describe, expect, it } from "vitest";
import { sistemMemilih } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import { aturLayarMenyala, layarSelaluMenyala, muatLayarMenyala } from "./layar-menyala";
import { jenisDari } from "./platform";
import { alihTema, muatTema, tema } from "./tema";

const akarGelap = () => document.documentElement.classList.contains("dark");

describe("theme", () => {
  it.each<[string, boolean, string, boolean]>([
    ["gelap", false, "gelap", true],
    ["terang", true, "terang", false],
    ["", true, "gelap", true],
    ["", false, "terang", false],
    ["ungu", true, "gelap", true],
  ])("stored %j with a dark system %s starts %s", async (tersimpan, sistemGelap, harapan, kelasGelap) => {
    if (tersimpan) jembatan.isiToko({ Tema: tersimpan });
    sistemMemilih(sistemGelap);
    await muatTema();
    expect(tema()).toBe(harapan);
    expect(akarGelap()).toBe(kelasGelap);
    // The system's preference is never written down.
    expect(jembatan.panggilanDari("store.set")).toEqual([]);
  });

  it("toggling applies the class and stores the choice", async () => {
    sistemMemilih(false);
    await muatTema();
    await alihTema();
    expect(akarGelap()).toBe(true);
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "gelap" });
    await alihTema();
    expect(akarGelap()).toBe(false);
    expect(jembatan.nilaiToko("Tema")).toEqual({ value: "terang" });
  });
});

describe("keep-awake", () => {
  it("stores the flag as text and reads it back", async () => {
    await aturLayarMenyala(true);
    expect(jembatan.nilaiToko("LayarSelaluMenyala")).toEqual({ value: "true" });
    expect(layarSelaluMenyala()).toBe(true);
    // On the desktop nothing but the store is involved.
    expect(jembatan.panggilan.map((p) => p.cmd).filter((c) => !c.startsWith("store."))).toEqual([]);
    jembatan.isiToko({ LayarSelaluMenyala: "false" });
    await muatLayarMenyala();
    expect(layarSelaluMenyala()).toBe(false);
  });
});

it.each([
  ["android", "mobile"],
  ["ios", "mobile"],
  ["linux", "desktop"],
  ["windows", "desktop"],
])("platform %s is %s", (nama, jenis) => {
  expect(jenisDari(nama)).toBe(jenis);
});
