// What the OS information service says about the running system.
import { invoke } from "../jembatan";

let platform: Promise<string> | undefined;
let arsitektur: Promise<string> | undefined;

export function namaPlatform(): Promise<string> {
  platform ??= invoke("os.platform");
  return platform;
}

export function arsitekturProsesor(): Promise<string> {
  arsitektur ??= invoke("os.arch");
  return arsitektur;
}

export type JenisPlatform = "mobile" | "desktop";

export function jenisDari(nama: string): JenisPlatform {
  return nama === "android" || nama === "ios" ? "mobile" : "desktop";
}

export async function jenisPlatform(): Promise<JenisPlatform> {
  return jenisDari(await namaPlatform());
}

/** Page-level navigation that leaves the app state behind; kept here so tests can watch it. */
export const halaman = {
  muatUlangDi(alamat: string): void {
    window.location.replace(alamat);
  },
};

/** Forgets the cached answers; only tests need this. */
export function lupakanPlatformUntukUji(): void {
  platform = undefined;
  arsitektur = undefined;
}
