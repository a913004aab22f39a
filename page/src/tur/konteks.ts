// What the tour card says and what it highlights, per step and per context. Each step is one
// table of contexts tried from the top; the first whose conditions all hold applies. The texts
// are the product's own: change them only together with the product's wording.
import type { Posisi } from "../dasar/posisi";
import type { LangkahTur, SubLangkahEditProduk } from "../layanan/tur";

/** What the tour sees around it. */
export interface Keadaan {
  /** The page path. */
  jalur: string;
  /** The main screen's navigation position. */
  posisi: string;
  subLangkah: SubLangkahEditProduk;
  /** The main screen's navigation bar is open (it counts only on `/utama`). */
  batangTerbuka: boolean;
  /** A window is open in the window layer. */
  jendela: boolean;
  /** The highlighted selector, "" when none. */
  sorotan: string;
}

/** Conditions that must all hold; an empty record always holds. */
export interface Syarat {
  jalur?: string;
  posisi?: Posisi;
  jendela?: boolean;
  /** The product editor's sub-step is "simpan". */
  simpan?: boolean;
  /** The navigation bar is open on `/utama`. */
  batang?: boolean;
  /** The highlighted marker. */
  sorotan?: string;
  /** Holds when these do not all hold. */
  bukan?: Syarat;
}

type Pecahan = readonly [sekarang: number, total: number];

/** A fixed sub-step, or one of two by a condition. */
type AturanKemajuan = Pecahan | { readonly jika: Syarat; readonly ya: Pecahan; readonly tidak: Pecahan };

interface BarisKonteks {
  readonly kapan: Syarat;
  readonly judul: string;
  readonly deskripsi: string;
  /** Marker → the instructions shown instead while that marker is the one highlighted. */
  readonly perPenanda?: Readonly<Record<string, string>>;
  /** `data-tur` markers, in order of preference. */
  readonly penanda: readonly string[];
  readonly formPenuh?: boolean;
  readonly kemajuan: AturanKemajuan;
  readonly aksi?: { readonly label: string; readonly ke: LangkahTur | "selesai" };
}

/** The step description the overlay draws. */
export interface DeskripsiTur {
  judul: string;
  deskripsi: string;
  /** Selector → instructions that replace `deskripsi` while it is highlighted. */
  deskripsiPerSelector: Record<string, string>;
  /** Comma-separated attribute selectors in order of preference; may be empty. */
  selector: string;
  formPenuh: boolean;
  labelAksi?: string;
  /** Where the action button takes the tour. */
  aksi?: LangkahTur | "selesai";
  /** The action button finishes the tour. */
  tombolSelesai: boolean;
}

export interface HasilKonteks {
  deskripsi: DeskripsiTur;
  sekarang: number;
  total: number;
}

/** The attribute selector of a tour marker. */
export function selectorPenanda(penanda: string): string {
  return `[data-tur='${penanda}']`;
}

const KLIK_PRODUK = "Klik menu Produk untuk membuka pilihan submenunya.";
const DI_EDITOR_PRODUK = "/manajemen/produk/edit";
const DI_KASIR: Syarat = { jalur: "/utama", posisi: "Kasir" };
/** The three "see it at the cashier" steps share one progress rule. */
const KEMAJUAN_LIHAT: AturanKemajuan = { jika: { ...DI_KASIR, batang: false }, ya: [2, 2], tidak: [1, 2] };

/** The "see it at the cashier" steps differ only in their texts and what they show last. */
function tabelLihat(t: {
  judulKembali: string;
  deskripsiKembali: string;
  judulBuka: string;
  deskripsiBuka: string;
  kembali: string;
}): BarisKonteks[] {
  return [
    { kapan: { batang: true }, judul: t.judulKembali, deskripsi: t.deskripsiKembali, penanda: ["nav-kasir"], kemajuan: KEMAJUAN_LIHAT },
    {
      kapan: { bukan: DI_KASIR },
      judul: t.judulBuka,
      deskripsi: t.deskripsiBuka,
      perPenanda: { "tombol-kembali": t.kembali },
      penanda: ["header-kasir", "tombol-kembali"],
      kemajuan: KEMAJUAN_LIHAT,
    },
  ];
}

