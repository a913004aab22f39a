// The stock item window's working list: which offers are chosen, the entries it adds, changes and
// removes, and what "Lanjutkan" hands back. Entries are replaced, never changed in place.
import type { BarangStok, PilihanSatuan, TransaksiStok } from "@tendara/contract";
import type { Pilihan } from "../../../dasar/jenis";
import { buatDaftarSatuan, type DaftarSatuan } from "../../../dasar/satuan";

/** One moved product or raw material of the upload. */
export type EntriBarangStok = TransaksiStok["produk"][number];

/** "Gula (12)": the name and the stock as downloaded, unformatted. */
export function labelBarang(b: Pick<BarangStok, "nama" | "stok">): string {
  return `${b.nama} (${b.stok})`;
}

/** The offers split by whether an entry names them; both keep the order offered. */
export function pisahkanTawaran(tawaran: readonly BarangStok[], entri: readonly EntriBarangStok[]): { dipilih: BarangStok[]; pilihan: BarangStok[] } {
  const ada = new Set(entri.map((e) => e.ni));
  return { dipilih: tawaran.filter((b) => ada.has(b.ni)), pilihan: tawaran.filter((b) => !ada.has(b.ni)) };
}

/** A new entry counted in the item's own unit, with no price and no amount yet. */
export function tambahEntri(entri: readonly EntriBarangStok[], b: BarangStok): EntriBarangStok[] {
  return [...entri, { ni: b.ni, harga: 0, satuan: { ...b.satuan }, jumlah: 0 }];
}

export function hapusEntri(entri: readonly EntriBarangStok[], ni: string): EntriBarangStok[] {
  return entri.filter((e) => e.ni !== ni);
}

export function ubahEntri(entri: readonly EntriBarangStok[], ni: string, ubah: Partial<Omit<EntriBarangStok, "ni">>): EntriBarangStok[] {
  return entri.map((e) => (e.ni === ni ? { ...e, ...ubah } : e));
}

/** A unit chosen from the list of the item's kind. */
export function satuanTerpilih(jenis: string, unit: string): PilihanSatuan {
  return { [jenis]: unit } as PilihanSatuan;
}

/** What "Lanjutkan" hands over: every moved item needs both an amount and a price. */
export function entriLengkap(entri: readonly EntriBarangStok[]): EntriBarangStok[] {
  return entri.filter((e) => e.harga > 0 && e.jumlah > 0);
}

/**
 * One window's unit options, built once per kind. Until the unit lists have arrived nothing is
 * kept, so a window opened early still gets the options once they are there.
 */
export function buatDaftarSatuanJendela(): (jenis: string, daftar: DaftarSatuan | undefined) => Pilihan[] {
  const simpanan = new Map<string, Pilihan[]>();
  return (jenis, daftar) => {
    const ada = simpanan.get(jenis);
    if (ada) return ada;
    if (!daftar) return [];
    const baru = buatDaftarSatuan({ satuan: jenis, ...daftar });
    simpanan.set(jenis, baru);
    return baru;
  };
}
