import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { strFromU8, unzipSync } from "fflate";
import type { Rute } from "@tendara/contract";
import { bukaToko, mulaiUji, transaksi, type Toko, type Uji } from "./bantu";

// A template location: the demo catalogue without past sales.
let uji: Uji;
let t: Toko;
before(async () => { uji = await mulaiUji(); t = await bukaToko(uji, true); });
after(() => uji.close());

interface Sub { ni: string; nama: string }
interface Grup { ni: string; nama: string; sub: Sub[] }

const JENIS = [
  { jenis: "varian", unggah: "/tendara/manajemen/unggah-varian", satu: "/tendara/manajemen/unduh-satu-varian", daftar: "/tendara/manajemen/unduh-varian", etalase: "varian" },
  { jenis: "kategori", unggah: "/tendara/manajemen/unggah-kategori-produk", satu: "/tendara/manajemen/unduh-satu-kategori-produk", daftar: "/tendara/manajemen/unduh-kategori-produk", etalase: "kategori-produk" },
] as const;

async function unggahGrup(alamat: Rute, isi: { ni?: string; nama: string; sub: { ni: string | null; nama: string }[]; dihapus?: string[] }, niTempat = t.niTempat) {
  return t.klien.panggil(alamat, { ni: "", dihapus: [], ...isi, "ni-tempat-usaha": niTempat });
}

/** The group as each reader sees it: the editor, the list tab and the showcase. */
async function bacaGrup(j: (typeof JENIS)[number], ni: string, niTempat = t.niTempat): Promise<{ satu: Grup; daftar: Grup; etalase: Grup }> {
  const satu = (await t.klien.panggil(j.satu, { ni, "ni-tempat-usaha": niTempat })).body[0];
  const daftar = (await t.klien.panggil(j.daftar, niTempat)).body.find((g: Grup) => g.ni === ni);
  const etalase = (await t.klien.panggil("/tendara/utama/unduh-etalase", niTempat)).body[0][j.etalase].find((g: Grup) => g.ni === ni);
  return { satu, daftar, etalase };
}

