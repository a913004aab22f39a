// Small runtime checks for JSON payloads. A check either returns the value
// (objects trimmed to their known keys) or throws GalatPeriksa with an
// Indonesian message that the backend sends back as a 422 body.

export class GalatPeriksa extends Error {
  constructor(pesan: string) {
    super(pesan);
    this.name = "GalatPeriksa";
  }
}

export type Pemeriksa<T> = (nilai: unknown, jalur: string) => T;
export type TipeDari<P> = P extends Pemeriksa<infer T> ? T : never;

function nama(jalur: string): string {
  return jalur === "" ? "Muatan" : `Kolom "${jalur}"`;
}

export function gagal(jalur: string, harap: string): never {
  throw new GalatPeriksa(`${nama(jalur)} ${harap}`);
}

function sambung(jalur: string, kunci: string | number): string {
  if (typeof kunci === "number") return `${jalur}[${kunci}]`;
  return jalur === "" ? kunci : `${jalur}.${kunci}`;
}

export function teks(opsi: { min?: number; maks?: number; pola?: RegExp; pesan?: string } = {}): Pemeriksa<string> {
  const maks = opsi.maks ?? 10_000;
  return (nilai, jalur) => {
    if (typeof nilai !== "string") gagal(jalur, "harus berupa teks");
    if (opsi.min !== undefined && nilai.length < opsi.min) gagal(jalur, opsi.pesan ?? `minimal ${opsi.min} karakter`);
    if (nilai.length > maks) gagal(jalur, `maksimal ${maks} karakter`);
    if (opsi.pola && !opsi.pola.test(nilai)) gagal(jalur, opsi.pesan ?? "tidak sesuai format");
    return nilai;
  };
}

export function angka(opsi: { min?: number; maks?: number; bulat?: boolean } = {}): Pemeriksa<number> {
  const maks = opsi.maks ?? 1e13;
  const min = opsi.min ?? -1e13;
  return (nilai, jalur) => {
    if (typeof nilai !== "number" || !Number.isFinite(nilai)) gagal(jalur, "harus berupa angka");
    if (opsi.bulat && !Number.isInteger(nilai)) gagal(jalur, "harus berupa bilangan bulat");
    if (nilai < min) gagal(jalur, `tidak boleh kurang dari ${min}`);
    if (nilai > maks) gagal(jalur, `tidak boleh lebih dari ${maks}`);
    return nilai;
  };
}

export function bulat(opsi: { min?: number; maks?: number } = {}): Pemeriksa<number> {
  return angka({ ...opsi, bulat: true });
}

export const boolean: Pemeriksa<boolean> = (nilai, jalur) => {
  if (typeof nilai !== "boolean") gagal(jalur, "harus berupa benar atau salah");
  return nilai;
};

export function salahSatu<const T extends readonly string[]>(pilihan: T): Pemeriksa<T[number]> {
  return (nilai, jalur) => {
    if (typeof nilai !== "string" || !pilihan.includes(nilai)) gagal(jalur, `harus salah satu dari: ${pilihan.join(", ")}`);
    return nilai as T[number];
  };
}

export function nol<T>(p: Pemeriksa<T>): Pemeriksa<T | null> {
  return (nilai, jalur) => (nilai === null ? null : p(nilai, jalur));
}

export function opsional<T>(p: Pemeriksa<T>): Pemeriksa<T | undefined> {
  return (nilai, jalur) => (nilai === undefined ? undefined : p(nilai, jalur));
}

/** Absent or null both read as the given default. */
export function bawaan<T>(p: Pemeriksa<T>, awal: T): Pemeriksa<T> {
  return (nilai, jalur) => (nilai === undefined || nilai === null ? awal : p(nilai, jalur));
}

export function daftar<T>(p: Pemeriksa<T>, opsi: { maks?: number; min?: number } = {}): Pemeriksa<T[]> {
  const maks = opsi.maks ?? 1000;
  return (nilai, jalur) => {
    if (!Array.isArray(nilai)) gagal(jalur, "harus berupa daftar");
    if (nilai.length > maks) gagal(jalur, `maksimal berisi ${maks} butir`);
    if (opsi.min !== undefined && nilai.length < opsi.min) gagal(jalur, `minimal berisi ${opsi.min} butir`);
    return nilai.map((v, i) => p(v, sambung(jalur, i)));
  };
}

type BentukObjek = Record<string, Pemeriksa<unknown>>;
export type HasilObjek<S extends BentukObjek> = { -readonly [K in keyof S]: TipeDari<S[K]> };

export function objek<S extends BentukObjek>(bentuk: S): Pemeriksa<HasilObjek<S>> {
  return (nilai, jalur) => {
    if (typeof nilai !== "object" || nilai === null || Array.isArray(nilai)) gagal(jalur, "harus berupa objek");
    const sumber = nilai as Record<string, unknown>;
    const hasil: Record<string, unknown> = {};
    for (const kunci of Object.keys(bentuk)) {
      const isi = Object.prototype.hasOwnProperty.call(sumber, kunci) ? sumber[kunci] : undefined;
      hasil[kunci] = bentuk[kunci](isi, sambung(jalur, kunci));
    }
    return hasil as HasilObjek<S>;
  };
}

/** Runs a check and reports the outcome as a value instead of throwing. */
export function cobaPeriksa<T>(p: Pemeriksa<T>, nilai: unknown): { ok: true; nilai: T } | { ok: false; pesan: string } {
  try {
    return { ok: true, nilai: p(nilai, "") };
  } catch (e) {
    if (e instanceof GalatPeriksa) return { ok: false, pesan: e.message };
    throw e;
  }
}
