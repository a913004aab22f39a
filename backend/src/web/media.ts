// GET /media?s=NAME[&l=N]: a stored image as PNG, bounded by N pixels.

import type { Db } from "../db";
import { ambilMedia } from "../gambar";

export interface JawabanWeb { status: number; kepala: Record<string, string>; badan?: string | Buffer }

export function layaniMedia(db: Db, q: URLSearchParams): JawabanWeb {
  const teks = { "Content-Type": "text/plain; charset=utf-8" };
  const nama = q.get("s") ?? "";
  const l = q.get("l");
  let batas: number | null = null;
  if (l !== null) {
    batas = Number(l);
    if (!/^[0-9]{1,4}$/.test(l) || batas < 1) return { status: 400, kepala: teks, badan: "Parameter l tidak valid" };
  }
  const png = ambilMedia(db, nama, batas);
  if (!png) return { status: 404, kepala: teks, badan: "Gambar tidak ditemukan" };
  return { status: 200, kepala: { "Content-Type": "image/png", "Cache-Control": "public, max-age=3600" }, badan: png };
}