describe("sub items of categories and variants", () => {
  for (const j of JENIS) {
    test(`${j.jenis}: the order sent is the order every reader gets, removals apply and new items get ids`, async () => {
      const buat = await unggahGrup(j.unggah, { nama: `Ukuran ${j.jenis}`, sub: ["S", "M", "L"].map((nama) => ({ ni: null, nama })) });
      assert.equal(buat.status, 200, JSON.stringify(buat.body));
      const ni = buat.body[0].ni;
      const awal = await bacaGrup(j, ni);
      for (const [siapa, g] of Object.entries(awal)) assert.deepEqual(g.sub.map((s) => s.nama), ["S", "M", "L"], siapa);
      const [s, m, l] = awal.satu.sub;
      assert.equal(new Set([s.ni, m.ni, l.ni]).size, 3, "every new sub item has an id of its own");

      // The editor's upload after removing M and adding XL at the top.
      const ubah = await unggahGrup(j.unggah, { ni, nama: `Ukuran ${j.jenis}`, sub: [{ ni: null, nama: "XL" }, s, l], dihapus: [m.ni] });
      assert.equal(ubah.status, 200, JSON.stringify(ubah.body));
      const akhir = await bacaGrup(j, ni);
      for (const [siapa, g] of Object.entries(akhir)) {
        assert.deepEqual(g.sub.map((x) => x.nama), ["XL", "S", "L"], siapa);
        assert.deepEqual(g.sub.slice(1), [s, l], `${siapa}: kept items keep their ids`);
        assert.ok(g.sub[0].ni && ![s.ni, m.ni, l.ni].includes(g.sub[0].ni), `${siapa}: XL got a new id`);
      }
      assert.equal(akhir.satu.sub[0].ni, akhir.etalase.sub[0].ni);
    });
  }

  test("ids in `dihapus` that are not the record's own are ignored; a foreign id in `sub` is refused and changes nothing", async () => {
    const [varian, kategori] = JENIS;
    const a = (await unggahGrup(varian.unggah, { nama: "Rasa", sub: [{ ni: null, nama: "Cokelat" }, { ni: null, nama: "Keju" }] })).body[0].ni;
    const b = (await unggahGrup(varian.unggah, { nama: "Topping", sub: [{ ni: null, nama: "Meses" }, { ni: null, nama: "Kacang" }] })).body[0].ni;
    const c = (await unggahGrup(kategori.unggah, { nama: "Kue", sub: [{ ni: null, nama: "Kue Basah" }] })).body[0].ni;
    const [cokelat, keju] = (await bacaGrup(varian, a)).satu.sub;
    const [meses] = (await bacaGrup(varian, b)).satu.sub;
    const [kueBasah] = (await bacaGrup(kategori, c)).satu.sub;
    const tempatDemo: string = (await t.klien.panggil("/tendara/manajemen/unduh-tempat-usaha", t.niAkun)).body.find((x: any) => x.ni !== t.niTempat).ni;
    const demo = (await t.klien.panggil("/tendara/utama/unduh-etalase", tempatDemo)).body[0];
    const ukuranDemo: Grup = demo.varian.find((g: Grup) => g.nama === "Ukuran");

    // Another variant's option, a category's sub-category, another location's option and an unknown id.
    const r = await unggahGrup(varian.unggah, {
      ni: a, nama: "Rasa", sub: [keju, cokelat], dihapus: [meses.ni, kueBasah.ni, ukuranDemo.sub[0].ni, "tidak-ada"],
    });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.deepEqual((await bacaGrup(varian, a)).satu.sub, [keju, cokelat], "reordered, nothing removed");
    for (const [siapa, g] of Object.entries(await bacaGrup(varian, b))) assert.deepEqual(g.sub.map((x) => x.nama), ["Meses", "Kacang"], siapa);
    for (const [siapa, g] of Object.entries(await bacaGrup(kategori, c))) assert.deepEqual(g.sub, [kueBasah], siapa);
    assert.deepEqual((await bacaGrup(varian, ukuranDemo.ni, tempatDemo)).etalase, ukuranDemo);

    const tolakan: [string, { ni: string | null; nama: string }[], string[]][] = [
      ["another variant's option", [{ ...meses, nama: "Curian" }, keju], []],
      ["another location's option", [{ ...ukuranDemo.sub[0], nama: "Curian" }, keju], []],
      ["a category's sub-category", [{ ...kueBasah, nama: "Curian" }, keju], []],
      ["an item sent twice", [keju, { ...keju, nama: "Lagi" }], []],
      ["an item both sent and removed", [keju, cokelat], [keju.ni]],
    ];
    for (const [nama, sub, dihapus] of tolakan) {
      const tolak = await unggahGrup(varian.unggah, { ni: a, nama: "Rasa Baru", sub, dihapus });
      assert.deepEqual([tolak.status, tolak.body], [422, "Sub item tidak valid"], nama);
    }
    const tetap = await bacaGrup(varian, a);
    assert.deepEqual([tetap.satu.nama, tetap.satu.sub], ["Rasa", [keju, cokelat]], "a refused upload leaves the name and the items as they were");
    for (const [siapa, g] of Object.entries(await bacaGrup(varian, b))) assert.deepEqual(g.sub.map((x) => x.nama), ["Meses", "Kacang"], siapa);
    assert.deepEqual((await bacaGrup(varian, ukuranDemo.ni, tempatDemo)).etalase, ukuranDemo);
  });

  test("a removed option stays named in the history and the report of a past sale, and leaves the showcase and the products", async () => {
    const americano = t.produk("Americano");
    const l = t.opsi("Ukuran", "L"), dingin = t.opsi("Suhu", "Dingin");
    assert.ok(americano["relasi-varian"].some((v: any) => v.ni === l), "the demo's Americano offers L");
    assert.ok(americano["relasi-varian-bahan-baku"].some((v: any) => v["ni-varian"] === l), "and L adds a raw material");
    const jual = await t.klien.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: americano.ni, varian: [l, dingin], jumlah: 1 }], { diterima: 100000 }));
    assert.equal(jual.status, 200, JSON.stringify(jual.body));

    const ukuran: Grup = t.etalase.varian.find((g: Grup) => g.nama === "Ukuran");
    const hapus = await unggahGrup("/tendara/manajemen/unggah-varian", { ni: ukuran.ni, nama: "Ukuran", sub: ukuran.sub.filter((s) => s.ni !== l), dihapus: [l] });
    assert.equal(hapus.status, 200, JSON.stringify(hapus.body));

    const riwayat = await t.klien.panggil("/tendara/utama/unduh-riwayat-transaksi", { "ni-tempat-usaha": t.niTempat, tipe: "Jual", limit: 15, offset: 0 });
    assert.equal(riwayat.body[0].nomor, jual.body[0].nomor);
    assert.deepEqual(riwayat.body[0].produk.map((p: any) => [p.nama, p.varian.map((v: any) => v.nama)]), [["Americano", ["L", "Dingin"]]]);
    const laporan = await t.klien.panggil("/tendara/utama/unduh-laporan", { "ni-tempat-usaha": t.niTempat, dari: "2025-06-09", sampai: "2025-06-11" });
    assert.equal(laporan.status, 200);
    const detail = strFromU8(unzipSync(new Uint8Array(laporan.bita))["detail-transaksi.csv"]);
    assert.match(detail, /,Americano,"Ukuran: L; Suhu: Dingin",1,/);

    const etalase = (await t.klien.panggil("/tendara/utama/unduh-etalase", t.niTempat)).body[0];
    assert.deepEqual(etalase.varian.find((g: Grup) => g.ni === ukuran.ni).sub.map((s: Sub) => s.nama), ["S", "M"]);
    const sekarang = etalase.produk.find((p: any) => p.ni === americano.ni);
    assert.deepEqual(sekarang["relasi-varian"].filter((v: any) => v.ni === l), [], "the product no longer offers L");
    assert.deepEqual(sekarang["relasi-varian-bahan-baku"].filter((v: any) => v["ni-varian"] === l), [], "nor its extra raw material");
    assert.ok(sekarang["relasi-varian"].some((v: any) => v.ni === dingin), "the other options stay");
    const lagi = await t.klien.panggil("/tendara/utama/unggah-transaksi-produk", transaksi(t, [{ ni: americano.ni, varian: [l, dingin], jumlah: 1 }], { diterima: 100000 }));
    assert.deepEqual([lagi.status, lagi.body], [422, "Varian Americano tidak valid"]);
  });
});

