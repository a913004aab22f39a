import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import { createSignal } from "solid-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { KONFIGURASI_PALSU } from "../../uji/jembatan-palsu";
import { jembatan } from "../../uji/siapkan";
import KolomIsianGambar, { base64DariDataUrl, pangkasKePng, potonganTengah, type NilaiGambar } from "./KolomIsianGambar";

/** A decoded picture of the given natural size, as the canvas sees it. */
function gambarPalsu(lebar: number, tinggi: number): HTMLImageElement {
  return Object.defineProperties(document.createElement("img"), {
    naturalWidth: { value: lebar },
    naturalHeight: { value: tinggi },
  }) as HTMLImageElement;
}

let gambar: { drawImage: ReturnType<typeof vi.fn> };
let ukuran: [number, number][];

beforeEach(() => {
  gambar = { drawImage: vi.fn() };
  ukuran = [];
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(function (this: HTMLCanvasElement) {
    return gambar as unknown as CanvasRenderingContext2D;
  } as never);
  vi.spyOn(HTMLCanvasElement.prototype, "toDataURL").mockImplementation(function (this: HTMLCanvasElement) {
    ukuran.push([this.width, this.height]);
    return `data:image/png;base64,PNG${this.width}x${this.height}`;
  });
});

describe("KolomIsianGambar crop", () => {
  it("cuts a 1000 × 600 picture to the middle 600 × 600 square on a 256 × 256 canvas", () => {
    expect(potonganTengah(1000, 600)).toEqual({ sx: 200, sy: 0, s: 600, sisi: 256 });
    const png = pangkasKePng(gambarPalsu(1000, 600));
    expect(ukuran).toEqual([[256, 256]]);
    expect(gambar.drawImage).toHaveBeenCalledWith(expect.anything(), 200, 0, 600, 600, 0, 0, 256, 256);
    expect(base64DariDataUrl(png)).toBe("PNG256x256");
  });

  it("cuts a 100 × 150 picture to rows 25 to 124, kept at 100 × 100 (no enlargement)", () => {
    expect(potonganTengah(100, 150)).toEqual({ sx: 0, sy: 25, s: 100, sisi: 100 });
    pangkasKePng(gambarPalsu(100, 150));
    expect(ukuran).toEqual([[100, 100]]);
    expect(gambar.drawImage).toHaveBeenCalledWith(expect.anything(), 0, 25, 100, 100, 0, 0, 100, 100);
  });

  it("hands back the base64 part only", () => {
    expect(base64DariDataUrl("data:image/png;base64,iVBORw0KGgo=")).toBe("iVBORw0KGgo=");
  });
});

describe("KolomIsianGambar field", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("shows the two lines while empty, and Hapus empties the value", () => {
    const [nilai, setNilai] = createSignal<NilaiGambar | null>({ sumber: "QUJD", deskripsi: "a.png" });
    const atur = vi.fn((v: NilaiGambar | null) => setNilai(v));
    jembatan.atur("app.konfigurasi", () => ({ ...KONFIGURASI_PALSU, hostMedia: "http://127.0.0.1:9/media" }));
    vi.stubGlobal("fetch", vi.fn(() => Promise.reject(new Error("offline"))));
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { getByText, queryByText, container } = render(() => <KolomIsianGambar nilai={nilai()} atur-nilai={atur} />);
    expect(queryByText("Pilih gambar")).toBeNull();
    fireEvent.click(getByText("Hapus"));
    expect(atur).toHaveBeenLastCalledWith(null);
    expect(getByText("Pilih gambar")).toBeTruthy();
    expect(getByText("Maks (256 x 256) px")).toBeTruthy();
    expect(queryByText("Hapus")).toBeNull();
    expect(container.querySelector("img")!.alt).toBe("rupa-produk");
    expect(container.querySelector<HTMLInputElement>("input[type=file]")!.accept).toBe("image/*");
  });

  it("loads an existing picture from the media host with l = 256", async () => {
    jembatan.atur("app.konfigurasi", () => ({ ...KONFIGURASI_PALSU, hostMedia: "http://127.0.0.1:9/media" }));
    const ambil = vi.fn(() => Promise.reject(new Error("offline")));
    vi.stubGlobal("fetch", ambil);
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { container } = render(() => <KolomIsianGambar nilai={{ sumber: "abc", deskripsi: "d" }} atur-nilai={() => {}} />);
    await waitFor(() => expect(container.querySelector("img")!.getAttribute("src")).toBe("http://127.0.0.1:9/media?s=abc&l=256"));
    expect(ambil).toHaveBeenCalledWith("http://127.0.0.1:9/media?s=abc&l=256");
  });
});

/** Decoding that works in jsdom: every picture "loads" at the given size. */
function gambarTerbaca(lebar: number, tinggi: number) {
  class GambarUji {
    naturalWidth = lebar;
    naturalHeight = tinggi;
    onload: (() => void) | null = null;
    onerror: (() => void) | null = null;
    set src(_: string) {
      setTimeout(() => this.onload?.(), 0);
    }
  }
  vi.stubGlobal("Image", GambarUji);
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:uji");
  const lepas = vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  return lepas;
}

function pilihBerkas(c: HTMLElement, berkas: File[]) {
  const i = c.querySelector<HTMLInputElement>("input[type=file]")!;
  Object.defineProperty(i, "files", { value: berkas, configurable: true });
  fireEvent.change(i);
}

describe("KolomIsianGambar with decodable pictures", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("a chosen file becomes base64 PNG with its name; a cancelled second chooser keeps it", async () => {
    const lepas = gambarTerbaca(1000, 600);
    const [nilai, setNilai] = createSignal<NilaiGambar | null>(null);
    const atur = vi.fn((v: NilaiGambar | null) => setNilai(v));
    const { container, findByText } = render(() => <KolomIsianGambar nilai={nilai()} atur-nilai={atur} />);
    pilihBerkas(container, [new File(["x"], "kopi.jpg", { type: "image/jpeg" })]);
    await findByText("Hapus");
    expect(atur).toHaveBeenCalledTimes(1);
    expect(atur).toHaveBeenLastCalledWith({ sumber: "PNG256x256", deskripsi: "kopi.jpg" });
    expect(lepas).toHaveBeenCalledWith("blob:uji");
    const img = container.querySelector("img")!;
    expect(img.alt).toBe("kopi.jpg");
    expect(img.getAttribute("src")).toBe("data:image/png;base64,PNG256x256");
    pilihBerkas(container, []);
    await new Promise((r) => setTimeout(r, 5));
    expect(atur).toHaveBeenCalledTimes(1);
    expect(nilai()).toEqual({ sumber: "PNG256x256", deskripsi: "kopi.jpg" });
  });

  it("an existing picture is downloaded and carried as PNG with its stored description", async () => {
    gambarTerbaca(256, 200);
    jembatan.atur("app.konfigurasi", () => ({ ...KONFIGURASI_PALSU, hostMedia: "http://127.0.0.1:9/media" }));
    vi.stubGlobal("fetch", vi.fn(async () => new Response(new Blob(["png"]))));
    const atur = vi.fn();
    render(() => <KolomIsianGambar nilai={{ sumber: "abc", deskripsi: "lama.png" }} atur-nilai={atur} />);
    await waitFor(() => expect(atur).toHaveBeenCalledWith({ sumber: "PNG256x200", deskripsi: "lama.png" }));
  });
});
