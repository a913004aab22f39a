import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import { selesaikan } from "../uji/bantu";
import { jembatan } from "../uji/siapkan";
import App from "./App";
import { aturLayarMenyala, layarSelaluMenyala, muatLayarMenyala } from "./layar-menyala";
import { jenisDari } from "./platform";
import { alihTema, muatTema, tema } from "./tema";

function sistemMemilih(gelap: boolean) {
  vi.stubGlobal(
    "matchMedia",
    vi.fn((q: string) => ({ matches: gelap && q === "(prefers-color-scheme: dark)", media: q, addEventListener() {}, removeEventListener() {} })),
  );
}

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

describe("application root", () => {
  it("applies the stored theme, flips fullscreen on F11 and suppresses the context menu", async () => {
    sistemMemilih(false);
    jembatan.isiToko({ Tema: "gelap", LayarSelaluMenyala: "true" });
    const { container } = render(() => <App />);
    await waitFor(() => expect(akarGelap()).toBe(true));
    expect(layarSelaluMenyala()).toBe(true);

    fireEvent.keyUp(window, { key: "F11" });
    await selesaikan();
    expect(jembatan.layarPenuh).toBe(true);
    fireEvent.keyUp(window, { key: "F11" });
    await selesaikan();
    expect(jembatan.layarPenuh).toBe(false);
    expect(jembatan.panggilanDari("window.set_fullscreen")).toEqual([{ fullscreen: true }, { fullscreen: false }]);

    const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    container.dispatchEvent(menu);
    expect(menu.defaultPrevented).toBe(true);
  });

  it("shows the start screen's logo at /", async () => {
    sistemMemilih(false);
    const { findByAltText } = render(() => <App />);
    expect((await findByAltText("logo-tendara")).getAttribute("src")).toBe("/logo-tendara.png");
  });
});
