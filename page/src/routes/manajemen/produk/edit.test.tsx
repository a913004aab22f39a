import { fireEvent, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import EditProduk from "./edit";
import { FORM_KOSONG, formDari, muatanUnggah, periksaForm, type IsianDiperiksa } from "./edit.data";

const tur = vi.hoisted(() => ({
  langkah: null as string | null,
  subLangkah: [] as string[],
  disimpan: [] as unknown[],
  selesai: Promise.resolve(false) as Promise<boolean>,
}));
vi.mock("../../../layanan/tur", () => ({
  langkahTur: () => tur.langkah,
  aturSubLangkahEditProduk: (s: string) => tur.subLangkah.push(s),
  produkDisimpan: (punya: unknown) => {
    tur.disimpan.push(punya);
    return tur.selesai;
  },
}));

beforeEach(() => {
  window.scrollTo = () => {};
  tur.langkah = null;
  tur.subLangkah = [];
  tur.disimpan = [];
  tur.selesai = Promise.resolve(false);
});

const SAH: IsianDiperiksa = { nama: "Teh", "harga-modal": 1, "harga-jual": 1, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, stok: 0 };

describe("product checks, in order", () => {
  it.each<[string, string, Partial<IsianDiperiksa>, string | null]>([
    ["no account comes first", "", { nama: "", "harga-modal": 0, satuan: {}, stok: -1 }, "Sesi tidak valid"],
    ["a 2-character name before a missing cost price", "akun", { nama: "Te", "harga-modal": 0 }, "Nama tidak boleh kurang dari 3 karakter"],
    ["a 3-character name and stock 0 save", "akun", {}, null],
    ["no cost price before no selling price", "akun", { "harga-modal": 0, "harga-jual": 0 }, "Harga modal tidak boleh kosong"],
    ["no selling price before no unit", "akun", { "harga-jual": -1, satuan: {} }, "Harga jual tidak boleh kosong"],
    ["no unit before no minimum purchase", "akun", { satuan: {}, "pembelian-minimum": 0 }, "Satuan tidak boleh kosong"],
    ["a kind without a unit name", "akun", { satuan: { Berat: "" } }, "Satuan tidak boleh kosong"],
    ["minimum purchase 0 before a negative stock", "akun", { "pembelian-minimum": 0, stok: -1 }, "Pembelian minimum tidak boleh kosong"],
    ["a negative stock", "akun", { stok: -1 }, "Stok tidak boleh kurang dari 0"],
  ])("%s", (_n, akun, ubah, pesan) => {
    expect(periksaForm(akun, { ...SAH, ...ubah })).toBe(pesan);
  });

  it("the upload: ids first, no status as None, a chosen one unchanged, a copy of the form", () => {
    const form = { ...FORM_KOSONG, ...SAH, "relasi-penyedia": ["p1"] };
    const muatan = muatanUnggah("", "tu", form);
    expect(Object.keys(muatan).slice(0, 2)).toEqual(["ni", "ni-tempat-usaha"]);
    expect(muatan).toMatchObject({ ni: "", "ni-tempat-usaha": "tu", tipe: "None", gambar: null });
    form["relasi-penyedia"].push("p2");
    expect(muatan["relasi-penyedia"]).toEqual(["p1"]);
    expect(muatanUnggah("x", "tu", { ...form, tipe: "Aktif" }).tipe).toBe("Aktif");
  });

  it("a stored product fills the form; null turns into empty text only for the five free texts", () => {
    const f = formDari(PRODUK);
    expect([f.sku, f.deskripsi, f.lokasi, f["kode-batang"], f["kode-cepat-tanggap"]]).toEqual(["", "", "", "", ""]);
    expect(f).toMatchObject({ nama: "Kopi susu", "harga-modal": 8000, satuan: { Jumlah: "Pcs" }, "relasi-kategori-produk": ["k1"], gambar: null, tipe: "Aktif" });
  });
});

const KATEGORI = [{ ni: "k1", nama: "Minuman", sub: [{ ni: "k1a", nama: "Panas" }, { ni: "k1b", nama: "Dingin" }] }];
const VARIAN = [
  { ni: "v1", nama: "Ukuran", sub: [{ ni: "S", nama: "S" }, { ni: "M", nama: "M" }, { ni: "L", nama: "L" }] },
  { ni: "v2", nama: "Es", sub: [{ ni: "e1", nama: "Normal" }, { ni: "e2", nama: "Sedikit" }] },
];
const PENYEDIA = [{ ni: "p1", nama: "Toko A" }];
const BAHAN = [
  { ni: "b1", nama: "Kopi", satuan: { Berat: "Gram" } },
  { ni: "b2", nama: "Susu", satuan: { Volume: "Mililiter" } },
];
const PRODUK = {
  ni: "pr1", "ni-tempat-usaha": "tu", "relasi-kategori-produk": ["k1"], "relasi-penyedia": [], sku: null, nama: "Kopi susu", deskripsi: null,
  "harga-modal": 8000, "harga-jual": 15000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, stok: 4, "stok-minimum": 0, lokasi: null,
  gambar: null, "kode-batang": null, "kode-cepat-tanggap": null, "target-penjualan-harian": 0, tipe: "Aktif",
  "relasi-varian": [{ ni: "v1", "ni-varian": null, konten: { harga: 0 } }, { ni: "S", "ni-varian": "v1", konten: { harga: 0 } }],
  "relasi-bahan-baku": [{ ni: "b1", konten: { satuan: { Berat: "Gram" }, jumlah: 18 } }],
  "relasi-varian-bahan-baku": [{ ni: "S", "relasi-bahan-baku": [{ ni: "b1", konten: { satuan: { Berat: "Gram" }, jumlah: 2 } }] }],
};

type Jawab = (a: ArgumenApi) => HasilApi | Promise<HasilApi>;

/** The backend; `ganti` answers some routes otherwise. */
function backend(unggah: unknown[], ganti: Record<string, Jawab> = {}) {
  const baku: Record<string, Jawab> = {
    "/modul/tendara/unduh-status-umum": () => balasan(200, ["Aktif", "Nonaktif"]),
    "/modul/tendara/unduh-satuan": () => balasan(200, [{ Jumlah: "" }, { Berat: "" }, { Volume: "" }]),
    "/modul/tendara/unduh-satuan-jumlah": () => balasan(200, ["Pcs"]),
    "/modul/tendara/unduh-satuan-berat": () => balasan(200, ["Gram", "Kilogram"]),
    "/modul/tendara/unduh-satuan-volume": () => balasan(200, ["Mililiter", "Liter"]),
    "/modul/tendara/unduh-satuan-panjang": () => balasan(200, []),
    "/tendara/manajemen/unduh-kategori-produk": () => balasan(200, KATEGORI),
    "/tendara/manajemen/unduh-varian": () => balasan(200, VARIAN),
    "/tendara/manajemen/unduh-penyedia": () => balasan(200, PENYEDIA),
    "/tendara/manajemen/unduh-bahan-baku": () => balasan(200, BAHAN),
    "/tendara/manajemen/unduh-satu-produk": () => balasan(200, [PRODUK]),
    "/tendara/manajemen/unggah-produk": (a) => {
      unggah.push(a.muatan);
      return balasan(200, [{ ni: "pr1" }]);
    },
  };
  jembatan.api = (a) => (ganti[a.alamat] ?? baku[a.alamat] ?? (() => "G"))(a);
}

const tampil = (alamat: string) => tampilRute("/manajemen/produk/edit", EditProduk, alamat).riwayat;

const kolomDi = (akar: ParentNode, label: string) => {
  const l = [...akar.querySelectorAll("label")].find((x) => x.textContent!.replace(" *", "*").trim() === label)!;
  return document.getElementById(l.getAttribute("for")!) as HTMLInputElement;
};
const ketikDi = (akar: ParentNode, label: string, v: string) => {
  const k = kolomDi(akar, label);
  k.value = v;
  fireEvent.input(k);
};
const ketik = (label: string, v: string) => ketikDi(document.querySelector("form")!, label, v);
const pilihSatuan = (nilai: string) => {
  const s = [...document.querySelectorAll("form select")].find((el) => (el as HTMLSelectElement).options[0]?.textContent === "Pilih satuan *") as HTMLSelectElement;
  s.value = nilai;
  fireEvent.change(s);
};
const jumlah = (kunci: string) => document.querySelector(`[data-jumlah="${kunci}"]`)!.textContent;
const notifikasi = () => document.getElementById("notifikasi")!.textContent;
/** The window on top: closed ones may still be leaving, out of reach. */
const jendelaAtas = () => [...document.querySelectorAll<HTMLElement>("#jendela [role=dialog]:not([inert])")].at(-1)!;
const diJendela = () => within(jendelaAtas());
const bukaJendela = async (tombol: string, judul: string) => {
  fireEvent.click(screen.getByText(tombol, { selector: "form button span" }).closest("button")!);
  await waitFor(() => expect(diJendela().getByText(judul)).toBeTruthy());
};
const lanjutkan = () => fireEvent.click(diJendela().getByText("Lanjutkan"));
const siap = () => waitFor(() => expect(document.querySelectorAll("form select")).toHaveLength(2));

function isiWajib() {
  ketik("Nama*", "Teh");
  ketik("Harga modal*", "3000");
  ketik("Harga jual*", "5000");
  ketik("Pembelian minimum*", "1");
  pilihSatuan("Pcs");
}

describe("product editor", () => {
  it("a new product with every relation chosen through its window is uploaded whole, then the tour, then one step back", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    let lepasTur!: (b: boolean) => void;
    tur.selesai = new Promise((r) => (lepasTur = r));
    const riwayat = tampil("/manajemen/produk/edit");
    screen.getByText("Tambah Produk");
    expect(jumlah("varian")).toBe("0");
    await siap();
    isiWajib();
    ketik("SKU", "TH-1");
    ketik("Target penjualan harian", "20");
    ketik("Kode batang (Bar Code)", "899");

    await bukaJendela("Kategori produk", "Pilih Kategori Produk");
    fireEvent.click(diJendela().getByText("Dingin"));
    lanjutkan();
    await waitFor(() => expect(jumlah("kategori")).toBe("1"));

    await bukaJendela("Varian", "Pilih Varian dan Tambahan Harga");
    fireEvent.click(diJendela().getByText("Ukuran"));
    ketikDi(jendelaAtas(), "L", "5000");
    lanjutkan();
    await waitFor(() => expect(jumlah("varian")).toBe("1"));

    await bukaJendela("Penyedia", "Pilih Penyedia");
    fireEvent.click(diJendela().getByText("Toko A"));
    lanjutkan();

    await bukaJendela("Bahan baku", "Pilih Bahan Baku");
    fireEvent.click(diJendela().getByText("Kopi"));
    fireEvent.click(diJendela().getByText("Susu"));
    ketikDi(jendelaAtas().querySelector('[data-kotak="b1"]')!, "Jumlah", "18");
    const unit = jendelaAtas().querySelector<HTMLSelectElement>('[data-kotak="b1"] select')!;
    expect([...unit.options].map((o) => [o.value, o.textContent])).toEqual([["Gram", "g"], ["Kilogram", "kg"]]);
    unit.value = "Kilogram";
    fireEvent.change(unit);
    lanjutkan();
    // Susu had no amount: dropped.
    await waitFor(() => expect(jumlah("bahan-baku")).toBe("1"));

    await bukaJendela("Bahan baku per varian", "Pilih Tambahan Bahan Baku per Varian");
    fireEvent.click(diJendela().getByText("L"));
    fireEvent.click(within(jendelaAtas().querySelector('[data-kotak="L"]')!).getByText("Bahan baku"));
    await waitFor(() => expect(diJendela().getByText("Pilih Bahan Baku")).toBeTruthy());
    // Only the product's own raw materials are offered.
    expect(diJendela().queryByText("Susu")).toBeNull();
    fireEvent.click(diJendela().getByText("Kopi"));
    ketikDi(jendelaAtas(), "Jumlah", "6");
    lanjutkan();
    await waitFor(() => expect(jendelaAtas().querySelector('[data-kotak="L"] [data-jumlah]')!.textContent).toBe("1"));
    lanjutkan();
    await waitFor(() => expect(jumlah("bahan-baku-varian")).toBe("1"));

    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect(unggah[0]).toEqual({
      ni: "", "ni-tempat-usaha": "tu", "relasi-kategori-produk": ["k1b"], "relasi-penyedia": ["p1"],
      "relasi-varian": [
        { ni: "v1", "ni-varian": null, konten: { harga: 0 } },
        { ni: "S", "ni-varian": "v1", konten: { harga: 0 } },
        { ni: "M", "ni-varian": "v1", konten: { harga: 0 } },
        { ni: "L", "ni-varian": "v1", konten: { harga: 5000 } },
      ],
      "relasi-bahan-baku": [{ ni: "b1", konten: { satuan: { Berat: "Kilogram" }, jumlah: 18 } }],
      "relasi-varian-bahan-baku": [{ ni: "L", "relasi-bahan-baku": [{ ni: "b1", konten: { satuan: { Berat: "Gram" }, jumlah: 6 } }] }],
      sku: "TH-1", nama: "Teh", deskripsi: "", "harga-modal": 3000, "harga-jual": 5000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1,
      stok: 0, "stok-minimum": 0, lokasi: "", gambar: null, "kode-batang": "899", "kode-cepat-tanggap": "", "target-penjualan-harian": 20, tipe: "None",
    });
    // The tour is told and waited for before leaving.
    await waitFor(() => expect(tur.disimpan).toEqual([{ punyaKategori: true, punyaVarian: true }]));
    await selesaikan();
    expect(riwayat.get()).toBe("/manajemen/produk/edit");
    lepasTur(false);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    const unduhan = jembatan.panggilanDari("api").filter((a) => String(a.alamat).startsWith("/tendara/manajemen/unduh-"));
    expect(unduhan.map((a) => a.muatan)).toEqual(["tu", "tu", "tu", "tu"]);
  });

  it("loads a stored product, its counts from its relations, and sends it back under its id", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await screen.findByText("Edit Produk");
    await waitFor(() => expect(kolomDi(document, "Nama*").value).toBe("Kopi susu"));
    expect([kolomDi(document, "SKU").value, kolomDi(document, "Harga jual*").value, kolomDi(document, "Stok minimum").value]).toEqual(["", "15000", ""]);
    // One variant with one option chosen counts 1; one raw material; one option with materials.
    await waitFor(() => expect(jumlah("varian")).toBe("1"));
    expect([jumlah("kategori"), jumlah("penyedia"), jumlah("bahan-baku"), jumlah("bahan-baku-varian")]).toEqual(["1", "0", "1", "1"]);
    await siap();
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    const { ni, "ni-tempat-usaha": tu, ...isi } = PRODUK;
    expect(unggah[0]).toEqual({ ni, "ni-tempat-usaha": tu, ...formDari(isi) });
    expect(jembatan.panggilanDari("api").find((a) => a.alamat === "/tendara/manajemen/unduh-satu-produk")!.muatan).toEqual({ ni: "pr1", "ni-tempat-usaha": "tu" });
  });

  it("Lanjutkan with the same variants and raw materials keeps the per-option materials; other ones empty them", async () => {
    backend([]);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(jumlah("varian")).toBe("1"));
    expect(jumlah("bahan-baku-varian")).toBe("1");
    await bukaJendela("Varian", "Pilih Varian dan Tambahan Harga");
    ketikDi(jendelaAtas(), "S", "500");
    lanjutkan();
    await bukaJendela("Bahan baku", "Pilih Bahan Baku");
    ketikDi(jendelaAtas().querySelector('[data-kotak="b1"]')!, "Jumlah", "20");
    lanjutkan();
    await waitFor(() => expect(document.querySelector("#jendela [role=dialog]:not([inert])")).toBeNull());
    expect(jumlah("bahan-baku-varian")).toBe("1");

    await bukaJendela("Varian", "Pilih Varian dan Tambahan Harga");
    fireEvent.click(within(jendelaAtas().querySelector('[data-kolom="pilihan"]')!).getByText("Es"));
    lanjutkan();
    await waitFor(() => expect(jumlah("bahan-baku-varian")).toBe("0"));
    expect([jumlah("varian"), jumlah("bahan-baku")]).toEqual(["2", "1"]);
  });

  // A category or variant without sub items comes with `sub` null.
  const TANPA_SUB = { ni: "v3", nama: "Topping", sub: null };
  it.each<[string, string, () => void, string]>([
    ["Kategori produk", "Pilih Kategori Produk", () => fireEvent.click(within(jendelaAtas().querySelector('[data-kolom="pilihan"]')!).getByText("Topping")), "2"],
    ["Varian", "Pilih Varian dan Tambahan Harga", () => expect(diJendela().queryByText("Topping")).toBeNull(), "1"],
    ["Bahan baku per varian", "Pilih Tambahan Bahan Baku per Varian", () => expect(diJendela().queryByText("Topping")).toBeNull(), "1"],
  ])("a category or variant with sub null: the count and the window of %s treat it as having no sub items", async (tombol, judul, periksa, kategori) => {
    backend([], {
      "/tendara/manajemen/unduh-kategori-produk": () => balasan(200, [...KATEGORI, TANPA_SUB]),
      "/tendara/manajemen/unduh-varian": () => balasan(200, [...VARIAN, TANPA_SUB]),
      // Stored while Topping still had options.
      "/tendara/manajemen/unduh-satu-produk": () =>
        balasan(200, [{ ...PRODUK, "relasi-varian": [...PRODUK["relasi-varian"], { ni: "v3", "ni-varian": null, konten: { harga: 0 } }] }]),
    });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(jumlah("varian")).toBe("1"));
    await bukaJendela(tombol, judul);
    periksa();
    lanjutkan();
    await waitFor(() => expect(document.querySelector("#jendela [role=dialog]:not([inert])")).toBeNull());
    expect(kolomDi(document, "Nama*").value).toBe("Kopi susu");
    expect([jumlah("kategori"), jumlah("varian")]).toEqual([kategori, "1"]);
  });

  it("Kembali in a window hands nothing back", async () => {
    backend([]);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(jumlah("varian")).toBe("1"));
    await bukaJendela("Varian", "Pilih Varian dan Tambahan Harga");
    // Only S is stored: Ukuran stands in both columns.
    expect(diJendela().getAllByText("Ukuran")).toHaveLength(2);
    fireEvent.click(within(jendelaAtas().querySelector('[data-kolom="pilihan"]')!).getByText("Ukuran"));
    expect(jendelaAtas().querySelectorAll('[data-kotak="v1"] input')).toHaveLength(3);
    fireEvent.click(diJendela().getByText("Kembali"));
    await waitFor(() => expect(document.querySelector("#jendela [role=dialog]:not([inert])")).toBeNull());
    expect([jumlah("varian"), jumlah("bahan-baku-varian")]).toEqual(["1", "1"]);
  });

  it("Escape over the stacked raw-material window closes only that one; the per-option work stays", async () => {
    backend([]);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(jumlah("varian")).toBe("1"));
    await bukaJendela("Bahan baku per varian", "Pilih Tambahan Bahan Baku per Varian");
    fireEvent.click(diJendela().getByText("M"));
    fireEvent.click(within(jendelaAtas().querySelector('[data-kotak="M"]')!).getByText("Bahan baku"));
    await waitFor(() => expect(diJendela().getByText("Pilih Bahan Baku")).toBeTruthy());
    fireEvent.keyUp(document, { key: "Escape" });
    await waitFor(() => expect(diJendela().getByText("Pilih Tambahan Bahan Baku per Varian")).toBeTruthy());
    expect(jendelaAtas().querySelector('[data-kotak="M"]')).not.toBeNull();
  });

  it.each<[string, string | null, HasilApi, number | null, string]>([
    ["a stock left alone sends the stock as it is at saving (a sale came in meanwhile)", null, balasan(200, [{ ...PRODUK, stok: 1 }]), 1, ""],
    ["a stock typed is sent as typed", "9", balasan(200, [{ ...PRODUK, stok: 1 }]), 9, ""],
    ["a stock that cannot be read again stops the save", null, "G", null, "Kesalahan server, silakan coba beberapa saat lagi"],
  ])("%s", async (_n, ketikStok, kedua, stok, pesan) => {
    const unggah: unknown[] = [];
    let unduhSatu = 0;
    backend(unggah, { "/tendara/manajemen/unduh-satu-produk": () => (unduhSatu++ > 0 ? kedua : balasan(200, [PRODUK])) });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(kolomDi(document, "Stok").value).toBe("4"));
    if (ketikStok !== null) ketik("Stok", ketikStok);
    await siap();
    fireEvent.submit(document.querySelector("form")!);
    if (stok === null) {
      await waitFor(() => expect(notifikasi()).toBe(pesan));
      expect(unggah).toEqual([]);
      expect(kolomDi(document, "Stok").value).toBe("4");
    } else {
      await waitFor(() => expect(unggah).toHaveLength(1));
      expect(unggah[0]).toMatchObject({ ni: "pr1", nama: "Kopi susu", stok });
    }
  });

  it("choosing the unit placeholder again leaves no unit", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit");
    await siap();
    isiWajib();
    pilihSatuan("");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Satuan tidak boleh kosong"));
    expect(unggah).toEqual([]);
  });

  it("a negative stock typed is refused", async () => {
    backend([]);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit");
    await siap();
    isiWajib();
    ketik("Stok", "-2");
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Stok tidak boleh kurang dari 0"));
  });

  it.each<[string, HasilApi, string]>([
    ["a text reply is itself the message", balasan(422, "Nama produk sudah dipakai"), "Nama produk sudah dipakai"],
    ["the failure marker", "G", "Kesalahan server, silakan coba beberapa saat lagi"],
  ])("%s; the form stays as typed", async (_n, jawab, pesan) => {
    backend([], { "/tendara/manajemen/unggah-produk": () => jawab });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const riwayat = tampil("/manajemen/produk/edit");
    await siap();
    isiWajib();
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe(pesan));
    expect(riwayat.get()).toBe("/manajemen/produk/edit");
    expect(kolomDi(document, "Nama*").value).toBe("Teh");
    expect(screen.getByText("Simpan")).toBeTruthy();
    expect(tur.disimpan).toEqual([]);
  });

  it.each<[string, string, string]>([
    ["Kategori produk", "/tendara/manajemen/unduh-kategori-produk", "Tidak ada kategori produk yang tersedia"],
    ["Varian", "/tendara/manajemen/unduh-varian", "Tidak ada varian yang tersedia"],
    ["Penyedia", "/tendara/manajemen/unduh-penyedia", "Tidak ada penyedia yang tersedia"],
    ["Bahan baku", "/tendara/manajemen/unduh-bahan-baku", "Tidak ada bahan baku yang tersedia"],
    ["Bahan baku per varian", "/tendara/manajemen/unduh-bahan-baku", "Tidak ada varian atau bahan baku yang tersedia"],
  ])("%s with no content for its list says so and opens nothing", async (tombol, alamat, pesan) => {
    backend([], { [alamat]: () => balasan(204) });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit?ni=pr1");
    await screen.findByText("Simpan");
    fireEvent.click(screen.getByText(tombol, { selector: "form button span" }));
    await waitFor(() => expect(notifikasi()).toBe(pesan));
    expect(document.querySelector("#jendela [role=dialog]")).toBeNull();
  });

  it("without a stored location nothing is downloaded and the buttons report nothing available", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun" });
    tampil("/manajemen/produk/edit");
    fireEvent.click(screen.getByText("Kategori produk", { selector: "form button span" }));
    await waitFor(() => expect(notifikasi()).toBe("Tidak ada kategori produk yang tersedia"));
    expect(jembatan.panggilanDari("api").filter((a) => String(a.alamat).startsWith("/tendara/"))).toEqual([]);
    await siap();
    isiWajib();
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect((unggah[0] as { "ni-tempat-usaha": string })["ni-tempat-usaha"]).toBe("");
  });

  it("each button waits for its own download only", async () => {
    let lepasKategori!: (h: HasilApi) => void;
    backend([], { "/tendara/manajemen/unduh-kategori-produk": () => new Promise<HasilApi>((r) => (lepasKategori = r)) });
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    tampil("/manajemen/produk/edit");
    fireEvent.click(screen.getByText("Kategori produk", { selector: "form button span" }));
    await bukaJendela("Penyedia", "Pilih Penyedia");
    fireEvent.click(diJendela().getByText("Kembali"));
    await selesaikan();
    expect(screen.queryByText("Pilih Kategori Produk")).toBeNull();
    lepasKategori(balasan(200, KATEGORI));
    await waitFor(() => expect(diJendela().getByText("Pilih Kategori Produk")).toBeTruthy());
  });

  it("keeps the tour's sub-step: simpan once categories are chosen in their step, pilih when it closes", async () => {
    tur.langkah = "atur-kategori-di-produk";
    backend([]);
    jembatan.isiToko({ Ni: "akun", NiTempatUsaha: "tu" });
    const { unmount } = tampilRute("/manajemen/produk/edit", EditProduk, "/manajemen/produk/edit?ni=pr1");
    await waitFor(() => expect(jumlah("kategori")).toBe("1"));
    // The stored category alone is no change made here.
    expect(tur.subLangkah.at(-1)).toBe("pilih");
    await bukaJendela("Kategori produk", "Pilih Kategori Produk");
    fireEvent.click(diJendela().getByText("Panas"));
    lanjutkan();
    await waitFor(() => expect(tur.subLangkah.at(-1)).toBe("simpan"));
    unmount();
    expect(tur.subLangkah.at(-1)).toBe("pilih");
  });
});
