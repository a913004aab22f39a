import { describe, expect, it } from "vitest";
import { LANGKAH_TUR, type LangkahTur } from "../layanan/tur";
import { hitungKonteks, instruksi, selectorPenanda, type Keadaan } from "./konteks";

const DASAR: Keadaan = { jalur: "/utama", posisi: "Kasir", subLangkah: "pilih", batangTerbuka: false, jendela: false, sorotan: "" };
const EDIT_PRODUK = "/manajemen/produk/edit";

/** A context from its differences to the cashier view with everything closed; `sorotan` names a marker. */
function di(k: Partial<Keadaan> = {}): Keadaan {
  return { ...DASAR, ...k, sorotan: k.sorotan ? selectorPenanda(k.sorotan) : "" };
}

interface Kasus {
  kasus: string;
  k: Keadaan;
  judul: string;
  penanda: string[];
  kemajuan: [number, number];
  formPenuh?: boolean;
  aksi?: [string, LangkahTur | "selesai"];
}

function periksa(langkah: LangkahTur, tabel: Kasus[]) {
  it.each(tabel)("$kasus", ({ k, judul, penanda, kemajuan, formPenuh = false, aksi }) => {
    const h = hitungKonteks(langkah, k);
    expect(h.deskripsi.judul).toBe(judul);
    expect(h.deskripsi.selector).toBe(penanda.map(selectorPenanda).join(", "));
    expect([h.sekarang, h.total]).toEqual(kemajuan);
    expect(h.deskripsi.formPenuh).toBe(formPenuh);
    expect(h.deskripsi.labelAksi === undefined ? undefined : [h.deskripsi.labelAksi, h.deskripsi.aksi]).toEqual(aksi);
    expect(h.deskripsi.tombolSelesai).toBe(aksi?.[1] === "selesai");
  });
}

describe("step buat-produk", () => {
  periksa("buat-produk", [
    { kasus: "editor opened from the cashier's empty state", k: di({ jalur: EDIT_PRODUK }), judul: "Buat Produk Pertama", penanda: ["form-edit-produk"], kemajuan: [2, 2], formPenuh: true },
    {
      kasus: "editor opened from the product list",
      k: di({ jalur: EDIT_PRODUK, posisi: "Produk|Daftar Produk" }),
      judul: "Buat Produk Pertama",
      penanda: ["form-edit-produk"],
      kemajuan: [5, 5],
      formPenuh: true,
    },
    { kasus: "menu open, group closed", k: di({ batangTerbuka: true, sorotan: "nav-produk" }), judul: "Buka Daftar Produk", penanda: ["nav-produk-daftar-produk", "nav-produk"], kemajuan: [2, 5] },
    {
      kasus: "menu open on the option",
      k: di({ batangTerbuka: true, sorotan: "nav-produk-daftar-produk" }),
      judul: "Buka Daftar Produk",
      penanda: ["nav-produk-daftar-produk", "nav-produk"],
      kemajuan: [3, 5],
    },
    // The open flag counts only on the main screen: an editor keeps its own table row.
    {
      kasus: "a stale open flag in an editor",
      k: di({ jalur: EDIT_PRODUK, batangTerbuka: true }),
      judul: "Buat Produk Pertama",
      penanda: ["form-edit-produk"],
      kemajuan: [2, 2],
      formPenuh: true,
    },
    {
      kasus: "a stale open flag on another editor",
      k: di({ jalur: "/manajemen/varian/edit", batangTerbuka: true }),
      judul: "Mulai Tur Fitur Kasir",
      penanda: ["kosong-dan-tambah", "header-menu", "tombol-kembali"],
      kemajuan: [1, 5],
    },
    { kasus: "the product list", k: di({ posisi: "Produk|Daftar Produk" }), judul: "Buat Produk Pertama", penanda: ["tambah-produk", "kosong-dan-tambah"], kemajuan: [4, 5] },
    { kasus: "the empty cashier", k: di({ sorotan: "kosong-dan-tambah" }), judul: "Mulai Tur Fitur Kasir", penanda: ["kosong-dan-tambah", "header-menu", "tombol-kembali"], kemajuan: [1, 2] },
    { kasus: "a cashier with products", k: di({ sorotan: "header-menu" }), judul: "Mulai Tur Fitur Kasir", penanda: ["kosong-dan-tambah", "header-menu", "tombol-kembali"], kemajuan: [1, 5] },
  ]);
});

const LIHAT = (judulKembali: string, judulBuka: string, terakhir: Omit<Kasus, "kasus" | "k">, lagi: Kasus[] = []): Kasus[] => [
  { kasus: "menu open", k: di({ batangTerbuka: true }), judul: judulKembali, penanda: ["nav-kasir"], kemajuan: [1, 2] },
  { kasus: "another position", k: di({ posisi: "Produk|Daftar Produk" }), judul: judulBuka, penanda: ["header-kasir", "tombol-kembali"], kemajuan: [1, 2] },
  { kasus: "an editor that came from the cashier", k: di({ jalur: EDIT_PRODUK }), judul: judulBuka, penanda: ["header-kasir", "tombol-kembali"], kemajuan: [1, 2] },
  ...lagi,
  { kasus: "the cashier", k: di(), ...terakhir },
];

