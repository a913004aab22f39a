import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import { describe, expect, it } from "vitest";
import { selesaikan, sistemMemilih } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import { layarSelaluMenyala } from "../layanan/layar-menyala";
import App from "./App";

const akarGelap = () => document.documentElement.classList.contains("dark");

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
