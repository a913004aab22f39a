import { afterEach, describe, expect, it, vi } from "vitest";
import { cariTarget, kotakPotong, letakKartu, leluhurDari, perluDigulir, persegiSorotan, persenKemajuan, ukurElemen, type Persegi, type Tepi } from "./sorotan";

const tepi = (atas: number, kiri: number, lebar: number, tinggi: number): Tepi => ({ atas, bawah: atas + tinggi, kiri, kanan: kiri + lebar });

describe("progress bar", () => {
  it.each([
    ["no step", null, 0, 0, 0],
    ["step 3 at 4/5", 3, 4, 5, 35],
    ["step 1 at 1/5", 1, 1, 5, 3],
    ["step 1 at 1/2", 1, 1, 2, 6],
    ["step 8 at 2/2", 8, 2, 2, 100],
    ["step 4 at 5/6", 4, 5, 6, 48],
    ["a total of 0 counts as complete", 2, 0, 0, 25],
  ] as const)("%s", (_, nomor, sekarang, total, persen) => {
    expect(persenKemajuan(nomor, sekarang, total)).toBe(persen);
  });
});

describe("card placement", () => {
  const W = 1280;
  const H = 800;
  const letak = (persegi: Persegi | null, lain: Partial<Parameters<typeof letakKartu>[0]> = {}) =>
    letakKartu({ minimal: false, jendela: false, formPenuh: false, persegi, lebarJendela: W, tinggiJendela: H, ...lain });
  const p = (atas: number, kiri: number, lebar: number, tinggi: number): Persegi => ({ atas, kiri, lebar, tinggi });

  it.each([
    ["nothing highlighted", null, {}, "kiri-bawah"],
    ["minimised wins over everything", p(700, 10, 100, 50), { minimal: true, jendela: true }, "kiri-bawah"],
    ["a window is open", p(10, 10, 50, 50), { jendela: true }, "kanan-atas"],
    ["a whole form", p(80, 20, 1200, 700), { formPenuh: true }, "kanan-atas"],
    ["top right target", p(10, 1100, 100, 40), {}, "kiri-bawah"],
    // B = 600 > 570 and L = 100 < 408: the bottom-left corner is taken.
    ["into the bottom-left corner", p(500, 100, 200, 100), {}, "kanan-bawah"],
    ["just above the corner band", p(470, 100, 200, 100), {}, "kiri-bawah"],
    ["just right of the corner band", p(500, 408, 200, 100), {}, "kiri-bawah"],
    // R = 900 > 872 as well: the bottom-right corner is taken too.
    ["along the whole bottom", p(500, 100, 800, 100), {}, "kanan-atas"],
    // T = 100 < 230 as well: the whole screen.
    ["the whole screen", p(100, 100, 800, 600), {}, "kiri-atas"],
    ["top exactly at the band", p(230, 100, 800, 400), {}, "kanan-atas"],
  ] as const)("%s", (_, persegi, lain, hasil) => {
    expect(letak(persegi, lain)).toBe(hasil);
  });
});

