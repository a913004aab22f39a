// The connection probe: can the backend origin be reached? The page asks it directly; a backend
// that sends no CORS headers hides the status from the page, so the shell is asked instead.
import { invoke } from "../jembatan";
import { konfigurasiAplikasi } from "./konfigurasi";

/** true: the backend answered 200; false: no answer at all; null: it answered otherwise (no change). */
export type HasilProbe = boolean | null;

export function dariStatus(status: number | null): HasilProbe {
  if (status === null) return false;
  return status === 200 ? true : null;
}

export async function probeKoneksi(): Promise<HasilProbe> {
  try {
    const { asalBackend } = await konfigurasiAplikasi();
    const r = await fetch(asalBackend + "/", { method: "GET", cache: "no-store", credentials: "omit" });
    return dariStatus(r.status);
  } catch {
    // Unreachable, or reachable but without CORS headers: the shell can tell which.
    try {
      return dariStatus(await invoke("koneksi"));
    } catch {
      return false;
    }
  }
}
