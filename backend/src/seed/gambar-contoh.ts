// Pictures for the demo catalogue, drawn here so that nothing has to be
// shipped or fetched: a flat tile with one simple shape, anti-aliased from
// signed distances (negative inside a shape, in pixels).

import { PNG } from "pngjs";

const SISI = 320;

type Warna = readonly [number, number, number];
type Sdf = (x: number, y: number) => number;
interface Lapis { bentuk: Sdf; warna: Warna; alfa?: number }
interface Ubin { latar: Warna; lapis: Lapis[] }

const warna = (hex: string): Warna => [parseInt(hex.slice(1, 3), 16), parseInt(hex.slice(3, 5), 16), parseInt(hex.slice(5, 7), 16)];
const PUTIH = warna("#ffffff");
const HITAM = warna("#000000");

// ---- shapes ----

const panjang = (x: number, y: number) => Math.sqrt(x * x + y * y);

const lingkaran = (cx: number, cy: number, r: number): Sdf => (x, y) => panjang(x - cx, y - cy) - r;

/** A box of half-width `lw` and half-height `lt`, corners rounded by `r`. */
function kotak(cx: number, cy: number, lw: number, lt: number, r = 0): Sdf {
  return (x, y) => {
    const qx = Math.abs(x - cx) - lw + r, qy = Math.abs(y - cy) - lt + r;
    return panjang(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
  };
}

/** A segment from a to b with rounded ends of radius r. */
function kapsul(ax: number, ay: number, bx: number, by: number, r: number): Sdf {
  const dx = bx - ax, dy = by - ay, panjang2 = dx * dx + dy * dy;
  return (x, y) => {
    const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / panjang2));
    return panjang(x - ax - t * dx, y - ay - t * dy) - r;
  };
}

/** Close enough to an ellipse for soft shadows. */
const elips = (cx: number, cy: number, rx: number, ry: number): Sdf => (x, y) =>
  (panjang((x - cx) / rx, (y - cy) / ry) - 1) * Math.min(rx, ry);

const gabung = (...bentuk: Sdf[]): Sdf => (x, y) => {
  let d = Infinity;
  for (const b of bentuk) d = Math.min(d, b(x, y));
  return d;
};
const iris = (a: Sdf, b: Sdf): Sdf => (x, y) => Math.max(a(x, y), b(x, y));
const kurangi = (a: Sdf, b: Sdf): Sdf => (x, y) => Math.max(a(x, y), -b(x, y));
const cincin = (a: Sdf, tebal: number): Sdf => (x, y) => Math.abs(a(x, y)) - tebal;
const susut = (a: Sdf, jarak: number): Sdf => (x, y) => a(x, y) + jarak;
const diAtas = (garis: number): Sdf => (_x, y) => y - garis;
const diBawah = (garis: number): Sdf => (_x, y) => garis - y;

const bayangan = (cx: number, cy: number, rx: number): Lapis => ({ bentuk: elips(cx, cy, rx, rx * 0.12), warna: HITAM, alfa: 0.09 });

// ---- objects ----

function cangkir(cx: number, cy: number, s: number, badan: string, piring: string, pita: string): Lapis[] {
  const tubuh = gabung(kotak(cx, cy - 25 * s, 72 * s, 45 * s, 4 * s), kotak(cx, cy + 5 * s, 72 * s, 65 * s, 42 * s));
  return [
    bayangan(cx, cy + 92 * s, 120 * s),
    { bentuk: kapsul(cx - 22 * s, cy - 92 * s, cx - 22 * s, cy - 125 * s, 6 * s), warna: PUTIH, alfa: 0.7 },
    { bentuk: kapsul(cx + 18 * s, cy - 98 * s, cx + 18 * s, cy - 138 * s, 6 * s), warna: PUTIH, alfa: 0.7 },
    { bentuk: kotak(cx, cy + 78 * s, 112 * s, 11 * s, 11 * s), warna: warna(piring) },
    { bentuk: cincin(lingkaran(cx + 76 * s, cy, 28 * s), 9 * s), warna: warna(badan) },
    { bentuk: tubuh, warna: warna(badan) },
    { bentuk: iris(tubuh, kotak(cx, cy + 2 * s, 80 * s, 15 * s)), warna: warna(pita) },
  ];
}

function gelas(cairan: string, sedotan: string, atas: Lapis[]): Lapis[] {
  const dalam = kotak(160, 170, 50, 92, 10);
  return [
    bayangan(160, 272, 85),
    { bentuk: kapsul(178, 210, 215, 42, 6), warna: warna(sedotan) },
    { bentuk: kotak(160, 170, 58, 100, 14), warna: PUTIH, alfa: 0.6 },
    { bentuk: iris(dalam, diBawah(118)), warna: warna(cairan) },
    ...atas.map((l) => ({ ...l, bentuk: iris(l.bentuk, dalam) })),
  ];
}

