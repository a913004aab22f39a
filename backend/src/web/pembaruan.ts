// The update channel: the manifest and the packages it names, served from
// the directory that the set-up script filled.

import fs from "node:fs";
import path from "node:path";
import type { JawabanWeb } from "./media";

export const AWALAN_PEMBARUAN = "/vormel/tendara/releases/download/latest/";

const JENIS: Record<string, string> = {
  ".json": "application/json; charset=utf-8",
  ".sig": "text/plain; charset=utf-8",
  ".minisig": "text/plain; charset=utf-8",
};

/** `asal` replaces the {{ASAL}} placeholder that the set-up script leaves in the manifest. */
export function layaniPembaruan(dir: string | null, alamat: string, asal: string): JawabanWeb {
  const tidakAda: JawabanWeb = { status: 404, kepala: { "Content-Type": "text/plain; charset=utf-8" }, badan: "Tidak ditemukan" };
  if (!dir || !alamat.startsWith(AWALAN_PEMBARUAN)) return tidakAda;
  let nama: string;
  try {
    nama = decodeURIComponent(alamat.slice(AWALAN_PEMBARUAN.length));
  } catch {
    return tidakAda;
  }
  // Only the channel's own files directly inside the directory; the signing key sits there too and is never served.
  if (!/^tendara[A-Za-z0-9._-]*$/.test(nama) || nama.endsWith(".key")) return tidakAda;
  const berkas = path.join(path.resolve(dir), nama);
  let isi: Buffer;
  try {
    if (!fs.statSync(berkas).isFile()) return tidakAda;
    isi = fs.readFileSync(berkas);
  } catch {
    return tidakAda;
  }
  if (nama.endsWith(".json")) isi = Buffer.from(isi.toString("utf8").replaceAll("{{ASAL}}", asal));
  return {
    status: 200,
    kepala: {
      "Content-Type": JENIS[path.extname(nama)] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
      // The program announces the size to the page when the download starts.
      "Content-Length": String(isi.length),
    },
    badan: isi,
  };
}
