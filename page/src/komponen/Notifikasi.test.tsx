import { render } from "@solidjs/testing-library";
import { Show, createSignal } from "solid-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CatatanNotifikasi } from "./jenis";
import Notifikasi from "./Notifikasi";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function pasang() {
  const [n, setN] = createSignal<CatatanNotifikasi | null>(null);
  const tutup = vi.fn(() => setN(null));
  const hasil = render(() => <Show when={n()}>{(catatan) => <Notifikasi N={catatan} />}</Show>);
  return { ...hasil, setN, tutup, kotak: () => hasil.container.querySelector<HTMLElement>("[role=alert]") };
}

describe("Notifikasi", () => {
  it("closes itself 2000 ms after it appears, red for G", () => {
    const { setN, tutup, kotak } = pasang();
    setN({ status: "G", teks: "Kesalahan server, silakan coba beberapa saat lagi", "atur-ulang": tutup });
    expect(kotak()?.className).toContain("bg-red-400");
    vi.advanceTimersByTime(1999);
    expect(tutup).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(tutup).toHaveBeenCalledTimes(1);
  });

  it("a replacement changes text and colour but keeps the first timer", () => {
    const { setN, tutup, kotak } = pasang();
    setN({ status: "G", teks: "Gagal", "atur-ulang": tutup });
    vi.advanceTimersByTime(1500);
    setN({ status: "B", teks: "Berhasil", "atur-ulang": tutup });
    expect(kotak()?.textContent).toBe("Berhasil");
    expect(kotak()?.className).toContain("bg-green-500");
    expect(kotak()?.className).not.toContain("bg-red-400");
    vi.advanceTimersByTime(500);
    expect(tutup).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(5000);
    expect(tutup).toHaveBeenCalledTimes(1);
  });

  it("a replacement that moves putaran gets the full time again", () => {
    const [n, setN] = createSignal<CatatanNotifikasi | null>(null);
    const [putaran, setPutaran] = createSignal(1);
    const tutup = vi.fn(() => setN(null));
    render(() => <Show when={n()}>{(catatan) => <Notifikasi N={catatan} putaran={putaran} />}</Show>);
    setN({ status: "B", teks: "Transaksi berhasil", "atur-ulang": tutup });
    vi.advanceTimersByTime(1500);
    setPutaran(2);
    setN({ status: "G", teks: "Struk gagal dicetak", "atur-ulang": tutup });
    vi.advanceTimersByTime(1999);
    expect(tutup).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(tutup).toHaveBeenCalledTimes(1);
  });

  it("a notification removed early never fires its timer", () => {
    const { setN, tutup } = pasang();
    setN({ status: "B", teks: "Tersimpan", "atur-ulang": tutup });
    vi.advanceTimersByTime(1000);
    setN(null);
    vi.advanceTimersByTime(5000);
    expect(tutup).not.toHaveBeenCalled();
  });
});
