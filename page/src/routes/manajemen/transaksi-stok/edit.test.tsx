import { fireEvent, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, BarangStokPenyedia, HasilApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";
import EditTransaksiStok from "./edit";
import { FORM_KOSONG, kelompokTipe, muatanUnggah, periksaForm, tawaranDari, type FormTransaksiStok } from "./edit.data";

beforeEach(() => {
  window.scrollTo = () => {};
});

describe("stock transaction data", () => {
  it.each<[string, string[], string[], string[]]>([
    ["Beli goes under (+), the rest under (-) in list order", ["Rusak", "Beli", "Hilang", "Koreksi"], ["Beli"], ["Rusak", "Hilang", "Koreksi"]],
    ["without Beli (+) is empty", ["Rusak", "Hilang"], [], ["Rusak", "Hilang"]],
    ["the name is matched exactly", ["beli", "Beli ulang"], [], ["beli", "Beli ulang"]],
    ["no kinds", [], [], []],
  ])("kinds: %s", (_n, daftar, tambah, kurang) => {
    expect(kelompokTipe(daftar)).toEqual({ tambah, kurang });
  });

  const ENTRI = { ni: "p1", harga: 1000, satuan: { Jumlah: "Pcs" as const }, jumlah: 2 };
  const SAH: FormTransaksiStok = { ...FORM_KOSONG, "tipe-transaksi": "Beli", produk: [ENTRI] };

  it.each<[string, string, string, FormTransaksiStok, string | null]>([
    ["no account before everything", "", "s1", { ...FORM_KOSONG }, "Sesi tidak valid"],
    ["no session id before everything", "akun", "", { ...FORM_KOSONG }, "Sesi tidak valid"],
    ["no kind before no items", "akun", "s1", { ...FORM_KOSONG }, "Tipe transaksi tidak valid"],
    ["items but no kind", "akun", "s1", { ...SAH, "tipe-transaksi": "" }, "Tipe transaksi tidak valid"],
    ["a kind but no items", "akun", "s1", { ...SAH, produk: [] }, "Belum ada transaksi"],
    ["raw materials alone are enough", "akun", "s1", { ...SAH, produk: [], "bahan-baku": [ENTRI] }, null],
    ["products alone are enough", "akun", "s1", SAH, null],
  ])("save checks: %s", (_n, akun, sesi, form, pesan) => {
    expect(periksaForm(akun, sesi, form)).toBe(pesan);
  });

  it("the upload carries no discount and no taxes", () => {
    expect(muatanUnggah("tu", "s1", SAH)).toEqual({
      "ni-tempat-usaha": "tu", "ni-sesi": "s1", "ni-penyedia": "", "tipe-transaksi": "Beli",
      diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [], produk: [ENTRI], "bahan-baku": [],
    });
  });

  it.each<[string, unknown, "produk" | "bahan-baku", unknown[] | null]>([
    ["the failure marker", "G", "produk", null],
    ["a message", "Tempat usaha tidak ditemukan", "produk", null],
    ["no content", null, "produk", null],
    ["an empty list", [], "produk", null],
    ["a first element without the list", [{ produk: [] }], "bahan-baku", null],
    ["a list that is not a list", [{ produk: {} }], "produk", null],
    ["an empty list of offers", [{ produk: [] }], "produk", []],
  ])("offers from %s", (_n, r, kunci, hasil) => {
    expect(tawaranDari(r, kunci)).toEqual(hasil);
  });
});

const TAWARAN: Record<string, BarangStokPenyedia> = {
  "": {
    produk: [
      { ni: "p1", nama: "Kopi susu", stok: 12, satuan: { Jumlah: "Pcs" } },
      { ni: "p2", nama: "Teh", stok: 0, satuan: { Jumlah: "Porsi" } },
    ],
    "bahan-baku": [{ ni: "b1", nama: "Gula", stok: 3, satuan: { Berat: "Kilogram" } }],
  },
  s2: { produk: [{ ni: "p9", nama: "Roti", stok: 4, satuan: { Jumlah: "Pcs" } }], "bahan-baku": [] },
};

interface Backend {
  tipe?: HasilApi;
  penyedia?: HasilApi;
  /** Offers by supplier id; a function answers later. */
  tawaran?: (niPenyedia: string) => HasilApi | Promise<HasilApi>;
  unggah?: HasilApi;
}

function backend(b: Backend = {}) {
  const unggah: unknown[] = [];
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/modul/tendara/unduh-tipe-transaksi":
        return b.tipe ?? balasan(200, ["Rusak", "Beli", "Hilang"]);
      case "/modul/tendara/unduh-satuan":
        return balasan(200, [{ Jumlah: "" }, { Berat: "" }]);
      case "/modul/tendara/unduh-satuan-jumlah":
        return balasan(200, ["Pcs", "Porsi", "Lusin"]);
      case "/modul/tendara/unduh-satuan-berat":
        return balasan(200, ["Miligram", "Gram", "Ons", "Kilogram"]);
      case "/modul/tendara/unduh-satuan-volume":
      case "/modul/tendara/unduh-satuan-panjang":
        return balasan(200, []);
      case "/tendara/manajemen/unduh-penyedia":
        return b.penyedia ?? balasan(200, [{ ni: "s1", nama: "Toko A" }, { ni: "s2", nama: "Toko B" }]);
      case "/tendara/manajemen/unduh-satu-transaksi-stok": {
        const ni = (a.muatan as { "ni-penyedia": string })["ni-penyedia"];
        return b.tawaran ? b.tawaran(ni) : balasan(200, [TAWARAN[ni] ?? TAWARAN[""]]);
      }
      case "/tendara/manajemen/unggah-transaksi-stok":
        unggah.push(a.muatan);
        return b.unggah ?? balasan(200, [{ ni: "t1" }]);
      default:
        return "G";
    }
  };
  return unggah;
}

