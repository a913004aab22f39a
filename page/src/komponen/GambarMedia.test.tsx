import { render, waitFor } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import { halaman } from "../layanan/platform";
import { BATAS_MEMUAT_MS } from "./Memuat";
import { DIREKTORI_LOKAL_PALSU } from "../../uji/jembatan-palsu";
import GambarMedia from "./GambarMedia";

const DIR = DIREKTORI_LOKAL_PALSU + "/gambar";

function pasangUnduhan(bytes = [1, 2, 3], ok = true) {
  const f = vi.fn(async (_alamat: string) => (ok ? new Response(new Uint8Array(bytes)) : new Response("no", { status: 404 })));
  vi.stubGlobal("fetch", f);
  return f;
}

describe("GambarMedia", () => {
  it("spins while resolving, then shows the picture as the background", async () => {
    pasangUnduhan();
    const { container } = render(() => <GambarMedia ni="p3" media={null} class="h-10 w-10" />);
    expect(container.querySelector("[role=status]")).not.toBeNull();
    await waitFor(() => expect(container.querySelector("[data-gambar]")).not.toBeNull());
    const kotak = container.querySelector<HTMLElement>("[data-gambar]")!;
    expect(kotak.className).toBe("h-10 w-10");
    expect(kotak.style.backgroundImage).toContain("tendara-berkas://lokal/" + encodeURIComponent(DIR + "/p3"));
    expect(kotak.style.backgroundSize).toBe("cover");
  });

  it("never starts the program over while a picture is slow", async () => {
    vi.useFakeTimers();
    try {
      vi.stubGlobal("fetch", vi.fn(() => new Promise<Response>(() => {})));
      const muatUlang = vi.spyOn(halaman, "muatUlangDi").mockImplementation(() => {});
      const { container } = render(() => <GambarMedia ni="p9" media={null} />);
      await vi.advanceTimersByTimeAsync(BATAS_MEMUAT_MS * 2);
      expect(container.querySelector("[role=status]")).not.toBeNull();
      expect(muatUlang).not.toHaveBeenCalled();
    } finally {
      vi.useRealTimers();
    }
  });
});
