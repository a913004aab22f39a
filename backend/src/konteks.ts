// What every handler receives, and the shapes of its answers.

import type { BadanNull, Bita, MuatanRute, PetaBalasan, Rute } from "@tendara/contract";
import type { Db } from "./db";

export interface Setelan {
  /** Lifetime of a login (cookies `_koak`, `_kots`). */
  masaLoginDetik: number;
  /** Lifetime of a one-time web sign-in key. */
  masaKunciMasukDetik: number;
  /** Failed PIN attempts before a user is locked out, and for how long. */
  batasGagalPin: number;
  lamaKunciPinDetik: number;
  /** Failed password sign-ins on one account before it is locked for the same time. */
  batasGagalMasuk: number;
  /** Origins answered with CORS headers, the app's own first. */
  asalDiizinkan: string[];
  /** Return addresses the web sign-in may redirect to must start with one of these. */
  awalanKembaliMasuk: string[];
  /** Directory holding the update manifest and packages, if any. */
  dirPembaruan: string | null;
}

export interface Konteks {
  db: Db;
  jam: () => number;
  setelan: Setelan;
  /** The signed-in account, for routes that need a login. */
  niAkun: string;
  /** The request's Cookie header (sign-out needs it even without a valid login). */
  kuki: string;
}

/** An answer as the server sends it. */
export type Jawaban = (
  | { status: 200; body: unknown }
  | { status: 200; bita: Buffer; tipe: string }
  | { status: 204 }
  | { status: 422; body: string }
) & { kuki?: string[] };

// Which answers a reply type allows. `null` stands for 204 and a plain
// `string` for a 422 message; the rest is the 200 body, where `BadanNull`
// is sent as JSON null and `Bita` may also go out as raw bytes.
type Badan200<B> = B extends null ? never : B extends BadanNull ? null : string extends B ? never : B;
type JawabanDari<B> = (
  | { status: 200; body: Badan200<B> }
  | (Bita extends Badan200<B> ? { status: 200; bita: Buffer; tipe: string } : never)
  | (null extends B ? { status: 204 } : never)
  | (string extends B ? { status: 422; body: string } : never)
) & { kuki?: string[] };

/** The answers route R may give: its 200 body must match the contract's reply type. */
export type JawabanRute<R extends Rute> = JawabanDari<PetaBalasan[R]>;

export const ok = <T>(body: T) => ({ status: 200 as const, body });
export const kosong = () => ({ status: 204 as const });
export const tolak = (pesan: string) => ({ status: 422 as const, body: pesan });
/** A list reply, or 204 when it is empty. */
export const daftarAtauKosong = <T>(isi: T[]) => (isi.length ? ok(isi) : kosong());

/** Thrown deep inside a handler to refuse the request with a 422 message. */
export class Tolak extends Error {}

export const PESAN_TEMPAT_TIDAK_DITEMUKAN = "Tempat usaha tidak ditemukan";

// Each route's handler gets the payload its check let through. Written as a
// mapped type so that routes with the same types can share one handler.
export type TabelPenangan = { [R in Rute]: (muatan: MuatanRute<R>, k: Konteks) => JawabanRute<R> | Promise<JawabanRute<R>> };
export type Penangan<R extends Rute> = TabelPenangan[R];
/** The handlers of one group of routes. */
export type SebagianPenangan = Partial<TabelPenangan>;
