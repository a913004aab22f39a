// What the management list tabs of the main screen show, as plain data: each tab's download,
// texts and editor, the editor addresses, and the stock overview's cards and sections.
import type { IkhtisarStok, KartuStok, PilihanSatuan } from "@tendara/contract";
import { formatRupiahPendek } from "../../../dasar/format-rupiah";
import type { Posisi } from "../../../dasar/posisi";

export const POSISI_TRANSAKSI_STOK = "Persediaan|Transaksi Stok" satisfies Posisi;
export const EDITOR_TRANSAKSI_STOK = "/manajemen/transaksi-stok/edit";

/** The downloads of the list tabs: each takes the location id alone. */
export type RuteDaftar =
  | "/tendara/manajemen/unduh-kategori-produk"
  | "/tendara/manajemen/unduh-varian"
  | "/tendara/manajemen/unduh-produk"
  | "/tendara/manajemen/unduh-penyedia"
  | "/tendara/manajemen/unduh-bahan-baku"
  | "/tendara/manajemen/unduh-pegawai";

export interface TabDaftar {
  /** The backend route the tab downloads its records from. */
  unduh: RuteDaftar;
  editor: string;
  "teks-cari": string;
  "teks-kosong": string;
  /** Numbered cards (with sub rows where the records have them) or the default picture card. */
  kartu: "bernomor" | "gambar";
  tombol: string;
  /** The feature tour finds the add button by this. */
  tur?: string;
  "judul-kosong": string;
  "deskripsi-kosong": string;
}

/** A table keyed by positions of the navigation table only. */
const menurutPosisi = <P extends Posisi>(tabel: Record<P, TabDaftar>) => tabel;

/** The six list tabs drawn through DaftarPilihan, by their position. */
export const TAB_DAFTAR = menurutPosisi({
  "Produk|Kategori": {
    unduh: "/tendara/manajemen/unduh-kategori-produk",
    editor: "/manajemen/kategori-produk/edit",
    "teks-cari": "Cari kategori produk...",
    "teks-kosong": "Kategori produk",
    kartu: "bernomor",
    tombol: "Tambah Kategori Produk",
    tur: "tambah-kategori-produk",
    "judul-kosong": "Belum ada kategori produk yang tersedia",
    "deskripsi-kosong": "Kelompokkan produk berdasarkan kategori agar lebih mudah dicari dan dikelola saat penjualan.",
  },
  "Produk|Varian": {
    unduh: "/tendara/manajemen/unduh-varian",
    editor: "/manajemen/varian/edit",
    "teks-cari": "Cari varian produk...",
    "teks-kosong": "Varian",
    kartu: "bernomor",
    tombol: "Tambah Varian",
    tur: "tambah-varian",
    "judul-kosong": "Belum ada varian produk yang tersedia",
    "deskripsi-kosong": "Punya ukuran atau rasa berbeda? Tambahkan varian supaya produkmu lebih lengkap dan mudah dijual.",
  },
  "Produk|Daftar Produk": {
    unduh: "/tendara/manajemen/unduh-produk",
    editor: "/manajemen/produk/edit",
    "teks-cari": "Cari produk...",
    "teks-kosong": "Produk",
    kartu: "gambar",
    tombol: "Tambah Produk",
    tur: "tambah-produk",
    "judul-kosong": "Belum ada produk yang tersedia",
    "deskripsi-kosong": "Mulai jualan dengan menambahkan produk pertamamu dan transaksi akan tercatat otomatis.",
  },
  "Persediaan|Penyedia": {
    unduh: "/tendara/manajemen/unduh-penyedia",
    editor: "/manajemen/penyedia/edit",
    "teks-cari": "Cari penyedia...",
    "teks-kosong": "Penyedia",
    kartu: "bernomor",
    tombol: "Tambah Penyedia",
    "judul-kosong": "Belum ada penyedia yang tersedia",
    "deskripsi-kosong": "Penyedia yang tercatat dengan baik membantu memastikan stok selalu tersedia dan bisnismu terus berjalan.",
  },
  "Persediaan|Bahan Baku": {
    unduh: "/tendara/manajemen/unduh-bahan-baku",
    editor: "/manajemen/bahan-baku/edit",
    "teks-cari": "Cari bahan baku...",
    "teks-kosong": "Bahan baku",
    kartu: "bernomor",
    tombol: "Tambah Bahan baku",
    "judul-kosong": "Belum ada bahan baku yang tersedia",
    "deskripsi-kosong": "Tambah bahan baku untuk memantau persediaan dan mendukung proses produksi dengan lebih akurat.",
  },
  "Pegawai|Daftar Pegawai": {
    unduh: "/tendara/manajemen/unduh-pegawai",
    editor: "/manajemen/pegawai/edit",
    "teks-cari": "Cari pegawai...",
    "teks-kosong": "Pegawai",
    kartu: "bernomor",
    tombol: "Tambah Pegawai",
    "judul-kosong": "Wah, belum ada pegawai nih!",
    "deskripsi-kosong": "Kamu tidak perlu jalan sendiri. Tambahkan pegawai untuk membantumu mengelola usaha agar semakin berkembang.",
  },
});

/** The six positions drawn through DaftarPilihan. */
export type PosisiDaftar = keyof typeof TAB_DAFTAR;

/** The editor bare (a new record) or for the record `ni`; the id is encoded so it stays one query value. */
export function alamatEditor(editor: string, ni?: string): string {
  return ni === undefined ? editor : `${editor}?ni=${encodeURIComponent(ni)}`;
}

/** An employee as a list item: shown, sorted and searched by `nama-pengguna`. */
export function itemPegawai(p: { ni: string; "nama-pengguna": string }) {
  return { ni: p.ni, nama: p["nama-pengguna"], "nama-pengguna": p["nama-pengguna"] };
}

/** "Rp15.000": the short money form. */
export const teksHarga = (harga: number): string => formatRupiahPendek(harga);

/** "Berat (Kilogram)": the choice's only key and its value; no unit gives nothing. */
export function teksSatuan(satuan: PilihanSatuan | null | undefined): string {
  const [pasangan] = Object.entries(satuan ?? {});
  return pasangan ? `${pasangan[0]} (${pasangan[1]})` : "";
}

export type BagianIkhtisar =
  | { judul: "Penyedia"; isi: IkhtisarStok["penyedia"] }
  | { judul: "Produk" | "Bahan Baku"; isi: KartuStok[] };

const daftarAtauKosong = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

/** The overview's sections in their order, each only when its list has entries; a reply without a first element has none. */
export function bagianIkhtisar(balasan: unknown): BagianIkhtisar[] {
  const data: unknown = Array.isArray(balasan) ? balasan[0] : undefined;
  if (typeof data !== "object" || data === null) return [];
  const d = data as Partial<Record<keyof IkhtisarStok, unknown>>;
  const bagian: BagianIkhtisar[] = [
    { judul: "Penyedia", isi: daftarAtauKosong(d.penyedia) },
    { judul: "Produk", isi: daftarAtauKosong(d.produk) },
    { judul: "Bahan Baku", isi: daftarAtauKosong(d["bahan-baku"]) },
  ];
  return bagian.filter((b) => b.isi.length > 0);
}
