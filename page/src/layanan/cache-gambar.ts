// Records' pictures from the media host, kept in the `gambar` cache of the local-data directory:
// downloaded at most once per record every 20 minutes.
import type { Gambar } from "@tendara/contract";
import { alamatBerkasLokal, invoke } from "../jembatan";
import { alamatMedia } from "./konfigurasi";

export const GAMBAR_KOSONG = "/tidak-ada-gambar.png";
export const MASA_SEGAR_MS = 1_200_000;

/** What a picture needs of a record's media reference. */
export type ReferensiMedia = Pick<NonNullable<Gambar>, "sumber">;

/** A cached file is fresh while its modification time plus 20 minutes is not earlier than now. */
export function masihSegar(mtime: number, sekarang: number): boolean {
  return mtime + MASA_SEGAR_MS >= sekarang;
}

/** A key usable as a file name as it is: no separators, no "..", no control characters, not empty. */
export function namaBerkasPolos(kunci: string): boolean {
  return (
    kunci.length > 0 &&
    kunci.length <= 200 &&
    !kunci.includes("/") &&
    !kunci.includes("\\") &&
    !kunci.includes("..") &&
    !/[\u0000-\u001f\u007f]/.test(kunci)
  );
}

/** The cache file's name for a record key; other keys become a hash, so none can leave the cache. */
export async function namaBerkasCache(kunci: string): Promise<string> {
  if (namaBerkasPolos(kunci)) return kunci;
  const ringkas = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(kunci));
  return "h-" + Array.from(new Uint8Array(ringkas), (b) => b.toString(16).padStart(2, "0")).join("");
}

/** Adds `w` = now, so the web view does not reuse an earlier rendering of a rewritten file. */
export function denganW(alamat: string, sekarang: number): string {
  return alamat + (alamat.includes("?") ? "&" : "?") + "w=" + sekarang;
}

export async function alamatSumber(media: ReferensiMedia | null | undefined): Promise<string> {
  return media == null ? GAMBAR_KOSONG : alamatMedia(media.sumber);
}

async function unduh(alamat: string): Promise<Uint8Array> {
  const r = await fetch(alamat);
  if (!r.ok) throw new Error(`HTTP ${r.status}`);
  return new Uint8Array(await r.arrayBuffer());
}

/** The address to show for a record's picture, consulting and filling the cache. */
export async function resolusiGambar(ni: string | undefined, media: ReferensiMedia | null | undefined, sekarang: () => number = Date.now): Promise<string> {
  let sumber: string;
  try {
    sumber = await alamatSumber(media);
  } catch {
    return denganW(GAMBAR_KOSONG, sekarang());
  }
  if (ni === undefined) return denganW(sumber, sekarang());

  let berkas: string;
  try {
    const lokal = await invoke("path.app_local_data_dir");
    const direktori = await invoke("path.join", { paths: [lokal, "gambar"] });
    if (!(await invoke("fs.exists", { path: direktori }))) await invoke("fs.mkdir", { path: direktori, recursive: true });
    berkas = await invoke("path.join", { paths: [direktori, await namaBerkasCache(ni)] });
    if (await invoke("fs.exists", { path: berkas })) {
      const info = await invoke("fs.stat", { path: berkas });
      if (masihSegar(info.mtime, sekarang())) return denganW(alamatBerkasLokal(berkas), sekarang());
    }
  } catch {
    // No usable cache: the picture is still worth showing straight from its source.
    return denganW(sumber, sekarang());
  }

  let isi: Uint8Array;
  try {
    isi = await unduh(sumber);
  } catch {
    return denganW(GAMBAR_KOSONG, sekarang());
  }
  try {
    await invoke("fs.write_file", { path: berkas, data: Array.from(isi) });
  } catch {
    return denganW(sumber, sekarang());
  }
  return denganW(alamatBerkasLokal(berkas), sekarang());
}
