// The payment key: one per order and payment, so the backend recognises a sale sent again.
import type { TransaksiProduk } from "@tendara/contract";

/** 128 random bits as 32 hex digits in the 8-4-4-4-12 groups: 36 characters of [0-9a-f-]. */
export function buatKunci(acak: (b: Uint8Array) => Uint8Array = (b) => crypto.getRandomValues(b)): string {
  const hex = [...acak(new Uint8Array(16))].map((b) => b.toString(16).padStart(2, "0")).join("");
  return [hex.slice(0, 8), hex.slice(8, 12), hex.slice(12, 16), hex.slice(16, 20), hex.slice(20)].join("-");
}

/** A key and the sale it was made for. */
export interface KunciBayar {
  kunci: string;
  /** The body the key belongs to, as sent. */
  sidik: string;
}

/**
 * The key for this sale: the kept one while the body is the same (the cashier paying again after a
 * failure, the automatic retry, a restart), a new one as soon as any line, the discount, the name or
 * the cash received differs, since the backend would refuse a known key with another body.
 */
export function kunciUntuk(lama: KunciBayar | null, badan: TransaksiProduk, buat: () => string = buatKunci): KunciBayar {
  const sidik = JSON.stringify(badan);
  return lama !== null && lama.sidik === sidik ? lama : { kunci: buat(), sidik };
}

/**
 * The cash received of the payment a kept key was made for, while the order is still that one:
 * paying it again sends the same body under the same key. Otherwise undefined.
 */
export function diterimaTertunda(k: KunciBayar | null, badan: TransaksiProduk): number | undefined {
  if (k === null) return undefined;
  let lama: Partial<TransaksiProduk>;
  try {
    lama = JSON.parse(k.sidik) as Partial<TransaksiProduk>;
  } catch {
    return undefined;
  }
  const tunai = lama["pertukaran-tunai"];
  if (typeof tunai?.diterima !== "number") return undefined;
  return JSON.stringify({ ...badan, "pertukaran-tunai": tunai }) === k.sidik ? tunai.diterima : undefined;
}