function mangkuk(badan: string, isi: string, hiasan: Lapis[]): Lapis[] {
  return [
    bayangan(160, 282, 110),
    { bentuk: iris(lingkaran(160, 180, 98), diAtas(180)), warna: warna(isi) },
    ...hiasan,
    { bentuk: kotak(160, 272, 44, 10, 5), warna: warna(badan) },
    { bentuk: iris(lingkaran(160, 158, 124), diBawah(178)), warna: warna(badan) },
    { bentuk: iris(lingkaran(160, 158, 124), iris(diBawah(178), diAtas(192))), warna: PUTIH, alfa: 0.25 },
  ];
}

const roti: Lapis[] = (() => {
  const bentuk = gabung(lingkaran(108, 128, 54), lingkaran(212, 128, 54), kotak(160, 190, 104, 62, 14), kotak(160, 128, 52, 54));
  return [
    bayangan(160, 262, 115),
    { bentuk, warna: warna("#b9773a") },
    { bentuk: susut(bentuk, 14), warna: warna("#f2cf95") },
    { bentuk: iris(susut(bentuk, 14), gabung(kapsul(100, 120, 220, 200, 9), kapsul(96, 170, 196, 232, 9))), warna: warna("#5a3a29") },
  ];
})();

const croissant: Lapis[] = (() => {
  const sabit = kurangi(lingkaran(160, 140, 104), lingkaran(160, 76, 92));
  const garis = [0.62, 1.1, 1.57, 2.04, 2.52].map((sudut) =>
    kapsul(160, 140, 160 + Math.cos(sudut) * 120, 140 + Math.sin(sudut) * 120, 3.5));
  return [
    bayangan(160, 256, 100),
    { bentuk: sabit, warna: warna("#dd9a48") },
    { bentuk: iris(susut(sabit, 10), gabung(...garis)), warna: warna("#a8642a"), alfa: 0.55 },
  ];
})();

const donat: Lapis[] = (() => {
  const taburan: Lapis[] = [];
  const warnaTaburan = ["#4f9dde", "#f2c14e", "#7bc47f", "#ffffff", "#e0607e"];
  for (let i = 0; i < 14; i++) {
    const sudut = i * 0.449 + 0.3, r = 80 + ((i * 7) % 5 - 2) * 6, arah = i * 1.1;
    const x = 160 + Math.cos(sudut) * r, y = 165 + Math.sin(sudut) * r;
    taburan.push({ bentuk: kapsul(x - Math.cos(arah) * 6, y - Math.sin(arah) * 6, x + Math.cos(arah) * 6, y + Math.sin(arah) * 6, 3), warna: warna(warnaTaburan[i % 5]) });
  }
  return [
    bayangan(160, 272, 112),
    { bentuk: cincin(lingkaran(160, 165, 80), 44), warna: warna("#d39a5b") },
    { bentuk: cincin(lingkaran(160, 165, 80), 33), warna: warna("#f8e9ee") },
    ...taburan,
  ];
})();

const kantong: Lapis[] = (() => {
  const badan = kotak(160, 172, 82, 112, 18);
  const jendela = lingkaran(160, 190, 48);
  return [
    bayangan(160, 292, 95),
    { bentuk: badan, warna: warna("#e9a93b") },
    { bentuk: iris(badan, diAtas(100)), warna: warna("#b83b30") },
    { bentuk: jendela, warna: warna("#fbeab9") },
    { bentuk: iris(jendela, gabung(lingkaran(145, 205, 24), lingkaran(178, 182, 22), lingkaran(170, 220, 18))), warna: warna("#f0c56a") },
  ];
})();

const botol: Lapis[] = (() => {
  const badan = gabung(kotak(160, 192, 62, 88, 24), kotak(160, 112, 42, 32, 22), kotak(160, 80, 26, 24, 6));
  return [
    bayangan(160, 285, 80),
    { bentuk: badan, warna: PUTIH },
    { bentuk: kotak(160, 54, 30, 14, 5), warna: warna("#2d6a9f") },
    { bentuk: iris(badan, kotak(160, 200, 70, 34)), warna: warna("#9cc3e6") },
    { bentuk: lingkaran(160, 200, 14), warna: PUTIH },
  ];
})();

function hadiah(badan: string, pita: string): Lapis[] {
  const kotakBawah = kotak(160, 196, 92, 72, 8), tutup = kotak(160, 118, 104, 22, 6);
  return [
    bayangan(160, 275, 110),
    { bentuk: cincin(lingkaran(136, 82, 20), 7), warna: warna(pita) },
    { bentuk: cincin(lingkaran(184, 82, 20), 7), warna: warna(pita) },
    { bentuk: kotakBawah, warna: warna(badan) },
    { bentuk: tutup, warna: warna(badan) },
    { bentuk: iris(tutup, diBawah(124)), warna: HITAM, alfa: 0.12 },
    { bentuk: iris(gabung(kotakBawah, tutup), kotak(160, 170, 14, 200)), warna: warna(pita) },
  ];
}

