// The deployment values of this build (backend origin, media host, web hosts), fixed per process.
import type { KonfigurasiAplikasi } from "@tendara/contract";
import { invoke } from "../jembatan";

export type { KonfigurasiAplikasi };

let konfigurasi: Promise<KonfigurasiAplikasi> | undefined;

/** Fixed for the process, so asked once (again only after a failed ask). */
export function konfigurasiAplikasi(): Promise<KonfigurasiAplikasi> {
  if (!konfigurasi) {
    konfigurasi = invoke("app.konfigurasi");
    konfigurasi.catch(() => {
      konfigurasi = undefined;
    });
  }
  return konfigurasi;
}

/** The media host's address of a stored picture (`s`), optionally bounded to `l` pixels. */
export async function alamatMedia(sumber: string, batas?: number): Promise<string> {
  const url = new URL((await konfigurasiAplikasi()).hostMedia);
  url.searchParams.set("s", sumber);
  if (batas !== undefined) url.searchParams.set("l", String(batas));
  return url.toString();
}
