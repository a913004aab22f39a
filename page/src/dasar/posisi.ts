// The main screen's navigation table, and the positions it allows: an entry name, or a group
// name and an option name joined by a bar. Every position the program names is of this type,
// so a misspelled one does not compile.

export const PEMISAH = "|";

interface BarisNavigasi {
  readonly nama: string;
  /** The group's options; absent for an entry that is a position by itself. */
  readonly opsi?: readonly string[];
  /** Drawn in red after a divider. */
  readonly keluar?: boolean;
  readonly admin: boolean;
  readonly kasir: boolean;
}

export const TABEL_NAVIGASI = [
  { nama: "Kasir", admin: true, kasir: true },
  { nama: "Transaksi", opsi: ["Ringkasan", "Analisis"], admin: true, kasir: true },
  { nama: "Produk", opsi: ["Kategori", "Varian", "Daftar Produk"], admin: true, kasir: false },
  { nama: "Persediaan", opsi: ["Penyedia", "Bahan Baku", "Transaksi Stok"], admin: true, kasir: false },
  { nama: "Pegawai", opsi: ["Jadwal", "Daftar Pegawai"], admin: true, kasir: false },
  { nama: "Pengaturan", admin: true, kasir: true },
  { nama: "Informasi", admin: true, kasir: true },
  { nama: "Keluar", opsi: ["Akhiri Sesi", "Keluarkan Akun"], keluar: true, admin: true, kasir: false },
  { nama: "Akhiri Sesi", keluar: true, admin: false, kasir: true },
] as const satisfies readonly BarisNavigasi[];

type PosisiBaris<B> = B extends { nama: infer N extends string; opsi: readonly (infer O extends string)[] }
  ? `${N}${typeof PEMISAH}${O}`
  : B extends { nama: infer N extends string } ? N : never;

export type Posisi = PosisiBaris<(typeof TABEL_NAVIGASI)[number]>;

export const POSISI_AWAL: Posisi = "Kasir";

export const POSISI_AKHIRI_SESI = ["Keluar|Akhiri Sesi", "Akhiri Sesi"] as const satisfies readonly Posisi[];
export const POSISI_KELUARKAN_AKUN = "Keluar|Keluarkan Akun" satisfies Posisi;

/** The two ways out: positions that end the session or sign the account out instead of showing a view. */
export type PosisiKeluar = (typeof POSISI_AKHIRI_SESI)[number] | typeof POSISI_KELUARKAN_AKUN;
/** The positions that show a view. */
export type PosisiTampilan = Exclude<Posisi, PosisiKeluar>;

/** Every position of the table, in menu order. */
export const SEMUA_POSISI: readonly Posisi[] = TABEL_NAVIGASI.flatMap((b: BarisNavigasi) =>
  b.opsi ? b.opsi.map((o) => `${b.nama}${PEMISAH}${o}`) : [b.nama],
) as Posisi[];

/** Whether a text (a stored position, say) is one of the table's positions. */
export function adalahPosisi(teks: string): teks is Posisi {
  return (SEMUA_POSISI as readonly string[]).includes(teks);
}
