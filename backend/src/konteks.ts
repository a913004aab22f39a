// What every handler receives, and the shapes of its answers.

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

export type Jawaban = (
  | { status: 200; body: unknown }
  | { status: 200; bita: Buffer; tipe: string }
  | { status: 204 }
  | { status: 422; body: string }
) & { kuki?: string[] };

export const ok = (body: unknown): Jawaban => ({ status: 200, body });
export const kosong = (): Jawaban => ({ status: 204 });
export const tolak = (pesan: string): Jawaban => ({ status: 422, body: pesan });
/** A list reply, or 204 when it is empty. */
export const daftarAtauKosong = (isi: unknown[]): Jawaban => (isi.length ? ok(isi) : kosong());

/** Thrown deep inside a handler to refuse the request with a 422 message. */
export class Tolak extends Error {}

export const PESAN_TEMPAT_TIDAK_DITEMUKAN = "Tempat usaha tidak ditemukan";

export type Penangan = (muatan: any, k: Konteks) => Jawaban | Promise<Jawaban>;