describe("step lihat-produk-di-kasir", () => {
  periksa(
    "lihat-produk-di-kasir",
    LIHAT("Kembali ke Kasir", "Lihat Produk di Kasir", {
      judul: "Produk Tampil di Kasir!",
      penanda: ["kasir-daftar-produk", "kosong-dan-tambah"],
      kemajuan: [2, 2],
      aksi: ["Lanjut", "buat-kategori"],
    }),
  );
});

describe("step buat-kategori", () => {
  periksa("buat-kategori", [
    { kasus: "the category editor", k: di({ jalur: "/manajemen/kategori-produk/edit" }), judul: "Buat Kategori Produk", penanda: ["form-edit-kategori-produk"], kemajuan: [5, 5], formPenuh: true },
    { kasus: "menu open", k: di({ batangTerbuka: true }), judul: "Buka Kategori Produk", penanda: ["nav-produk-kategori", "nav-produk"], kemajuan: [2, 5] },
    { kasus: "menu open on the option", k: di({ batangTerbuka: true, sorotan: "nav-produk-kategori" }), judul: "Buka Kategori Produk", penanda: ["nav-produk-kategori", "nav-produk"], kemajuan: [3, 5] },
    { kasus: "the category list", k: di({ posisi: "Produk|Kategori" }), judul: "Buat Kategori Produk", penanda: ["tambah-kategori-produk", "kosong-dan-tambah"], kemajuan: [4, 5] },
    { kasus: "the cashier", k: di(), judul: "Buat Kategori Produk", penanda: ["header-menu", "tombol-kembali"], kemajuan: [1, 5] },
    { kasus: "the product editor", k: di({ jalur: EDIT_PRODUK }), judul: "Buat Kategori Produk", penanda: ["header-menu", "tombol-kembali"], kemajuan: [1, 5] },
  ]);
});

/** The attach steps share their shape; only texts and markers differ. */
function pasang(langkah: LangkahTur, t: { jendela: string; simpan: string; tombol: string; buka: string; daftar: string; awal: string; penandaTombol: string }) {
  periksa(langkah, [
    { kasus: "choice window open in the editor", k: di({ jalur: EDIT_PRODUK, jendela: true }), judul: t.jendela, penanda: [], kemajuan: [5, 6] },
    { kasus: "window open even after a choice", k: di({ jalur: EDIT_PRODUK, jendela: true, subLangkah: "simpan" }), judul: t.jendela, penanda: [], kemajuan: [5, 6] },
    { kasus: "chosen, not saved", k: di({ jalur: EDIT_PRODUK, subLangkah: "simpan" }), judul: t.simpan, penanda: ["tombol-simpan"], kemajuan: [6, 6] },
    { kasus: "in the editor", k: di({ jalur: EDIT_PRODUK }), judul: t.tombol, penanda: [t.penandaTombol], kemajuan: [4, 6] },
    { kasus: "menu open", k: di({ batangTerbuka: true, sorotan: "nav-produk-daftar-produk" }), judul: t.buka, penanda: ["nav-produk-daftar-produk", "nav-produk"], kemajuan: [2, 6] },
    { kasus: "the product list", k: di({ posisi: "Produk|Daftar Produk" }), judul: t.daftar, penanda: ["daftar-pilihan-list", "kosong-dan-tambah"], kemajuan: [3, 6] },
    { kasus: "a window on the cashier", k: di({ jendela: true }), judul: t.awal, penanda: ["header-menu", "tombol-kembali"], kemajuan: [1, 6] },
    { kasus: "sub-step left at simpan outside the editor", k: di({ subLangkah: "simpan" }), judul: t.awal, penanda: ["header-menu", "tombol-kembali"], kemajuan: [1, 6] },
  ]);
}

describe("step atur-kategori-di-produk", () => {
  pasang("atur-kategori-di-produk", {
    jendela: "Pilih Kategori Produk",
    simpan: "Simpan Kategori Produk",
    tombol: "Pasang Kategori Produk",
    buka: "Buka Daftar Produk",
    daftar: "Pilih Produk untuk Diatur",
    awal: "Pasang Kategori Produk",
    penandaTombol: "edit-produk-kategori",
  });
});

describe("step lihat-kategori-di-kasir", () => {
  periksa(
    "lihat-kategori-di-kasir",
    LIHAT("Kembali ke Kasir", "Lihat Kategori Produk di Kasir", {
      judul: "Filter Kategori Produk Aktif!",
      penanda: ["kasir-etalase", "kasir-kategori", "kasir-daftar-produk"],
      kemajuan: [2, 2],
      aksi: ["Lanjut", "buat-varian"],
    }),
  );
});

