// Images arrive as base64 PNG in `gambar.sumber`; they are stored and from
// then on referenced by a generated name that the media host serves.

import crypto from "node:crypto";
import { PNG } from "pngjs";
import type { Gambar } from "@tendara/contract";
import type { Db } from "./db";
import { Tolak, type Konteks } from "./konteks";
import { media, mediaMilikAkun, tambahMedia } from "./rekaman/media";

const POLA_NAMA = /^[0-9a-f]{32}$/;
const SISI_MAKS = 4096;

function bacaPng(bita: Buffer): PNG | null {
  if (bita.length < 8 || bita.readUInt32BE(0) !== 0x89504e47) return null;
  try {
    return PNG.sync.read(bita);
  } catch {
    return null;
  }
}

/** Stores an uploaded image, or keeps a reference to one the account already owns. */
export function simpanGambar(k: Konteks, gambar: Gambar): string | null {
  if (gambar === null) return null;
  const { sumber, deskripsi } = gambar;
  if (POLA_NAMA.test(sumber)) {
    if (!mediaMilikAkun(k.db, k.niAkun, sumber)) throw new Tolak("Gambar tidak ditemukan");
    return JSON.stringify({ sumber, deskripsi });
  }
  if (!/^[A-Za-z0-9+/]+={0,2}$/.test(sumber)) throw new Tolak("Gambar tidak valid, harus berupa PNG");
  const png = bacaPng(Buffer.from(sumber, "base64"));
  if (!png) throw new Tolak("Gambar tidak valid, harus berupa PNG");
  if (png.width > SISI_MAKS || png.height > SISI_MAKS) throw new Tolak(`Gambar terlalu besar (maksimal ${SISI_MAKS} piksel)`);
  // Re-encoding drops any ancillary chunks the upload carried.
  const nama = simpanPng(k.db, k.niAkun, PNG.sync.write(png), png.width, png.height);
  return JSON.stringify({ sumber: nama, deskripsi });
}

/** Stores an encoded PNG for an account under a fresh name, the one the media host serves it by. */
export function simpanPng(db: Db, niAkun: string, bita: Buffer, lebar: number, tinggi: number): string {
  const nama = crypto.randomBytes(16).toString("hex");
  tambahMedia(db, { nama, niAkun, png: bita, lebar, tinggi });
  return nama;
}

export function bacaGambar(teks: string | null): Gambar {
  if (!teks) return null;
  try {
    const g = JSON.parse(teks) as { sumber: string; deskripsi?: string };
    return { sumber: g.sumber, deskripsi: g.deskripsi ?? "" };
  } catch {
    return null;
  }
}

/** Area-average downscale so the longer side is `batas` pixels. */
export function perkecil(sumber: PNG, batas: number): PNG {
  const { width: w, height: h } = sumber;
  const skala = batas / Math.max(w, h);
  const nw = Math.max(1, Math.round(w * skala));
  const nh = Math.max(1, Math.round(h * skala));
  const hasil = new PNG({ width: nw, height: nh });
  for (let y = 0; y < nh; y++) {
    const y0 = Math.floor((y * h) / nh), y1 = Math.max(y0 + 1, Math.floor(((y + 1) * h) / nh));
    for (let x = 0; x < nw; x++) {
      const x0 = Math.floor((x * w) / nw), x1 = Math.max(x0 + 1, Math.floor(((x + 1) * w) / nw));
      const jumlah = [0, 0, 0, 0];
      for (let sy = y0; sy < y1; sy++) {
        for (let sx = x0; sx < x1; sx++) {
          const i = (sy * w + sx) * 4;
          for (let c = 0; c < 4; c++) jumlah[c] += sumber.data[i + c];
        }
      }
      const n = (y1 - y0) * (x1 - x0);
      const o = (y * nw + x) * 4;
      for (let c = 0; c < 4; c++) hasil.data[o + c] = Math.round(jumlah[c] / n);
    }
  }
  return hasil;
}

export function ambilMedia(db: Db, nama: string, batas: number | null): Buffer | null {
  if (!POLA_NAMA.test(nama)) return null;
  const baris = media(db, nama);
  if (!baris) return null;
  if (batas === null || Math.max(baris.lebar, baris.tinggi) <= batas) return baris.png;
  const png = bacaPng(baris.png);
  return png ? PNG.sync.write(perkecil(png, batas)) : null;
}
