// The raw-material window's working list: each chosen material with the amount one unit (or one
// option) uses and the unit that amount is counted in.
import type { BahanBakuRingkas, EntriBahanBaku, PilihanSatuan } from "@tendara/contract";
import { buatDaftarSatuan, jenisDari, type DaftarSatuan } from "../../../dasar/satuan";
import type { Pilihan } from "../../../komponen/jenis";

const adaEntri = (kerja: readonly EntriBahanBaku[], ni: string) => kerja.some((e) => e.ni === ni);

/** The offered materials whose id is among the entries ("Dipilih"), in download order. */
export function bahanTerpilih(bahan: readonly BahanBakuRingkas[], kerja: readonly EntriBahanBaku[]): BahanBakuRingkas[] {
  return bahan.filter((b) => adaEntri(kerja, b.ni));
}

/** The others ("Pilihan"). */
export function bahanTersedia(bahan: readonly BahanBakuRingkas[], kerja: readonly EntriBahanBaku[]): BahanBakuRingkas[] {
  return bahan.filter((b) => !adaEntri(kerja, b.ni));
}

/** Appends the material in its own unit with no amount yet. */
export function tambahBahan(kerja: readonly EntriBahanBaku[], b: BahanBakuRingkas): EntriBahanBaku[] {
  if (adaEntri(kerja, b.ni)) return [...kerja];
  return [...kerja, { ni: b.ni, konten: { satuan: { ...b.satuan }, jumlah: 0 } }];
}

export function hapusBahan(kerja: readonly EntriBahanBaku[], ni: string): EntriBahanBaku[] {
  return kerja.filter((e) => e.ni !== ni);
}

export function aturJumlahBahan(kerja: readonly EntriBahanBaku[], ni: string, jumlah: number): EntriBahanBaku[] {
  return kerja.map((e) => (e.ni === ni ? { ...e, konten: { ...e.konten, jumlah } } : e));
}

/** The entry's unit becomes `unit` in the material's own measure kind. */
export function aturSatuanBahan(kerja: readonly EntriBahanBaku[], ni: string, jenis: string, unit: string): EntriBahanBaku[] {
  return kerja.map((e) => (e.ni === ni ? { ...e, konten: { ...e.konten, satuan: { [jenis]: unit } as PilihanSatuan } } : e));
}

/** What "Lanjutkan" keeps: a material added and left without an amount is dropped. */
export function bahanBerjumlah(kerja: readonly EntriBahanBaku[]): EntriBahanBaku[] {
  return kerja.filter((e) => e.konten.jumlah > 0);
}

/** One window's unit lists: built once per measure kind and reused for every material of that kind. */
export function buatPenyimpanSatuan(daftar: DaftarSatuan): (satuan: PilihanSatuan) => Pilihan[] {
  const simpanan = new Map<string, Pilihan[]>();
  return (satuan) => {
    const jenis = jenisDari(satuan);
    let pilihan = simpanan.get(jenis);
    if (!pilihan) {
      pilihan = buatDaftarSatuan({ satuan: jenis, ...daftar });
      simpanan.set(jenis, pilihan);
    }
    return pilihan;
  };
}