const SESI = { Ni: "akun", NiTempatUsaha: "tu", NiSesi: "s-1", TipePengguna: "Kasir" };

const tampil = () => tampilRute("/manajemen/transaksi-stok/edit", EditTransaksiStok, "/manajemen/transaksi-stok/edit").riwayat;

const pilihTipe = async (nilai: string) => {
  const s = await waitFor(() => screen.getByLabelText<HTMLSelectElement>("Tipe transaksi"));
  s.value = nilai;
  fireEvent.change(s);
};
const pilihPenyedia = async (nilai: string) => {
  const s = await waitFor(() => {
    const el = [...document.querySelectorAll("select")].find((x) => x.options[0]?.textContent === "Pilih penyedia");
    if (!el) throw new Error("no supplier drop-down yet");
    return el;
  });
  s.value = nilai;
  fireEvent.change(s);
};
const hitungan = (jenis: string) => document.querySelector(`[data-jumlah="${jenis}"]`)?.textContent;
const notifikasi = () => document.getElementById("notifikasi")!.textContent;

/** The open window; a closed one stays in the page, inert, while it plays its exit. */
const jendela = () => {
  const j = document.querySelector<HTMLElement>("[role=dialog]:not([inert])");
  if (!j) throw new Error("no open window");
  return j;
};
const diJendela = () => within(jendela());
const tertutup = () => waitFor(() => expect(document.querySelector("[role=dialog]:not([inert])")).toBeNull());
const tawaranTampil = () => [...jendela().querySelectorAll('[data-kolom="pilihan"] button')].map((b) => b.textContent);

/** Opens a window once the offers are there. */
const buka = async (tombol: "Produk" | "Bahan baku") => fireEvent.click(await screen.findByText(tombol));

const kotak = (ni: string) => jendela().querySelector(`[data-kotak="${ni}"]`)!;
const ketikDi = (ni: string, label: string, v: string) => {
  const l = [...kotak(ni).querySelectorAll("label")].find((x) => x.textContent === label)!;
  const k = document.getElementById(l.getAttribute("for")!) as HTMLInputElement;
  k.value = v;
  fireEvent.input(k);
};

