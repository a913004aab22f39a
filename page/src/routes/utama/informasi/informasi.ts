// The information view's link rows: where each leads and what its chip says, from the deployment's
// addresses, and the tour row for administrators.
import type { KonfigurasiAplikasi } from "@tendara/contract";

export type IdBaris = "situs" | "produk" | "layanan" | "tur";

export type AksiBaris = { jenis: "buka"; alamat: string } | { jenis: "tur" };

export interface BarisInformasi {
  id: IdBaris;
  judul: string;
  subjudul: string;
  chip: string;
  aksi: AksiBaris;
}

/** The host of an address, or the address itself when it cannot be read as one. */
export function namaHost(alamat: string): string {
  try {
    return new URL(alamat).host || alamat;
  } catch {
    return alamat;
  }
}

/** Host and path, without the trailing slash: where a page lives, as a chip shows it. */
export function hostDanJalur(alamat: string): string {
  try {
    const url = new URL(alamat);
    return url.host + url.pathname.replace(/\/+$/, "");
  } catch {
    return alamat;
  }
}

/** The rows in order; without the deployment's addresses only the tour row can be offered. */
export function barisInformasi(k: Pick<KonfigurasiAplikasi, "situsWeb" | "halamanProduk" | "surelDukungan"> | null, admin: boolean): BarisInformasi[] {
  const baris: BarisInformasi[] = [];
  if (k) {
    baris.push(
      { id: "situs", judul: "Website VORMEL", subjudul: "Portal resmi VORMEL", chip: namaHost(k.situsWeb), aksi: { jenis: "buka", alamat: k.situsWeb } },
      {
        id: "produk",
        judul: "Website Tendara",
        subjudul: "Informasi fitur, ekosistem kasir, dan panduan",
        chip: hostDanJalur(k.halamanProduk),
        aksi: { jenis: "buka", alamat: k.halamanProduk },
      },
      {
        id: "layanan",
        judul: "Pusat Layanan",
        subjudul: "Hubungi tim dukungan dan bantuan operasional",
        chip: k.surelDukungan,
        aksi: { jenis: "buka", alamat: "mailto:" + k.surelDukungan },
      },
    );
  }
  if (admin) {
    baris.push({
      id: "tur",
      judul: "Tur Fitur Kasir",
      subjudul: "Mulai panduan interaktif buat produk, kategori produk, dan varian",
      chip: "Mulai Tur",
      aksi: { jenis: "tur" },
    });
  }
  return baris;
}

/** The footer's line, with the year of the device clock. */
export function teksKaki(sekarang: Date): string {
  return `©${sekarang.getFullYear()} VORMEL`;
}