export const TABEL_KONTEKS: Readonly<Record<LangkahTur, readonly BarisKonteks[]>> = {
  "buat-produk": [
    {
      kapan: { jalur: DI_EDITOR_PRODUK },
      judul: "Buat Produk Pertama",
      deskripsi: "Lengkapi status, nama, harga modal, harga jual, satuan, pembelian minimum, dan stok produk, lalu tekan Simpan.",
      penanda: ["form-edit-produk"],
      formPenuh: true,
      kemajuan: { jika: { posisi: "Kasir" }, ya: [2, 2], tidak: [5, 5] },
    },
    {
      kapan: { batang: true },
      judul: "Buka Daftar Produk",
      deskripsi: "Pilih menu Produk lalu Daftar Produk untuk menambahkan produk pertamamu.",
      perPenanda: { "nav-produk": KLIK_PRODUK, "nav-produk-daftar-produk": "Klik Daftar Produk untuk membuka halaman produk." },
      penanda: ["nav-produk-daftar-produk", "nav-produk"],
      kemajuan: { jika: { sorotan: "nav-produk-daftar-produk" }, ya: [3, 5], tidak: [2, 5] },
    },
    {
      kapan: { jalur: "/utama", posisi: "Produk|Daftar Produk" },
      judul: "Buat Produk Pertama",
      deskripsi: "Klik tombol Tambah Produk yang disorot untuk mulai menambahkan produk pertamamu.",
      penanda: ["tambah-produk", "kosong-dan-tambah"],
      kemajuan: [4, 5],
    },
    {
      kapan: {},
      judul: "Mulai Tur Fitur Kasir",
      deskripsi: "Mari kenali alur produk di Tendara! Ikuti elemen yang disorot untuk membuat produk pertamamu.",
      perPenanda: {
        "kosong-dan-tambah": "Mari kenali alur produk di Tendara! Klik tombol Tambah yang disorot untuk membuat produk pertamamu.",
        "header-menu": "Mari kenali alur produk di Tendara! Klik tombol menu di pojok kanan atas untuk membuka Daftar Produk.",
        "tombol-kembali": "Klik Kembali terlebih dahulu untuk melanjutkan tur.",
      },
      penanda: ["kosong-dan-tambah", "header-menu", "tombol-kembali"],
      kemajuan: { jika: { sorotan: "kosong-dan-tambah" }, ya: [1, 2], tidak: [1, 5] },
    },
  ],

  "lihat-produk-di-kasir": [
    ...tabelLihat({
      judulKembali: "Kembali ke Kasir",
      deskripsiKembali: "Klik menu Kasir untuk melihat produk yang baru saja kamu buat.",
      judulBuka: "Lihat Produk di Kasir",
      deskripsiBuka: "Produkmu berhasil dibuat! Klik logo Tendara di pojok kiri atas untuk kembali ke halaman Kasir.",
      kembali: "Produkmu berhasil dibuat! Klik Kembali lalu buka halaman Kasir.",
    }),
    {
      kapan: {},
      judul: "Produk Tampil di Kasir!",
      deskripsi: "Produk pertamamu kini muncul di etalase Kasir lengkap dengan harga dan stok. Tekan Lanjut untuk belajar membuat Kategori Produk.",
      penanda: ["kasir-daftar-produk", "kosong-dan-tambah"],
      kemajuan: KEMAJUAN_LIHAT,
      aksi: { label: "Lanjut", ke: "buat-kategori" },
    },
  ],

  "buat-kategori": [
    {
      kapan: { jalur: "/manajemen/kategori-produk/edit" },
      judul: "Buat Kategori Produk",
      deskripsi: "Isi Nama Kategori Produk (misal: Makanan atau Minuman) dan tambahkan Sub Kategori jika perlu, lalu tekan Simpan.",
      penanda: ["form-edit-kategori-produk"],
      formPenuh: true,
      kemajuan: [5, 5],
    },
    {
      kapan: { batang: true },
      judul: "Buka Kategori Produk",
      deskripsi: "Pilih menu Produk lalu Kategori untuk membuat Kategori Produk baru.",
      perPenanda: { "nav-produk": KLIK_PRODUK, "nav-produk-kategori": "Klik Kategori untuk membuka halaman Kategori Produk." },
      penanda: ["nav-produk-kategori", "nav-produk"],
      kemajuan: { jika: { sorotan: "nav-produk-kategori" }, ya: [3, 5], tidak: [2, 5] },
    },
    {
      kapan: { jalur: "/utama", posisi: "Produk|Kategori" },
      judul: "Buat Kategori Produk",
      deskripsi: "Klik tombol Tambah Kategori Produk yang disorot agar kasir bisa menyaring etalase berdasarkan kategori.",
      penanda: ["tambah-kategori-produk", "kosong-dan-tambah"],
      kemajuan: [4, 5],
    },
    {
      kapan: {},
      judul: "Buat Kategori Produk",
      deskripsi: "Klik tombol menu di pojok kanan atas untuk membuka halaman Kategori Produk.",
      perPenanda: { "tombol-kembali": "Klik Kembali terlebih dahulu untuk membuka menu Kategori Produk." },
      penanda: ["header-menu", "tombol-kembali"],
      kemajuan: [1, 5],
    },
  ],

  "atur-kategori-di-produk": [
    {
      kapan: { jalur: DI_EDITOR_PRODUK, jendela: true },
      judul: "Pilih Kategori Produk",
      deskripsi: "Klik kategori produk yang baru kamu buat di kolom Pilihan, lalu tekan Lanjutkan.",
      penanda: [],
      kemajuan: [5, 6],
    },
    {
      kapan: { jalur: DI_EDITOR_PRODUK, simpan: true },
      judul: "Simpan Kategori Produk",
      deskripsi: "Kategori produk sudah dipilih! Tekan Simpan untuk menyimpan perubahan pada produk.",
      penanda: ["tombol-simpan"],
      kemajuan: [6, 6],
    },
    {
      kapan: { jalur: DI_EDITOR_PRODUK },
      judul: "Pasang Kategori Produk",
      deskripsi: "Klik tombol Kategori produk untuk memilih kategori produk yang baru saja kamu buat.",
      penanda: ["edit-produk-kategori"],
      kemajuan: [4, 6],
    },
    {
      kapan: { batang: true },
      judul: "Buka Daftar Produk",
      deskripsi: "Pilih menu Produk lalu Daftar Produk untuk memilih produk yang akan diberi Kategori Produk.",
      perPenanda: { "nav-produk": KLIK_PRODUK, "nav-produk-daftar-produk": "Klik Daftar Produk untuk memilih produkmu." },
      penanda: ["nav-produk-daftar-produk", "nav-produk"],
      kemajuan: [2, 6],
    },
    {
      kapan: { jalur: "/utama", posisi: "Produk|Daftar Produk" },
      judul: "Pilih Produk untuk Diatur",
      deskripsi: "Pilih produkmu di bawah ini untuk memasang Kategori Produk ke dalamnya.",
      penanda: ["daftar-pilihan-list", "kosong-dan-tambah"],
      kemajuan: [3, 6],
    },
    {
      kapan: {},
      judul: "Pasang Kategori Produk",
      deskripsi: "Kategori produk berhasil dibuat! Klik tombol menu di pojok kanan atas untuk membuka Daftar Produk.",
      perPenanda: { "tombol-kembali": "Klik Kembali terlebih dahulu untuk membuka Daftar Produk." },
      penanda: ["header-menu", "tombol-kembali"],
      kemajuan: [1, 6],
    },
  ],

  "lihat-kategori-di-kasir": [
    ...tabelLihat({
      judulKembali: "Kembali ke Kasir",
      deskripsiKembali: "Klik menu Kasir untuk melihat filter Kategori Produk yang baru dipasang.",
      judulBuka: "Lihat Kategori Produk di Kasir",
      deskripsiBuka: "Kategori produk sudah terpasang! Klik logo Tendara di pojok kiri atas untuk kembali ke Kasir.",
      kembali: "Kategori produk sudah terpasang! Klik Kembali lalu buka halaman Kasir.",
    }),
    {
      kapan: {},
      judul: "Filter Kategori Produk Aktif!",
      deskripsi:
        "Tombol Kategori Produk kini muncul di sisi kiri etalase. Coba klik kategorinya untuk menyaring produk secara langsung, lalu tekan Lanjut.",
      penanda: ["kasir-etalase", "kasir-kategori", "kasir-daftar-produk"],
      kemajuan: KEMAJUAN_LIHAT,
      aksi: { label: "Lanjut", ke: "buat-varian" },
    },
  ],

  "buat-varian": [
    {
      kapan: { jalur: "/manajemen/varian/edit" },
      judul: "Buat Varian Produk",
      deskripsi: "Isi Nama Varian (misal: Ukuran atau Rasa) dan tambahkan minimal 2 Pilihan Varian, lalu tekan Simpan.",
      penanda: ["form-edit-varian"],
      formPenuh: true,
      kemajuan: [5, 5],
    },
    {
      kapan: { batang: true },
      judul: "Buka Halaman Varian",
      deskripsi: "Pilih menu Produk lalu Varian untuk menambahkan varian produk.",
      perPenanda: { "nav-produk": KLIK_PRODUK, "nav-produk-varian": "Klik Varian untuk membuka halaman Varian Produk." },
      penanda: ["nav-produk-varian", "nav-produk"],
      kemajuan: { jika: { sorotan: "nav-produk-varian" }, ya: [3, 5], tidak: [2, 5] },
    },
    {
      kapan: { jalur: "/utama", posisi: "Produk|Varian" },
      judul: "Buat Varian Produk",
      deskripsi: "Klik tombol Tambah Varian yang disorot agar satu produk bisa memiliki beberapa pilihan ukuran, rasa, atau tambahan harga.",
      penanda: ["tambah-varian", "kosong-dan-tambah"],
      kemajuan: [4, 5],
    },
    {
      kapan: {},
      judul: "Buat Varian Produk",
      deskripsi: "Klik tombol menu di pojok kanan atas untuk membuka halaman Varian.",
      perPenanda: { "tombol-kembali": "Klik Kembali terlebih dahulu untuk membuka menu Varian." },
      penanda: ["header-menu", "tombol-kembali"],
      kemajuan: [1, 5],
    },
  ],

  "atur-varian-di-produk": [
    {
      kapan: { jalur: DI_EDITOR_PRODUK, jendela: true },
      judul: "Pilih Varian & Harga",
      deskripsi: "Klik varian yang baru kamu buat di kolom Pilihan, atur tambahan harga jika ada, lalu tekan Lanjutkan.",
      penanda: [],
      kemajuan: [5, 6],
    },
    {
      kapan: { jalur: DI_EDITOR_PRODUK, simpan: true },
      judul: "Simpan Varian ke Produk",
      deskripsi: "Varian sudah dipilih! Tekan Simpan untuk menyimpan perubahan pada produk.",
      penanda: ["tombol-simpan"],
      kemajuan: [6, 6],
    },
    {
      kapan: { jalur: DI_EDITOR_PRODUK },
      judul: "Pasang Varian di Produk",
      deskripsi: "Klik tombol Varian untuk memilih varian dan tambahan harga pada produk ini.",
      penanda: ["edit-produk-varian"],
      kemajuan: [4, 6],
    },
    {
      kapan: { batang: true },
      judul: "Buka Daftar Produk",
      deskripsi: "Pilih menu Produk lalu Daftar Produk untuk memilih produk yang akan diberi varian.",
      perPenanda: { "nav-produk": KLIK_PRODUK, "nav-produk-daftar-produk": "Klik Daftar Produk untuk memilih produkmu." },
      penanda: ["nav-produk-daftar-produk", "nav-produk"],
      kemajuan: [2, 6],
    },
    {
      kapan: { jalur: "/utama", posisi: "Produk|Daftar Produk" },
      judul: "Pilih Produk untuk Dipasang Varian",
      deskripsi: "Pilih kembali produkmu di bawah ini untuk menambahkan varian ke dalamnya.",
      penanda: ["daftar-pilihan-list", "kosong-dan-tambah"],
      kemajuan: [3, 6],
    },
    {
      kapan: {},
      judul: "Pasang Varian di Produk",
      deskripsi: "Varian berhasil dibuat! Klik tombol menu di pojok kanan atas untuk membuka Daftar Produk.",
      perPenanda: { "tombol-kembali": "Klik Kembali terlebih dahulu untuk membuka Daftar Produk." },
      penanda: ["header-menu", "tombol-kembali"],
      kemajuan: [1, 6],
    },
  ],

  "lihat-varian-di-kasir": [
    ...tabelLihat({
      judulKembali: "Kembali ke Kasir",
      deskripsiKembali: "Klik menu Kasir untuk melihat produk bervarian di etalase.",
      judulBuka: "Lihat Varian di Kasir",
      deskripsiBuka: "Varian sudah terpasang di produk! Klik logo Tendara di pojok kiri atas untuk kembali ke Kasir.",
      kembali: "Varian sudah terpasang! Klik Kembali lalu buka halaman Kasir.",
    }),
    {
      kapan: { jendela: true },
      judul: "Coba Pilih Varian!",
      deskripsi: "Beginilah tampilan pilihan varian saat kasir menekan produk bervarian. Pilih varian atau tutup jendela ini, lalu tekan Selesai.",
      penanda: [],
      kemajuan: KEMAJUAN_LIHAT,
      aksi: { label: "Selesai", ke: "selesai" },
    },
    {
      kapan: {},
      judul: "Varian Siap Digunakan di Kasir!",
      deskripsi: "Produkmu kini menampilkan label Varian di Kasir. Coba klik produknya untuk melihat jendela pilihan varian, lalu tekan Selesai!",
      penanda: ["kasir-produk-varian", "kasir-daftar-produk"],
      kemajuan: KEMAJUAN_LIHAT,
      aksi: { label: "Selesai", ke: "selesai" },
    },
  ],
};