/** Chooses items in the open window and gives each an amount and a price; [ni, jumlah, harga]. */
const isiJendela = (isian: [string, string, string][]) => {
  for (const [ni, jumlah, harga] of isian) {
    const { produk, "bahan-baku": bahanBaku } = TAWARAN[""]!;
    const nama = [...produk, ...bahanBaku].find((x) => x.ni === ni)!.nama;
    fireEvent.click([...jendela().querySelectorAll('[data-kolom="pilihan"] button')].find((b) => b.textContent!.startsWith(nama + " ("))!);
    ketikDi(ni, "Jumlah", jumlah);
    ketikDi(ni, "Harga", harga);
  }
};

/** Opens a window, fills it and hands it over with "Lanjutkan"; the editor's count follows. */
const pilihBarang = async (tombol: "Produk" | "Bahan baku", isian: [string, string, string][]) => {
  await buka(tombol);
  isiJendela(isian);
  fireEvent.click(diJendela().getByText("Lanjutkan"));
  await waitFor(() => expect(hitungan(tombol === "Produk" ? "produk" : "bahan-baku")).toBe(String(isian.length)));
};

describe("stock transaction editor", () => {
  it("groups the kinds under (+) and (-) in a native drop-down", async () => {
    backend();
    jembatan.isiToko(SESI);
    tampil();
    screen.getByText("Tambah Stok");
    const s = await waitFor(() => screen.getByLabelText<HTMLSelectElement>("Tipe transaksi"));
    expect(s.options[0]!.textContent).toBe("Pilih tipe transaksi *");
    expect(s.options[0]!.value).toBe("");
    const grup = [...s.querySelectorAll("optgroup")].map((g) => [g.label, [...g.querySelectorAll("option")].map((o) => o.value)]);
    expect(grup).toEqual([
      ["(+)", ["Beli"]],
      ["(-)", ["Rusak", "Hilang"]],
    ]);
  });

  it("a kinds list that failed shows the error view in its place, and saving stops at the kind", async () => {
    backend({ tipe: "G" });
    jembatan.isiToko(SESI);
    tampil();
    await screen.findByText(/^Galat di /);
    expect(screen.queryByLabelText("Tipe transaksi")).toBeNull();
    await buka("Produk");
    isiJendela([["p1", "1", "1"]]);
    fireEvent.click(diJendela().getByText("Lanjutkan"));
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Tipe transaksi tidak valid"));
  });

  it.each<[string, HasilApi, number]>([
    ["no content shows no supplier drop-down", balasan(204), 1],
    ["an empty list shows only the placeholder", balasan(200, []), 2],
  ])("suppliers: %s", async (_n, penyedia, pilihan) => {
    backend({ penyedia });
    jembatan.isiToko(SESI);
    tampil();
    await screen.findByText("Produk");
    await waitFor(() => expect(document.querySelectorAll("form select")).toHaveLength(pilihan));
  });

  it("a purchase of a product and a raw material: the upload body, then one step back", async () => {
    const unggah = backend();
    jembatan.isiToko({ ...SESI, TipePengguna: "Admin" });
    const riwayat = tampil();
    await pilihTipe("Beli");
    await pilihPenyedia("s1");
    await buka("Produk");
    diJendela().getByText("Pilih Produk");
    isiJendela([["p1", "3", "12000"]]);
    fireEvent.click(diJendela().getByText("Lanjutkan"));
    await waitFor(() => expect(hitungan("produk")).toBe("1"));
    await buka("Bahan baku");
    diJendela().getByText("Pilih Bahan Baku");
    isiJendela([["b1", "2", "15000"]]);
    fireEvent.click(diJendela().getByText("Lanjutkan"));
    await waitFor(() => expect(hitungan("bahan-baku")).toBe("1"));
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/utama"));
    expect(unggah).toEqual([
      {
        "ni-tempat-usaha": "tu", "ni-sesi": "s-1", "ni-penyedia": "s1", "tipe-transaksi": "Beli",
        diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [],
        produk: [{ ni: "p1", harga: 12000, satuan: { Jumlah: "Pcs" }, jumlah: 3 }],
        "bahan-baku": [{ ni: "b1", harga: 15000, satuan: { Berat: "Kilogram" }, jumlah: 2 }],
      },
    ]);
  });

  it("the window shows name and stock, keeps only entries with both an amount and a price, and Kembali hands back nothing", async () => {
    backend();
    jembatan.isiToko(SESI);
    tampil();
    await buka("Produk");
    diJendela().getByText("Pilih Produk");
    expect(tawaranTampil()).toEqual(["Kopi susu (12)", "Teh (0)"]);
    fireEvent.click(diJendela().getByText("Teh (0)"));
    fireEvent.click(diJendela().getByText("Kopi susu (12)"));
    // Chosen items show in the order offered, whatever the order they were chosen in.
    expect([...jendela().querySelectorAll('[data-kolom="dipilih"] [data-kotak]')].map((k) => k.getAttribute("data-kotak"))).toEqual(["p1", "p2"]);
    expect(tawaranTampil()).toEqual([]);
    ketikDi("p1", "Jumlah", "5");
    ketikDi("p2", "Harga", "7000");
    fireEvent.click(diJendela().getByText("Lanjutkan"));
    await tertutup();
    expect(hitungan("produk")).toBe("0");

    await pilihBarang("Produk", [["p1", "5", "9000"]]);

    await buka("Produk");
    // The kept entry comes back with its figures; removing it and leaving with Kembali changes nothing.
    const [jumlah, harga] = [...kotak("p1").querySelectorAll("input")];
    expect([jumlah!.value, harga!.value]).toEqual(["5", "9000"]);
    fireEvent.click(kotak("p1").querySelector("button")!);
    expect(jendela().querySelector('[data-kotak="p1"]')).toBeNull();
    expect(tawaranTampil()).toEqual(["Kopi susu (12)", "Teh (0)"]);
    fireEvent.click(diJendela().getByText("Kembali"));
    await tertutup();
    expect(hitungan("produk")).toBe("1");
  });

  it("a raw material in Kilogram offers the weight units and uploads the full name of the one chosen", async () => {
    const unggah = backend();
    jembatan.isiToko(SESI);
    tampil();
    await pilihTipe("Rusak");
    await buka("Bahan baku");
    isiJendela([["b1", "250", "40"]]);
    const unit = kotak("b1").querySelector<HTMLSelectElement>('select[aria-label="Pilihan satuan"]')!;
    expect([...unit.options].map((o) => [o.textContent, o.value])).toEqual([
      ["mg", "Miligram"],
      ["g", "Gram"],
      ["Ons", "Ons"],
      ["kg", "Kilogram"],
    ]);
    expect(unit.value).toBe("Kilogram");
    unit.value = "Gram";
    fireEvent.change(unit);
    fireEvent.click(diJendela().getByText("Lanjutkan"));
    await waitFor(() => expect(hitungan("bahan-baku")).toBe("1"));
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(unggah).toHaveLength(1));
    expect((unggah[0] as { "bahan-baku": unknown })["bahan-baku"]).toEqual([{ ni: "b1", harga: 40, satuan: { Berat: "Gram" }, jumlah: 250 }]);
  });

  it("changing the supplier empties the chosen items and downloads the offers for the new one", async () => {
    backend();
    jembatan.isiToko(SESI);
    tampil();
    await pilihBarang("Produk", [
      ["p1", "1", "100"],
      ["p2", "2", "200"],
    ]);
    await pilihPenyedia("s2");
    await waitFor(() => expect(hitungan("produk")).toBe("0"));
    const unduhan = jembatan.panggilanDari("api").filter((a) => a.alamat === "/tendara/manajemen/unduh-satu-transaksi-stok");
    expect(unduhan.map((a) => a.muatan)).toEqual([
      { "ni-tempat-usaha": "tu", "ni-penyedia": "" },
      { "ni-tempat-usaha": "tu", "ni-penyedia": "s2" },
    ]);
    await buka("Produk");
    expect(tawaranTampil()).toEqual(["Roti (4)"]);
  });

  it("offers that arrive for a supplier since replaced are dropped", async () => {
    let lepasS1!: (r: HasilApi) => void;
    backend({
      tawaran: (ni) =>
        ni === "s1" ? new Promise<HasilApi>((r) => (lepasS1 = r)) : balasan(200, [TAWARAN[ni] ?? TAWARAN[""]]),
    });
    jembatan.isiToko(SESI);
    tampil();
    await screen.findByText("Produk");
    await pilihPenyedia("s1");
    await waitFor(() => expect(lepasS1).toBeDefined());
    expect(screen.queryByText("Produk")).toBeNull();
    await pilihPenyedia("s2");
    await screen.findByText("Produk");
    lepasS1(balasan(200, [TAWARAN[""]]));
    await selesaikan();
    await buka("Produk");
    expect(tawaranTampil()).toEqual(["Roti (4)"]);
  });

  it.each<[string, HasilApi, "Produk" | "Bahan baku", string]>([
    ["a failed download", "G", "Produk", "Tidak ada produk yang tersedia"],
    ["a message", balasan(422, "Tempat usaha tidak ditemukan"), "Bahan baku", "Tidak ada bahan baku yang tersedia"],
    ["a first element without the list", balasan(200, [{ produk: [] }]), "Bahan baku", "Tidak ada bahan baku yang tersedia"],
  ])("offers missing (%s): the message and no window", async (_n, r, tombol, pesan) => {
    backend({ tawaran: () => r });
    jembatan.isiToko(SESI);
    tampil();
    await buka(tombol);
    await waitFor(() => expect(notifikasi()).toBe(pesan));
    expect(document.querySelector("[role=dialog]")).toBeNull();
  });

  it.each<[string, Record<string, string>, boolean, boolean, string]>([
    ["no session id, even for an administrator", { Ni: "akun", NiTempatUsaha: "tu", TipePengguna: "Admin" }, true, true, "Sesi tidak valid"],
    ["no account", { NiTempatUsaha: "tu", NiSesi: "s-1" }, true, true, "Sesi tidak valid"],
    ["a kind but no items", SESI, true, false, "Belum ada transaksi"],
    ["items but no kind", SESI, false, true, "Tipe transaksi tidak valid"],
  ])("saving with %s is refused", async (_n, toko, tipe, barang, pesan) => {
    const unggah = backend();
    jembatan.isiToko(toko);
    tampil();
    if (tipe) await pilihTipe("Hilang");
    if (barang) {
      await pilihBarang("Produk", [["p1", "1", "1"]]);
    }
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe(pesan));
    expect(unggah).toEqual([]);
    // The busy marker is gone and the form keeps its content.
    expect(screen.getByText("Simpan")).toBeTruthy();
    expect(hitungan("produk")).toBe(barang ? "1" : "0");
  });

  it.each<[string, HasilApi, string]>([
    ["the failure marker", "G", "Kesalahan server, silakan coba beberapa saat lagi"],
    ["a message", balasan(422, "Stok tidak cukup"), "Stok tidak cukup"],
  ])("an upload answered with %s stays on the form with the message", async (_n, r, pesan) => {
    const unggah = backend({ unggah: r });
    jembatan.isiToko(SESI);
    const riwayat = tampil();
    await pilihTipe("Hilang");
    await pilihBarang("Produk", [["p2", "1", "500"]]);
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe(pesan));
    expect(unggah).toHaveLength(1);
    expect(riwayat.get()).toBe("/manajemen/transaksi-stok/edit");
    expect(screen.getByText("Simpan")).toBeTruthy();
    expect(hitungan("produk")).toBe("1");
  });

  it("with no location stored the supplier and item parts keep loading", async () => {
    backend();
    jembatan.isiToko({ Ni: "akun", NiSesi: "s-1" });
    tampil();
    await waitFor(() => expect(screen.queryByLabelText("Tipe transaksi")).not.toBeNull());
    await selesaikan();
    expect(screen.queryByText("Produk")).toBeNull();
    expect(document.querySelectorAll("form select")).toHaveLength(1);
    expect(jembatan.panggilanDari("api").some((a) => a.alamat === "/tendara/manajemen/unduh-satu-transaksi-stok")).toBe(false);
  });
});
