// The one road to the backend: stored cookies out, login cookies in, reply mapped for screens.
import type { HasilApi } from "@tendara/contract";
import { invoke } from "../jembatan";
import { keluarAkun } from "./sesi";
import { bacaPenyimpanan, hapusPenyimpanan, tulisPenyimpanan, type KunciPengaturan } from "./toko";

/** The failure marker every failed exchange becomes. */
export const GAGAL = "G";

export const ALAMAT_MASUK_AKUN = "/modul/akun/masuk-akun";
export const ALAMAT_KELUAR_AKUN = "/modul/akun/keluar-akun";

const KUKI_SESI = ["_koak", "_kots"] as const satisfies readonly KunciPengaturan[];
type KukiSesi = (typeof KUKI_SESI)[number];

function kukiSesi(nama: string): nama is KukiSesi {
  return (KUKI_SESI as readonly string[]).includes(nama);
}

export interface ArgumenPermintaan {
  alamat: string;
  muatan?: unknown;
}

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

function kukiDari(hasil: HasilApi): string[] {
  if (typeof hasil === "string" || !Array.isArray(hasil.header)) return [];
  return hasil.header.filter(([nama]) => nama === "set-cookie").map(([, nilai]) => nilai);
}

function abaikan(p: Promise<unknown>): void {
  p.catch((e: unknown) => console.error(e));
}

/** Calls a backend route; answers the body (200, 422), null (204) or "G". */
export async function permintaan({ alamat, muatan }: ArgumenPermintaan): Promise<unknown> {
  const kuki = await teksKuki();
  const hasil = await invoke("api", muatan === undefined ? { alamat, kuki } : { alamat, muatan, kuki });

  if (typeof hasil !== "string" && hasil.status === 401) {
    const kedaluwarsa = (hasil.header ?? []).some(([nama, nilai]) => {
      const kecil = nilai.toLowerCase();
      return nama === "set-cookie" && kecil.includes("_koak") && kecil.includes("max-age=0");
    });
    // A sign-out that is itself refused must not start another sign-out, or the two would loop.
    if (kedaluwarsa && alamat !== ALAMAT_KELUAR_AKUN) abaikan(keluarAkun());
    if (kedaluwarsa) return GAGAL;
  }

  const setCookie = kukiDari(hasil);
  if (alamat === ALAMAT_MASUK_AKUN) {
    for (const v of setCookie) {
      for (const b of bagianKuki(v)) {
        const k = uraikanKuki(b);
        if (k && kukiSesi(k.nama)) abaikan(tulisPenyimpanan([{ kunci: k.nama, nilai: k.nilai }]));
      }
    }
  }
  if (alamat === ALAMAT_KELUAR_AKUN) {
    for (const v of setCookie) {
      for (const b of bagianKuki(v)) {
        const k = uraikanKuki(b);
        if (k && kukiSesi(k.nama)) abaikan(hapusPenyimpanan({ kunci: [k.nama] }));
      }
    }
  }

  if (typeof hasil === "string") return GAGAL;
  if (hasil.status === 200 || hasil.status === 422) return hasil.body;
  if (hasil.status === 204) return null;
  return GAGAL;
}
