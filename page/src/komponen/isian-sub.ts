// The sub items of a category or a variant as the editor holds them: a local key for each row,
// the stored id (null for a row made in this editing) and the name typed.
import { pesanIsianGrup, type PESAN_GRUP } from "@tendara/contract";

export interface ItemIsianSub {
  /** Never sent: the stored id when there is one, otherwise a fresh random key. */
  id: string;
  ni: string | null;
  nama: string;
}

/** The base-36 digits of a random fraction followed by the time in base 36: unique enough for one form. */
export function kunciAcak(): string {
  return Math.random().toString(36).slice(2) + Date.now().toString(36);
}

/** Rows of downloaded sub items, in download order. */
export function itemDari(sub: readonly { ni?: string | null; nama?: string | null }[] | null | undefined): ItemIsianSub[] {
  return (sub ?? []).map((s) => ({ id: s.ni || kunciAcak(), ni: s.ni ?? null, nama: s.nama ?? "" }));
}

export function itemBaru(): ItemIsianSub {
  return { id: kunciAcak(), ni: null, nama: "" };
}

/** A new row goes on top. */
export function tambahItem(items: readonly ItemIsianSub[], item: ItemIsianSub): ItemIsianSub[] {
  return [item, ...items];
}

/** Takes a row out by its key; only a stored row leaves its id behind in `dihapus`. */
export function hapusItem(items: readonly ItemIsianSub[], dihapus: readonly string[], item: ItemIsianSub): { items: ItemIsianSub[]; dihapus: string[] } {
  return {
    items: items.filter((i) => i.id !== item.id),
    dihapus: item.ni ? [...dihapus, item.ni] : [...dihapus],
  };
}

/** The number a row shows: the top row the highest, the bottom row 1. */
export function nomorItem(jumlah: number, posisi: number): number {
  return jumlah - posisi;
}

/** The rows as uploaded, top to bottom. */
export function subUnggah(items: readonly ItemIsianSub[]): { ni: string | null; nama: string }[] {
  return items.map((i) => ({ ni: i.ni, nama: i.nama }));
}

/** A named record with sub items, as its editor holds it. */
export interface FormGrupSub {
  nama: string;
  items: ItemIsianSub[];
  /** Ids of stored rows removed in this opening of the editor, in the order removed. */
  dihapus: string[];
}

/** The checks of saving, in their order; the first failure's message, or null. Names are checked only for emptiness. */
export function periksaGrupSub(niAkun: string, f: Pick<FormGrupSub, "nama" | "items">, jenis: keyof typeof PESAN_GRUP): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  // The record's own checks are the backend's, word for word.
  return pesanIsianGrup(jenis, { nama: f.nama, sub: f.items });
}

/** The upload record: the rows top to bottom and the removed stored ids. */
export function muatanGrupSub(ni: string, niTempatUsaha: string, f: FormGrupSub) {
  return { ni, "ni-tempat-usaha": niTempatUsaha, nama: f.nama, sub: subUnggah(f.items), dihapus: [...f.dihapus] };
}