const UBIN = {
  "kopi-susu": { latar: warna("#ecdfcc"), lapis: cangkir(150, 170, 1, "#8b5e3c", "#6f4a2f", "#c89f74") },
  "kopi-hitam": { latar: warna("#d5e3de"), lapis: cangkir(150, 170, 1, "#3e2c23", "#2c1f18", "#7a9e94") },
  "es-teh": {
    latar: warna("#f6e3c1"),
    lapis: gelas("#c9772b", "#d1495b", [
      { bentuk: kotak(140, 140, 17, 17, 4), warna: PUTIH, alfa: 0.5 },
      { bentuk: kotak(176, 162, 16, 16, 4), warna: PUTIH, alfa: 0.5 },
    ]),
  },
  "teh-tarik": {
    latar: warna("#ead6d0"),
    lapis: gelas("#c39a72", "#5b8e7d", [{ bentuk: kotak(160, 122, 60, 12), warna: warna("#f3e6d6") }]),
  },
  roti: { latar: warna("#f6e0bd"), lapis: roti },
  croissant: { latar: warna("#fcecd0"), lapis: croissant },
  donat: { latar: warna("#f5d3de"), lapis: donat },
  keripik: { latar: warna("#fff3c4"), lapis: kantong },
  "nasi-goreng": {
    latar: warna("#fbe3c8"),
    lapis: mangkuk("#2f6690", "#e2a03f", [
      { bentuk: lingkaran(190, 138, 30), warna: PUTIH },
      { bentuk: lingkaran(192, 136, 12), warna: warna("#f4b400") },
      { bentuk: lingkaran(128, 150, 8), warna: warna("#4f772d") },
      { bentuk: lingkaran(150, 128, 7), warna: warna("#4f772d") },
    ]),
  },
  "mie-goreng": {
    latar: warna("#e3efd3"),
    lapis: mangkuk("#b23a48", "#e7b75f", [0, 1, 2, 3].map((i) => ({
      bentuk: iris(cincin(lingkaran(160, 215 - i * 4, 58 + i * 14), 3), diAtas(176)), warna: warna("#c48a32"),
    }))),
  },
  susu: { latar: warna("#dcebf7"), lapis: botol },
  "paket-pagi": { latar: warna("#e8e1f5"), lapis: hadiah("#7e5ba6", "#f2c14e") },
  "paket-kopi": { latar: warna("#d9ead3"), lapis: [...cangkir(108, 178, 0.62, "#6f4a2f", "#4e3421", "#c89f74"), ...cangkir(218, 192, 0.62, "#8b5e3c", "#6f4a2f", "#e0c097")] },
} satisfies Record<string, Ubin>;

export type JenisGambar = keyof typeof UBIN;

const BLOK = 8;
const LUAR = 0, DALAM = 1, TEPI = 2;

function lukis(ubin: Ubin): PNG {
  const png = new PNG({ width: SISI, height: SISI });
  const lapis = ubin.lapis;
  // Distances change by at most one pixel per pixel, so a block whose centre
  // lies far enough outside (or inside) a shape is wholly outside (or inside).
  const jangkau = BLOK * Math.SQRT1_2 + 0.5;
  const keadaan = new Uint8Array(lapis.length);
  for (let by = 0; by < SISI; by += BLOK) {
    for (let bx = 0; bx < SISI; bx += BLOK) {
      for (let n = 0; n < lapis.length; n++) {
        const d = lapis[n].bentuk(bx + BLOK / 2, by + BLOK / 2);
        keadaan[n] = d > jangkau ? LUAR : d < -jangkau ? DALAM : TEPI;
      }
      for (let py = by; py < by + BLOK; py++) {
        for (let px = bx; px < bx + BLOK; px++) {
          let r = ubin.latar[0], g = ubin.latar[1], b = ubin.latar[2];
          for (let n = 0; n < lapis.length; n++) {
            if (keadaan[n] === LUAR) continue;
            const l = lapis[n];
            const isi = keadaan[n] === DALAM ? 1 : Math.min(1, Math.max(0, 0.5 - l.bentuk(px + 0.5, py + 0.5)));
            const tutup = isi * (l.alfa ?? 1);
            r += (l.warna[0] - r) * tutup;
            g += (l.warna[1] - g) * tutup;
            b += (l.warna[2] - b) * tutup;
          }
          const i = (py * SISI + px) * 4;
          png.data[i] = Math.round(r);
          png.data[i + 1] = Math.round(g);
          png.data[i + 2] = Math.round(b);
          png.data[i + 3] = 255;
        }
      }
    }
  }
  return png;
}

export interface PngContoh { bita: Buffer; lebar: number; tinggi: number }

const dilukis = new Map<JenisGambar, PngContoh>();

/** The encoded picture of one kind; made once per process, since every seeded location asks again. */
export function gambarContoh(jenis: JenisGambar): PngContoh {
  let hasil = dilukis.get(jenis);
  if (!hasil) {
    hasil = { bita: PNG.sync.write(lukis(UBIN[jenis]), { filterType: 1 }), lebar: SISI, tinggi: SISI };
    dilukis.set(jenis, hasil);
  }
  return hasil;
}
