// The one road to the backend: stored cookies out, login cookies in, reply mapped for screens.
import type { BalasanRute, HasilApi, MuatanRute, Rute } from "@tendara/contract";
import { invoke } from "../jembatan";
import { bacaPenyimpanan, hapusPenyimpanan, tulisPenyimpanan, type KunciPengaturan } from "./toko";

/** The failure marker every failed exchange becomes. */
export const GAGAL = "G";
export type Gagal = typeof GAGAL;

export const ALAMAT_MASUK_AKUN = "/modul/akun/masuk-akun" satisfies Rute;
export const ALAMAT_KELUAR_AKUN = "/modul/akun/keluar-akun" satisfies Rute;

/** The login cookies, in the order they are sent. */
export const KUKI_SESI = ["_koak", "_kots"] as const satisfies readonly KunciPengaturan[];
type KukiSesi = (typeof KUKI_SESI)[number];

function kukiSesi(nama: string): nama is KukiSesi {
  return (KUKI_SESI as readonly string[]).includes(nama);
}

/** A route and the payload its contract check takes; a route without one takes none. */
export type ArgumenPermintaan<R extends Rute> = { alamat: R } & (MuatanRute<R> extends undefined ? { muatan?: undefined } : { muatan: MuatanRute<R> });

/** What a screen gets: the route's reply body (null for 204, a text for a 422 message), or "G". */
export type HasilPermintaan<R extends Rute> = BalasanRute<R> | Gagal;

async function teksKuki(): Promise<string> {
  const pasangan: string[] = [];
  for (const nama of KUKI_SESI) {
    const nilai = await bacaPenyimpanan({ kunci: nama });
    if (nilai !== "") pasangan.push(nama + "=" + nilai);
  }
  return pasangan.join(";");
}

/** Splits one Set-Cookie value (several cookies may be joined by ",") into trimmed parts. */
function bagianKuki(nilai: string): string[] {
  return nilai.split(",").map((b) => b.trim());
}

/**
 * The cookie of one part: the name before the first "=", the value after it up to ";".
 * A part without "=" (the tail of an Expires date split at its comma) is no cookie.
 */
export function uraikanKuki(bagian: string): { nama: string; nilai: string } | null {
  const sama = bagian.indexOf("=");
  if (sama <= 0) return null;
  const sisa = bagian.slice(sama + 1);
  const titikKoma = sisa.indexOf(";");
  return { nama: bagian.slice(0, sama).trim(), nilai: titikKoma < 0 ? sisa : sisa.slice(0, titikKoma) };
}

/** The login cookies among a reply's Set-Cookie values, in arrival order. */
function kukiSesiDari(hasil: HasilApi): { nama: KukiSesi; nilai: string }[] {
  if (typeof hasil === "string" || !Array.isArray(hasil.header)) return [];
  const kuki: { nama: KukiSesi; nilai: string }[] = [];
  for (const [nama, nilai] of hasil.header) {
    if (nama !== "set-cookie") continue;
    for (const b of bagianKuki(nilai)) {
      const k = uraikanKuki(b);
      if (k && kukiSesi(k.nama)) kuki.push({ nama: k.nama, nilai: k.nilai });
    }
  }
  return kuki;
}

/** What an expired login starts: the session module registers its sign-out here, so the two do not import each other. */
let keluarSaatKedaluwarsa: () => Promise<void> = () => Promise.resolve();

export function aturKeluarSaatKedaluwarsa(keluar: () => Promise<void>): void {
  keluarSaatKedaluwarsa = keluar;
}

function abaikan(p: Promise<unknown>): void {
  p.catch((e: unknown) => console.error(e));
}

/**
 * Why an exchange failed, for the sale path: "tak-terjangkau" when no reply came (the request may
 * or may not have reached the backend), "G" when the backend answered with a status no screen takes.
 */
export type JenisGagal = "tak-terjangkau" | "G";

/** The relay's texts for a request that got no reply. */
const TAK_TERJANGKAU: readonly string[] = ["API tidak dapat diakses (1)", "API tidak dapat diakses (2)"];

/** What the wrapper hands a screen, and why it is "G" when it is. */
export interface HasilRinci<R extends Rute> {
  hasil: HasilPermintaan<R>;
  /** null unless `hasil` is the failure marker. */
  gagal: JenisGagal | null;
}

/** Calls a backend route; answers the body (200, 422), null (204) or "G". */
export async function permintaan<R extends Rute>(argumen: ArgumenPermintaan<R>): Promise<HasilPermintaan<R>> {
  return (await permintaanRinci(argumen)).hasil;
}

/**
 * As `permintaan`, with an optional idempotency key sent along (a backend that knows it answers a
 * repeat with its first reply) and the kind of failure told apart.
 */
export async function permintaanRinci<R extends Rute>(argumen: ArgumenPermintaan<R>, kunciIdempotensi?: string): Promise<HasilRinci<R>> {
  const { alamat, muatan } = argumen as { alamat: Rute; muatan?: unknown };
  const kuki = await teksKuki();
  const hasil = await invoke("api", {
    alamat,
    ...(muatan === undefined ? {} : { muatan }),
    kuki,
    ...(kunciIdempotensi === undefined ? {} : { "kunci-idempotensi": kunciIdempotensi }),
  });
  const gagal: HasilRinci<R> = { hasil: GAGAL, gagal: typeof hasil === "string" && TAK_TERJANGKAU.includes(hasil) ? "tak-terjangkau" : "G" };

  if (typeof hasil !== "string" && hasil.status === 401) {
    const kedaluwarsa = (hasil.header ?? []).some(([nama, nilai]) => {
      const kecil = nilai.toLowerCase();
      return nama === "set-cookie" && kecil.includes("_koak") && kecil.includes("max-age=0");
    });
    // A sign-out that is itself refused must not start another sign-out, or the two would loop.
    if (kedaluwarsa && alamat !== ALAMAT_KELUAR_AKUN) abaikan(keluarSaatKedaluwarsa());
    if (kedaluwarsa) return gagal;
  }

  // Sign-in stores the login cookies it is given; sign-out drops those it is told to drop.
  if (alamat === ALAMAT_MASUK_AKUN || alamat === ALAMAT_KELUAR_AKUN) {
    for (const k of kukiSesiDari(hasil)) {
      abaikan(alamat === ALAMAT_MASUK_AKUN ? tulisPenyimpanan([{ kunci: k.nama, nilai: k.nilai }]) : hapusPenyimpanan({ kunci: [k.nama] }));
    }
  }

  if (typeof hasil === "string") return gagal;
  // The body is the backend's, as the contract types it.
  if (hasil.status === 200 || hasil.status === 422) return { hasil: hasil.body as BalasanRute<R>, gagal: null };
  if (hasil.status === 204) return { hasil: null as BalasanRute<R>, gagal: null };
  return gagal;
}
