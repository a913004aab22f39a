import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { fireEvent, render } from "@solidjs/testing-library";
import { Show, createSignal } from "solid-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { selesaikanMikro } from "../../uji/bantu";
import { pemutarLottie } from "../../uji/lottie-palsu";
import { LapisanJendela } from "../dasar/lapisan";
import { halaman } from "../layanan/platform";
import Jendela from "./Jendela";
import KosongDanTambah from "./KosongDanTambah";
import Memuat, { BATAS_MEMUAT_MS } from "./Memuat";

describe("Memuat", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each(["logo", "lingkaran"] as const)("reloads at / when the %s indicator is still shown after 20 000 ms", (tipe) => {
    const muatUlang = vi.spyOn(halaman, "muatUlangDi").mockImplementation(() => {});
    render(() => <Memuat M={() => ({ tipe })} />);
    vi.advanceTimersByTime(19_999);
    expect(muatUlang).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(muatUlang).toHaveBeenCalledWith("/");
  });

  it("an indicator removed in time does not reload", () => {
    const muatUlang = vi.spyOn(halaman, "muatUlangDi").mockImplementation(() => {});
    const [sibuk, setSibuk] = createSignal(true);
    render(() => (
      <Show when={sibuk()}>
        <Memuat M={() => ({ tipe: "lingkaran" })} />
      </Show>
    ));
    vi.advanceTimersByTime(19_000);
    setSibuk(false);
    vi.advanceTimersByTime(10_000);
    expect(muatUlang).not.toHaveBeenCalled();
  });

  it("waits while a window is open and counts the full time again once it closes", async () => {
    const muatUlang = vi.spyOn(halaman, "muatUlangDi").mockImplementation(() => {});
    const [jendela, setJendela] = createSignal(true);
    render(() => (
      <>
        <Memuat M={() => ({ tipe: "lingkaran" })} />
        <LapisanJendela>
          <Show when={jendela()}>
            <Jendela atur-ulang={() => setJendela(false)}>
              <input aria-label="PIN" />
            </Jendela>
          </Show>
        </LapisanJendela>
      </>
    ));
    await selesaikanMikro();
    // Typing a PIN for a minute loses nothing.
    vi.advanceTimersByTime(60_000);
    expect(muatUlang).not.toHaveBeenCalled();
    setJendela(false);
    await selesaikanMikro();
    await vi.advanceTimersByTimeAsync(BATAS_MEMUAT_MS - 1);
    expect(muatUlang).not.toHaveBeenCalled();
    // The window may take a moment to play its exit before it leaves the layer.
    await vi.advanceTimersByTimeAsync(1_000);
    expect(muatUlang).toHaveBeenCalledWith("/");
  });

  it("shows the 240 × 240 logo for the logo kind and a spinner otherwise", () => {
    const { container } = render(() => (
      <>
        <Memuat M={() => ({ tipe: "logo" })} />
        <Memuat M={() => ({ tipe: "lingkaran" })} />
      </>
    ));
    const logo = container.querySelector("img")!;
    expect([logo.getAttribute("src"), logo.width, logo.height]).toEqual(["/logo-tendara.png", 240, 240]);
    expect(container.querySelector("svg.putar-langkah")).not.toBeNull();
  });

  it("turns its circle once a second in steps: a smooth spin repaints the page on every screen refresh", () => {
    const css = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "../gaya.css"), "utf8");
    const aturan = css.match(/@utility putar-langkah\s*{([^}]*)}/)?.[1] ?? "";
    expect(aturan).toMatch(/animation:\s*putar-langkah\s+1s\s+steps\(\d+,\s*end\)\s+infinite/);
    // No view keeps the per-frame spin.
    const sumber = (d: string): string[] =>
      readdirSync(d, { withFileTypes: true }).flatMap((e) =>
        e.isDirectory() ? sumber(join(d, e.name)) : /\.tsx?$/.test(e.name) && !/\.test\./.test(e.name) ? [join(d, e.name)] : [],
      );
    const berputar = sumber(join(dirname(fileURLToPath(import.meta.url)), "..")).filter((f) => readFileSync(f, "utf8").includes("animate-spin"));
    expect(berputar).toEqual([]);
  });
});

describe("KosongDanTambah", () => {
  it("is one button with its marker that plays Discover in a loop and calls fungsi", () => {
    const fungsi = vi.fn();
    const { getByRole, unmount } = render(() => <KosongDanTambah judul="Belum ada produk" deskripsi="Tambahkan produk pertamamu" fungsi={fungsi} />);
    const tombol = getByRole("button");
    expect(tombol.dataset.tur).toBe("kosong-dan-tambah");
    expect(tombol.textContent).toContain("Kamu bisa sentuh halaman ini untuk melanjutkan");
    fireEvent.click(tombol.querySelector("h2")!);
    expect(fungsi).toHaveBeenCalledTimes(1);
    expect(pemutarLottie.dibuat).toMatchObject([{ src: "/panduan/Discover.lottie", loop: true, autoplay: true }]);
    unmount();
    expect(pemutarLottie.dihancurkan).toBe(1);
  });
});