describe("highlight rectangle", () => {
  const jendela = kotakPotong(1000, 800, []);

  it("is the window less 4 px without scrolling ancestors", () => {
    expect(jendela).toEqual({ atas: 4, bawah: 796, kiri: 4, kanan: 996 });
  });

  it.each([
    ["grows by 8 px", tepi(100, 100, 50, 20), false, { atas: 92, kiri: 92, lebar: 66, tinggi: 36 }],
    ["grows by 4 px round a whole form", tepi(100, 100, 50, 20), true, { atas: 96, kiri: 96, lebar: 58, tinggi: 28 }],
    ["is cut at the window edge", tepi(0, 0, 50, 20), false, { atas: 4, kiri: 4, lebar: 54, tinggi: 24 }],
    ["is empty outside the window", tepi(900, 100, 50, 20), false, null],
  ] as const)("%s", (_, el, form, hasil) => {
    expect(persegiSorotan(el, jendela, form)).toEqual(hasil);
  });

  it("is cut to every scrolling ancestor less 2 px, each in its own direction", () => {
    const potong = kotakPotong(1000, 800, [
      { tepi: tepi(100, 50, 600, 300), gulirY: true, gulirX: false },
      { tepi: tepi(0, 200, 300, 800), gulirY: false, gulirX: true },
      // Collapsed or not scrolling: no effect.
      { tepi: tepi(300, 300, 0, 0), gulirY: true, gulirX: true },
      { tepi: tepi(150, 150, 10, 10), gulirY: false, gulirX: false },
    ]);
    expect(potong).toEqual({ atas: 102, bawah: 398, kiri: 202, kanan: 498 });
    // A row half scrolled out at the top of its list.
    expect(persegiSorotan(tepi(90, 250, 100, 40), potong, false)).toEqual({ atas: 102, kiri: 242, lebar: 116, tinggi: 36 });
    // Scrolled away entirely.
    expect(persegiSorotan(tepi(20, 250, 100, 40), potong, false)).toBeNull();
  });

  it.each([
    ["near the top", tepi(60, 0, 10, 10), true],
    ["near the bottom", tepi(700, 0, 10, 30), true],
    ["in the middle", tepi(72, 0, 10, 656), false],
  ] as const)("scrolls into the middle when %s", (_, el, ya) => {
    expect(perluDigulir(el, 800)).toBe(ya);
  });
});

describe("measuring the page", () => {
  afterEach(() => {
    document.body.innerHTML = "";
  });

  function kotak(el: Element, t: Tepi) {
    vi.spyOn(el, "getBoundingClientRect").mockReturnValue({
      top: t.atas,
      bottom: t.bawah,
      left: t.kiri,
      right: t.kanan,
      width: t.kanan - t.kiri,
      height: t.bawah - t.atas,
      x: t.kiri,
      y: t.atas,
      toJSON: () => ({}),
    });
  }

  it("clips a target inside a scrolling list to that list", () => {
    document.body.innerHTML = `
      <div id="luar" style="overflow: hidden">
        <ul id="daftar" style="overflow-y: auto">
          <li><button data-tur="nav-produk">Produk</button></li>
        </ul>
      </div>`;
    const tombol = document.querySelector("[data-tur='nav-produk']")!;
    kotak(document.getElementById("luar")!, tepi(0, 0, 1024, 768));
    kotak(document.getElementById("daftar")!, tepi(100, 700, 300, 400));
    kotak(tombol, tepi(80, 720, 200, 40));
    // jsdom's window is 1024 × 768.
    expect([window.innerWidth, window.innerHeight]).toEqual([1024, 768]);

    expect(leluhurDari(tombol).map((l) => [l.gulirY, l.gulirX])).toEqual([
      [false, false],
      [true, false],
      [false, false],
      [false, false],
    ]);
    expect(ukurElemen(tombol, false)).toEqual({ atas: 102, kiri: 712, lebar: 216, tinggi: 26 });
  });

  it("takes the first selector whose element has a box, and tells which one", () => {
    document.body.innerHTML = `
      <button data-tur="tambah-produk" id="a"></button>
      <button data-tur="kosong-dan-tambah" id="b"></button>
      <button data-tur="kosong-dan-tambah" id="c"></button>`;
    kotak(document.getElementById("a")!, tepi(0, 0, 0, 0));
    kotak(document.getElementById("b")!, tepi(10, 10, 20, 0));
    kotak(document.getElementById("c")!, tepi(10, 10, 20, 20));
    const t = cariTarget("[data-tur='tambah-produk'], [data-tur='kosong-dan-tambah']");
    expect(t?.el.id).toBe("c");
    expect(t?.selector).toBe("[data-tur='kosong-dan-tambah']");
    expect(cariTarget("")).toBeNull();
    expect(cariTarget("[data-tur='header-menu']")).toBeNull();
  });
});
