import { render, waitFor } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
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
});
