// Slow salted hashes for passwords and PINs (scrypt), random tokens, and the
// SHA-256 digests under which tokens are looked up.

import crypto from "node:crypto";
import { promisify } from "node:util";

const scrypt = promisify(crypto.scrypt) as (
  sandi: crypto.BinaryLike, garam: crypto.BinaryLike, panjang: number, opsi: crypto.ScryptOptions,
) => Promise<Buffer>;

const N = 16384, R = 8, P = 1, PANJANG = 32;

export async function hashSandi(sandi: string): Promise<string> {
  const garam = crypto.randomBytes(16);
  const hasil = await scrypt(sandi.normalize("NFKC"), garam, PANJANG, { N, r: R, p: P });
  return `scrypt$${N}$${R}$${P}$${garam.toString("base64")}$${hasil.toString("base64")}`;
}

export async function cocokSandi(sandi: string, tersimpan: string): Promise<boolean> {
  const bagian = tersimpan.split("$");
  if (bagian.length !== 6 || bagian[0] !== "scrypt") return false;
  const [n, r, p] = bagian.slice(1, 4).map(Number);
  const garam = Buffer.from(bagian[4], "base64");
  const harap = Buffer.from(bagian[5], "base64");
  const hasil = await scrypt(sandi.normalize("NFKC"), garam, harap.length, { N: n, r, p, maxmem: 64 * 1024 * 1024 });
  return crypto.timingSafeEqual(hasil, harap);
}

/** A hash computed once, so that refusals for unknown names cost as much as wrong passwords. */
let hashTiruan: Promise<string> | null = null;
export function hashPengalih(): Promise<string> {
  hashTiruan ??= hashSandi(crypto.randomBytes(12).toString("hex"));
  return hashTiruan;
}

/** Token text without "=" or ",", so the client's cookie parsing keeps it whole. */
export function tokenAcak(bita = 32): string {
  return crypto.randomBytes(bita).toString("base64url");
}

export function sha256(teks: string): string {
  return crypto.createHash("sha256").update(teks).digest("hex");
}

/** Time-ordered identifiers (UUID version 7), like the ones the region tree uses. */
export function niBaru(jamMs: number): string {
  const b = crypto.randomBytes(16);
  const t = BigInt(Math.max(0, Math.floor(jamMs)));
  for (let i = 0; i < 6; i++) b[i] = Number((t >> BigInt(8 * (5 - i))) & 0xffn);
  b[6] = (b[6] & 0x0f) | 0x70;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = b.toString("hex");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}
