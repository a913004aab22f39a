// Application helpers: the version and the deployment values of this build.
import type { KonfigurasiAplikasi } from "@tendara/contract";
import { invoke } from "../jembatan";

export function versiAplikasi(): Promise<string> {
  return invoke("app.version");
}

let konfigurasi: Promise<KonfigurasiAplikasi> | undefined;

/** Fixed for the process, so asked once. */
export function konfigurasiAplikasi(): Promise<KonfigurasiAplikasi> {
  if (!konfigurasi) {
    konfigurasi = invoke("app.konfigurasi");
    konfigurasi.catch(() => {
      konfigurasi = undefined;
    });
  }
  return konfigurasi;
}

/** Restarts the program through the shell's process service. */
export function mulaiUlangAplikasi(): Promise<null> {
  return invoke("app.restart");
}
