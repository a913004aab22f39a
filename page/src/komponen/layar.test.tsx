import { render } from "@solidjs/testing-library";
import type { JSX } from "solid-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { buatLayar, type Layar } from "./layar";
import { LAMA_NOTIFIKASI_MS } from "./Notifikasi";

// Exit animations never end under jsdom: without them a closed notification leaves at once.
vi.mock("solid-motionone", async (asli) => ({ ...(await asli<typeof import("solid-motionone")>()), Presence: (p: { children: JSX.Element }) => p.children }));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const teks = () => document.getElementById("notifikasi")!.textContent;

function pasang(): Layar {
  let layar!: Layar;
  render(() => {
    layar = buatLayar();
    return <layar.Tampilan />;
  });
  return layar;
}

describe("a notification replacing a shown one", () => {
  it.each<[string, (l: Layar) => void, number]>([
    // The shared rule: a replacement keeps the first one's timer.
    ["gagal keeps what was left", (l) => l.gagal("Struk gagal dicetak"), 500],
    ["gagalBaru gets its own full time", (l) => l.gagalBaru("Struk gagal dicetak"), LAMA_NOTIFIKASI_MS],
  ])("%s", (_n, ganti, sisa) => {
    const l = pasang();
    l.berhasil("Transaksi berhasil");
    vi.advanceTimersByTime(1500);
    ganti(l);
    expect(teks()).toBe("Struk gagal dicetak");
    vi.advanceTimersByTime(sisa - 1);
    expect(teks()).toBe("Struk gagal dicetak");
    vi.advanceTimersByTime(1);
    expect(teks()).toBe("");
  });

  it("gagalBaru also clears busy, and shows alone for its full time", () => {
    const l = pasang();
    l.sibuk();
    l.gagalBaru("Struk gagal dicetak");
    expect(l.memuat()).toBeNull();
    vi.advanceTimersByTime(LAMA_NOTIFIKASI_MS - 1);
    expect(teks()).toBe("Struk gagal dicetak");
    vi.advanceTimersByTime(1);
    expect(teks()).toBe("");
  });
});
