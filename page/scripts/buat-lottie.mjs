// Writes the four looping dotLottie animations of public/panduan/ (our own artwork).
// A dotLottie is a zip holding manifest.json and animations/<id>.json (Lottie JSON).
// Run: node page/scripts/buat-lottie.mjs
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { strToU8, zipSync } from "fflate";

const TUJUAN = join(dirname(fileURLToPath(import.meta.url)), "..", "public", "panduan");

const warna = (hex) => [1, 3, 5].map((i) => Math.round((parseInt(hex.slice(i, i + 2), 16) / 255) * 1000) / 1000).concat(1);
const BIRU = warna("#003049");
const EMAS = warna("#fcbf49");
const PUTIH = warna("#ffffff");
const TERANG = warna("#e2e8f0");
const MERAH = warna("#d62828");

const tetap = (k) => ({ a: 0, k });
const LENTUR = { o: { x: [0.42], y: [0] }, i: { x: [0.58], y: [1] } };
/** Animated property from [frame, value] pairs; values are lists. */
const gerak = (...titik) => ({
  a: 1,
  k: titik.map(([t, s], i) => (i < titik.length - 1 ? { t, s, ...LENTUR } : { t, s })),
});

const isi = (c) => ({ ty: "fl", c: tetap(c), o: tetap(100), r: 1 });
const garis = (c, w) => ({ ty: "st", c: tetap(c), o: tetap(100), w: tetap(w), lc: 2, lj: 2 });
const ubah = () => ({ ty: "tr", p: tetap([0, 0]), a: tetap([0, 0]), s: tetap([100, 100]), r: tetap(0), o: tetap(100) });
const kotak = (ukuran, r = 0, pusat = [0, 0]) => ({ ty: "rc", p: typeof pusat[0] === "number" ? tetap(pusat) : pusat, s: Array.isArray(ukuran) ? tetap(ukuran) : ukuran, r: tetap(r) });
const elips = (ukuran, pusat = [0, 0]) => ({ ty: "el", p: tetap(pusat), s: Array.isArray(ukuran) ? tetap(ukuran) : ukuran });
const jalur = (titik, tutup = false) => ({
  ty: "sh",
  ks: tetap({ c: tutup, v: titik, i: titik.map(() => [0, 0]), o: titik.map(() => [0, 0]) }),
});
const grup = (...it) => ({ ty: "gr", it: [...it, ubah()] });

let indeks = 0;
/** A shape layer (within `shapes`, the first group is drawn on top); `ks` overrides the layer transform (position, scale, rotation, opacity). */
function lapisan(nama, op, shapes, ks = {}) {
  indeks += 1;
  return {
    ddd: 0,
    ind: indeks,
    ty: 4,
    nm: nama,
    sr: 1,
    ks: { o: tetap(100), r: tetap(0), p: tetap([0, 0, 0]), a: tetap([0, 0, 0]), s: tetap([100, 100, 100]), ...ks },
    ao: 0,
    shapes,
    ip: 0,
    op,
    st: 0,
    bm: 0,
  };
}

function animasi(nama, w, h, fr, op, layers) {
  // Lottie draws the first layer on top; callers list layers back to front.
  return { v: "5.7.4", fr, ip: 0, op, w, h, nm: nama, ddd: 0, assets: [], layers: layers.reverse() };
}

/** Bars rising towards a goal line, with a coin popping at the top. */
function targetPenjualan() {
  indeks = 0;
  const op = 96;
  const dasar = 860;
  const batang = [0, 1, 2, 3, 4].map((i) => {
    const x = 560 + i * 200;
    const tinggi = 180 + i * 110;
    const mulai = i * 8;
    return lapisan(`batang-${i}`, op, [grup(kotak([120, tinggi], 18, [0, -tinggi / 2]), isi(i === 4 ? EMAS : PUTIH))], {
      p: tetap([x, dasar, 0]),
      s: gerak([mulai, [100, 0, 100]], [mulai + 24, [100, 100, 100]], [op - 16, [100, 100, 100]], [op, [100, 0, 100]]),
    });
  });
  return animasi("Business financial and sales goals", 1920, 1080, 29.97, op, [
    lapisan("latar", op, [grup(kotak([1500, 860], 60), isi(BIRU))], { p: tetap([960, 540, 0]) }),
    lapisan("alas", op, [grup(kotak([1160, 14], 7), isi(TERANG))], { p: tetap([960, dasar + 7, 0]) }),
    lapisan("sasaran", op, [grup(jalur([[-580, 0], [580, 0]]), garis(EMAS, 10))], {
      p: tetap([960, 300, 0]),
      o: gerak([0, [0]], [40, [100]], [op - 16, [100]], [op, [0]]),
    }),
    ...batang,
    lapisan("koin", op, [grup(elips([50, 50]), garis(BIRU, 8)), grup(elips([90, 90]), isi(EMAS))], {
      p: gerak([36, [1360, 420, 0]], [60, [1360, 230, 0]], [op, [1360, 230, 0]]),
      o: gerak([36, [0]], [48, [100]], [op - 16, [100]], [op, [0]]),
    }),
  ]);
}