describe("step buat-varian", () => {
  periksa("buat-varian", [
    { kasus: "the variant editor", k: di({ jalur: "/manajemen/varian/edit" }), judul: "Buat Varian Produk", penanda: ["form-edit-varian"], kemajuan: [5, 5], formPenuh: true },
    { kasus: "menu open", k: di({ batangTerbuka: true }), judul: "Buka Halaman Varian", penanda: ["nav-produk-varian", "nav-produk"], kemajuan: [2, 5] },
    { kasus: "menu open on the option", k: di({ batangTerbuka: true, sorotan: "nav-produk-varian" }), judul: "Buka Halaman Varian", penanda: ["nav-produk-varian", "nav-produk"], kemajuan: [3, 5] },
    { kasus: "the variant list", k: di({ posisi: "Produk|Varian" }), judul: "Buat Varian Produk", penanda: ["tambah-varian", "kosong-dan-tambah"], kemajuan: [4, 5] },
    { kasus: "the category list", k: di({ posisi: "Produk|Kategori" }), judul: "Buat Varian Produk", penanda: ["header-menu", "tombol-kembali"], kemajuan: [1, 5] },
  ]);
});

describe("step atur-varian-di-produk", () => {
  pasang("atur-varian-di-produk", {
    jendela: "Pilih Varian & Harga",
    simpan: "Simpan Varian ke Produk",
    tombol: "Pasang Varian di Produk",
    buka: "Buka Daftar Produk",
    daftar: "Pilih Produk untuk Dipasang Varian",
    awal: "Pasang Varian di Produk",
    penandaTombol: "edit-produk-varian",
  });
});

describe("step lihat-varian-di-kasir", () => {
  periksa(
    "lihat-varian-di-kasir",
    LIHAT(
      "Kembali ke Kasir",
      "Lihat Varian di Kasir",
      { judul: "Varian Siap Digunakan di Kasir!", penanda: ["kasir-produk-varian", "kasir-daftar-produk"], kemajuan: [2, 2], aksi: ["Selesai", "selesai"] },
      [
        { kasus: "the variant window at the cashier", k: di({ jendela: true }), judul: "Coba Pilih Varian!", penanda: [], kemajuan: [2, 2], aksi: ["Selesai", "selesai"] },
        // The open menu is tried before a window.
        { kasus: "menu open over a window", k: di({ jendela: true, batangTerbuka: true }), judul: "Kembali ke Kasir", penanda: ["nav-kasir"], kemajuan: [1, 2] },
      ],
    ),
  );
});

describe("instructions", () => {
  it.each([
    ["buat-produk", di({ batangTerbuka: true }), "nav-produk", "Klik menu Produk untuk membuka pilihan submenunya."],
    ["buat-produk", di({ batangTerbuka: true }), "nav-produk-daftar-produk", "Klik Daftar Produk untuk membuka halaman produk."],
    ["buat-produk", di({ batangTerbuka: true }), "", "Pilih menu Produk lalu Daftar Produk untuk menambahkan produk pertamamu."],
    ["buat-produk", di(), "header-menu", "Mari kenali alur produk di Tendara! Klik tombol menu di pojok kanan atas untuk membuka Daftar Produk."],
    ["buat-produk", di(), "tombol-kembali", "Klik Kembali terlebih dahulu untuk melanjutkan tur."],
    ["buat-kategori", di({ jalur: EDIT_PRODUK }), "tombol-kembali", "Klik Kembali terlebih dahulu untuk membuka menu Kategori Produk."],
    ["buat-varian", di({ jalur: EDIT_PRODUK }), "header-menu", "Klik tombol menu di pojok kanan atas untuk membuka halaman Varian."],
    ["atur-varian-di-produk", di({ batangTerbuka: true }), "nav-produk-daftar-produk", "Klik Daftar Produk untuk memilih produkmu."],
    ["lihat-produk-di-kasir", di({ jalur: EDIT_PRODUK }), "tombol-kembali", "Produkmu berhasil dibuat! Klik Kembali lalu buka halaman Kasir."],
    ["lihat-varian-di-kasir", di({ jalur: EDIT_PRODUK }), "header-kasir", "Varian sudah terpasang di produk! Klik logo Tendara di pojok kiri atas untuk kembali ke Kasir."],
    // A per-selector text belongs to its context only: the cashier's highlight keeps the general text.
    ["lihat-kategori-di-kasir", di(), "kasir-etalase", "Tombol Kategori Produk kini muncul di sisi kiri etalase. Coba klik kategorinya untuk menyaring produk secara langsung, lalu tekan Lanjut."],
  ] as const)("%s, highlighted %s", (langkah, k, penanda, teks) => {
    const sorotan = penanda === "" ? "" : selectorPenanda(penanda);
    expect(instruksi(hitungKonteks(langkah, { ...k, sorotan }).deskripsi, sorotan)).toBe(teks);
  });
});

describe("every context", () => {
  it("gives the same description object while the same row applies, whatever is highlighted", () => {
    for (const l of LANGKAH_TUR) {
      const a = hitungKonteks(l, di({ batangTerbuka: true, sorotan: "nav-produk" })).deskripsi;
      const b = hitungKonteks(l, di({ batangTerbuka: true, sorotan: "nav-kasir" })).deskripsi;
      expect(a).toBe(b);
    }
  });
});