/** Whether every condition of `s` holds in `k`. */
export function berlaku(s: Syarat, k: Keadaan): boolean {
  const batang = k.batangTerbuka && k.jalur === "/utama";
  return (
    (s.jalur === undefined || s.jalur === k.jalur) &&
    (s.posisi === undefined || s.posisi === k.posisi) &&
    (s.jendela === undefined || s.jendela === k.jendela) &&
    (s.simpan === undefined || s.simpan === (k.subLangkah === "simpan")) &&
    (s.batang === undefined || s.batang === batang) &&
    (s.sorotan === undefined || selectorPenanda(s.sorotan) === k.sorotan) &&
    (s.bukan === undefined || !berlaku(s.bukan, k))
  );
}

/** The context row of a step that applies; the same row object while the context stays. */
export function barisKonteks(langkah: LangkahTur, k: Keadaan): BarisKonteks {
  // Every table ends with an unconditional row, so there is always one.
  return TABEL_KONTEKS[langkah].find((b) => berlaku(b.kapan, k))!;
}

const DESKRIPSI = new WeakMap<BarisKonteks, DeskripsiTur>();

/** The description a row gives: one object per row, so it changes only when the row does. */
export function deskripsiDari(b: BarisKonteks): DeskripsiTur {
  let d = DESKRIPSI.get(b);
  if (!d) {
    d = {
      judul: b.judul,
      deskripsi: b.deskripsi,
      deskripsiPerSelector: Object.fromEntries(Object.entries(b.perPenanda ?? {}).map(([p, t]) => [selectorPenanda(p), t])),
      selector: b.penanda.map(selectorPenanda).join(", "),
      formPenuh: b.formPenuh ?? false,
      ...(b.aksi ? { labelAksi: b.aksi.label, aksi: b.aksi.ke } : {}),
      tombolSelesai: b.aksi?.ke === "selesai",
    };
    DESKRIPSI.set(b, d);
  }
  return d;
}

export function kemajuanDari(b: BarisKonteks, k: Keadaan): { sekarang: number; total: number } {
  const a = b.kemajuan;
  const [sekarang, total] = "jika" in a ? (berlaku(a.jika, k) ? a.ya : a.tidak) : a;
  return { sekarang, total };
}

/** The description and progress of a step in a context. */
export function hitungKonteks(langkah: LangkahTur, k: Keadaan): HasilKonteks {
  const b = barisKonteks(langkah, k);
  return { deskripsi: deskripsiDari(b), ...kemajuanDari(b, k) };
}

/** The instructions to show: the highlighted selector's own text when it has one. */
export function instruksi(d: DeskripsiTur, sorotan: string): string {
  return d.deskripsiPerSelector[sorotan] ?? d.deskripsi;
}