/** A shop front whose awning sways while a bag bounces at its door. */
function usaha() {
  indeks = 0;
  const op = 135;
  return animasi("Business", 500, 500, 30, op, [
    lapisan("latar", op, [grup(elips([440, 440]), isi(TERANG))], { p: tetap([250, 250, 0]) }),
    lapisan("toko", op, [grup(kotak([70, 110], 8, [-60, 30]), isi(PUTIH)), grup(kotak([80, 60], 8, [60, 0]), isi(EMAS)), grup(kotak([260, 170], 14, [0, 0]), isi(BIRU))], {
      p: tetap([250, 300, 0]),
    }),
    lapisan(
      "atap",
      op,
      [0, 1, 2, 3, 4].map((i) => grup(kotak([56, 70], 10, [-112 + i * 56, 0]), isi(i % 2 ? PUTIH : EMAS))),
      { p: tetap([250, 190, 0]), r: gerak([0, [-3]], [67, [3]], [op, [-3]]) },
    ),
    lapisan("tas", op, [grup(kotak([70, 80], 12), isi(EMAS)), grup(jalur([[-18, -40], [-18, -58], [18, -58], [18, -40]]), garis(BIRU, 8))], {
      p: gerak([0, [400, 355, 0]], [22, [400, 300, 0]], [45, [400, 355, 0]], [67, [400, 320, 0]], [90, [400, 355, 0]], [op, [400, 355, 0]]),
    }),
  ]);
}

/** Dashboard tiles that pulse in turn beside a ring that fills. */
function analisisData() {
  indeks = 0;
  const op = 180;
  const ubin = [0, 1, 2].map((i) =>
    lapisan(`ubin-${i}`, op, [grup(kotak([220, 90], 20), isi(i === 1 ? EMAS : PUTIH))], {
      p: tetap([640, 300 + i * 140, 0]),
      s: gerak([i * 30, [100, 100, 100]], [i * 30 + 20, [108, 108, 100]], [i * 30 + 40, [100, 100, 100]], [op, [100, 100, 100]]),
    }),
  );
  return animasi("Isometric data analysis", 964, 964, 30, op, [
    lapisan("latar", op, [grup(kotak([840, 840], 80), isi(BIRU))], { p: tetap([482, 482, 0]), r: tetap(0) }),
    lapisan("cincin", op, [grup(elips([300, 300]), garis(TERANG, 44))], { p: tetap([300, 440, 0]) }),
    lapisan(
      "isi-cincin",
      op,
      [
        grup(elips([300, 300]), garis(EMAS, 44), {
          ty: "tm",
          s: tetap(0),
          e: gerak([0, [0]], [120, [100]], [op, [100]]),
          o: tetap(0),
          m: 1,
        }),
      ],
      { p: tetap([300, 440, 0]), r: tetap(-90) },
    ),
    lapisan("titik", op, [grup(elips([70, 70]), isi(MERAH))], {
      p: tetap([300, 440, 0]),
      s: gerak([0, [80, 80, 100]], [90, [120, 120, 100]], [op, [80, 80, 100]]),
    }),
    ...ubin,
  ]);
}

/** A magnifier drifting in a loop over scattered dots. */
function jelajah() {
  indeks = 0;
  const op = 150;
  const titik = [
    [150, 170],
    [330, 150],
    [250, 260],
    [140, 350],
    [360, 340],
  ].map(([x, y], i) => grup(elips([26, 26], [x - 250, y - 250]), isi(i % 2 ? EMAS : BIRU)));
  return animasi("Discover", 500, 500, 25, op, [
    lapisan("latar", op, [grup(elips([440, 440]), isi(TERANG))], { p: tetap([250, 250, 0]) }),
    lapisan("titik", op, titik, { p: tetap([250, 250, 0]) }),
    lapisan("kaca", op, [grup(elips([130, 130]), garis(BIRU, 18)), grup(jalur([[48, 48], [105, 105]]), garis(BIRU, 24))], {
      p: gerak([0, [200, 210, 0]], [37, [300, 200, 0]], [75, [300, 300, 0]], [112, [200, 300, 0]], [op, [200, 210, 0]]),
      r: gerak([0, [-8]], [75, [8]], [op, [-8]]),
    }),
  ]);
}

function dotLottie(id, data) {
  // Manifest version 1: the player bundled with the page loads it (it refused our version 2 form).
  const manifest = {
    version: "1",
    generator: "tendara buat-lottie",
    author: "Tendara",
    animations: [{ id, loop: true, autoplay: true, speed: 1, direction: 1 }],
  };
  // A fixed date keeps the archive bytes the same on every run.
  const mtime = new Date("2025-01-01T00:00:00Z");
  return zipSync(
    {
      "manifest.json": [strToU8(JSON.stringify(manifest)), { mtime }],
      [`animations/${id}.json`]: [strToU8(JSON.stringify(data)), { mtime }],
    },
    { level: 9 },
  );
}

mkdirSync(TUJUAN, { recursive: true });
const berkas = [
  ["Business financial and sales goals.lottie", "target-penjualan", targetPenjualan()],
  ["Business.lottie", "usaha", usaha()],
  ["Isometric data analysis.lottie", "analisis-data", analisisData()],
  ["Discover.lottie", "jelajah", jelajah()],
];
for (const [nama, id, data] of berkas) {
  writeFileSync(join(TUJUAN, nama), dotLottie(id, data));
  console.log(nama);
}
