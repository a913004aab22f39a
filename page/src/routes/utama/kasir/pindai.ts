// Telling a barcode scanner from a person: a scanner types a whole code in one fast burst and
// presses Enter; a person's keys come much further apart.

/** Keys of one scan come at most this far apart (ms). */
export const JEDA_MAKS_MS = 35;
/** A scan is at least this many characters. */
export const PANJANG_MIN = 4;

export interface Pemindai {
  /**
   * A printable character typed outside a text field. True when it continues a burst, so the
   * caller does not take it as a shortcut.
   */
  karakter(k: string): boolean;
  /** Enter outside a text field: the code when it ends a scan, otherwise null. */
  enter(): string | null;
  /** Any other key: a burst never spans it. */
  putus(): void;
}

export function buatPemindai(jam: () => number): Pemindai {
  let isi = "";
  let terakhir = -Infinity;
  const dalamBurst = (t: number) => isi !== "" && t - terakhir <= JEDA_MAKS_MS;
  return {
    karakter(k) {
      const t = jam();
      const lanjut = dalamBurst(t);
      isi = lanjut ? isi + k : k;
      terakhir = t;
      return lanjut;
    },
    enter() {
      const t = jam();
      const kode = dalamBurst(t) && isi.length >= PANJANG_MIN ? isi : null;
      isi = "";
      terakhir = -Infinity;
      return kode;
    },
    putus() {
      isi = "";
      terakhir = -Infinity;
    },
  };
}