describe("raw materials and suppliers round-trip every field", () => {
  /** Uploads a record (new when `ni` is empty) and checks that its download gives back exactly what was sent. */
  async function bolakBalik(unggah: Rute, unduhSatu: Rute, isi: object, ni = ""): Promise<string> {
    const r = await t.klien.panggil(unggah, { ...isi, ni, "ni-tempat-usaha": t.niTempat });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const tersimpan: string = r.body[0].ni;
    if (ni) assert.equal(tersimpan, ni);
    const satu = await t.klien.panggil(unduhSatu, { ni: tersimpan, "ni-tempat-usaha": t.niTempat });
    assert.deepEqual(satu.body, [{ ...isi, ni: tersimpan, "ni-tempat-usaha": t.niTempat }]);
    return tersimpan;
  }

  test("suppliers keep `tipe` as sent, empty included, and every text", async () => {
    const kasus = [
      { nama: "CV Kemasan Jaya", deskripsi: "Gelas dan sedotan", "alamat-surel": "kemasan@contoh.test", "nomor-telepon": "+62 21 555 0101", "detail-alamat": "Jl. Melati 4\nRT 01/RW 02\nBekasi", tipe: "" },
      { nama: "A", deskripsi: "", "alamat-surel": "tanpa-at", "nomor-telepon": "", "detail-alamat": "", tipe: "Nonaktif" },
      { nama: "Toko Susu", deskripsi: "", "alamat-surel": "", "nomor-telepon": "0812", "detail-alamat": "", tipe: "Aktif" },
    ];
    const ni: string[] = [];
    for (const isi of kasus) ni.push(await bolakBalik("/tendara/manajemen/unggah-penyedia", "/tendara/manajemen/unduh-satu-penyedia", isi));
    // Editing writes every field again, an emptied `tipe` too.
    const ubah = { ...kasus[2], nama: "Toko Susu Segar", deskripsi: "Pemasok baru", "detail-alamat": "Bogor", tipe: "" };
    await bolakBalik("/tendara/manajemen/unggah-penyedia", "/tendara/manajemen/unduh-satu-penyedia", ubah, ni[2]);
    const daftar = (await t.klien.panggil("/tendara/manajemen/unduh-penyedia", t.niTempat)).body;
    assert.deepEqual(ni.map((n) => daftar.find((p: any) => p.ni === n)?.nama), ["CV Kemasan Jaya", "A", "Toko Susu Segar"]);
  });

  test("raw materials keep status, supplier links, unit, figures and scanner codes, and show in the stock overview", async () => {
    const penyedia = (await t.klien.panggil("/tendara/manajemen/unduh-penyedia", t.niTempat)).body.map((p: any) => p.ni).slice(0, 2);
    assert.equal(penyedia.length, 2);
    const kasus = [
      { "relasi-penyedia": penyedia, sku: "BB-TPG-01", nama: "Tepung Terigu", deskripsi: "Protein sedang", harga: 12000, satuan: { Berat: "Kilogram" }, stok: 0, "stok-minimum": 0, lokasi: "Rak A lantai 2", "kode-batang": "8991234567890", "kode-cepat-tanggap": "https://contoh.test/bb?id=1&x=2", tipe: "None" },
      { "relasi-penyedia": [], sku: "", nama: "Sirup Vanila", deskripsi: "", harga: 45000, satuan: { Volume: "Mililiter" }, stok: 750, "stok-minimum": 100, lokasi: "", "kode-batang": "", "kode-cepat-tanggap": "", tipe: "Aktif" },
      { "relasi-penyedia": [penyedia[1]], sku: "PITA", nama: "Pita Satin", deskripsi: "", harga: 3000, satuan: { Panjang: "Meter" }, stok: 40, "stok-minimum": 5, lokasi: "Laci kasir", "kode-batang": "PITA-01", "kode-cepat-tanggap": "", tipe: "Nonaktif" },
    ];
    const ni: string[] = [];
    for (const isi of kasus) ni.push(await bolakBalik("/tendara/manajemen/unggah-bahan-baku", "/tendara/manajemen/unduh-satu-bahan-baku", isi));
    const ubah = { ...kasus[0], "relasi-penyedia": [penyedia[1]], satuan: { Berat: "Gram" }, stok: 2500, "stok-minimum": 500, "kode-batang": "", "kode-cepat-tanggap": "QR-2", tipe: "Aktif" };
    await bolakBalik("/tendara/manajemen/unggah-bahan-baku", "/tendara/manajemen/unduh-satu-bahan-baku", ubah, ni[0]);

    const ikhtisar = (await t.klien.panggil("/tendara/manajemen/unduh-transaksi-stok", t.niTempat)).body[0];
    const bahan = [ubah, ...kasus.slice(1)].map((b, i) => ({ ni: ni[i], sku: b.sku, nama: b.nama, harga: b.harga, satuan: b.satuan, stok: b.stok }));
    assert.deepEqual(ni.map((n) => ikhtisar["bahan-baku"].find((b: any) => b.ni === n)), bahan);
    const daftar = (await t.klien.panggil("/tendara/manajemen/unduh-bahan-baku", t.niTempat)).body;
    assert.deepEqual(ni.map((n) => daftar.find((b: any) => b.ni === n)?.nama), ["Tepung Terigu", "Sirup Vanila", "Pita Satin"]);
  });
});
