import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { bukaDb } from "../src/db";
import { bukaToko, mulaiUji, type Toko, type Uji } from "./bantu";

const STOK = "/tendara/manajemen/unggah-transaksi-stok";

function gerakStok(t: Toko, tipe: string, bahan: object[], produk: object[] = []) {
  return t.klien.panggil(STOK, {
    "ni-tempat-usaha": t.niTempat, "ni-sesi": t.niSesi, "ni-penyedia": "", "tipe-transaksi": tipe,
    diskon: { harga: 0, satuan: "Persen", jumlah: 0 }, "ni-pajak": [], produk, "bahan-baku": bahan,
  });
}

describe("a product built in the editor, as the cashier sees it", () => {
  let uji: Uji;
  let t: Toko;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji, true); });
  after(() => uji.close());

  test("every relation is stored exactly as sent and the showcase offers the product at once", async () => {
    const kategori = (await t.klien.panggil("/tendara/manajemen/unduh-kategori-produk", t.niTempat)).body as any[];
    const varian = (await t.klien.panggil("/tendara/manajemen/unduh-varian", t.niTempat)).body as any[];
    const penyedia = (await t.klien.panggil("/tendara/manajemen/unduh-penyedia", t.niTempat)).body as any[];
    const ukuran = varian.find((v) => v.nama === "Ukuran");
    const [s, m, l] = ukuran.sub;
    const kopi = t.bahan.get("Biji Kopi Arabika")!, susu = t.bahan.get("Susu Segar")!;
    const katSub = kategori.find((k) => k.sub.length > 0);
    const produk = {
      ni: "", "ni-tempat-usaha": t.niTempat,
      // A sub-category before its parent: the order chosen is kept.
      "relasi-kategori-produk": [katSub.sub[0].ni, katSub.ni],
      "relasi-penyedia": [penyedia[0].ni],
      "relasi-varian": [
        { ni: ukuran.ni, "ni-varian": null, konten: { harga: 0 } },
        { ni: s.ni, "ni-varian": ukuran.ni, konten: { harga: 0 } },
        { ni: m.ni, "ni-varian": ukuran.ni, konten: { harga: 2500 } },
        { ni: l.ni, "ni-varian": ukuran.ni, konten: { harga: 4000 } },
      ],
      "relasi-bahan-baku": [
        { ni: kopi, konten: { satuan: { Berat: "Gram" }, jumlah: 20 } },
        { ni: susu, konten: { satuan: { Volume: "Mililiter" }, jumlah: 100 } },
      ],
      "relasi-varian-bahan-baku": [{ ni: l.ni, "relasi-bahan-baku": [{ ni: susu, konten: { satuan: { Volume: "Mililiter" }, jumlah: 50 } }] }],
      sku: "KP-01", nama: "Kopi Uji", deskripsi: "Kopi buatan penguji", "harga-modal": 8000, "harga-jual": 15000,
      satuan: { Jumlah: "Porsi" }, "pembelian-minimum": 2, stok: 0, "stok-minimum": 3, lokasi: "Rak A", gambar: null,
      "kode-batang": "899100", "kode-cepat-tanggap": "qr-kopi", "target-penjualan-harian": 40, tipe: "None",
    };
    const r = await t.klien.panggil("/tendara/manajemen/unggah-produk", produk);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const ni = r.body[0].ni;

    const satu = await t.klien.panggil("/tendara/manajemen/unduh-satu-produk", { ni, "ni-tempat-usaha": t.niTempat });
    assert.deepEqual(satu.body[0], { ...produk, ni, "ni-tempat-usaha": t.niTempat });

    const etalase = (await t.klien.panggil("/tendara/utama/unduh-etalase", t.niTempat)).body[0];
    const kartu = etalase.produk.find((p: any) => p.ni === ni);
    assert.ok(kartu, "the new product is in the showcase");
    assert.deepEqual(kartu["relasi-varian"].map((e: any) => [e.ni, e.harga]), [[ukuran.ni, 0], [s.ni, 0], [m.ni, 2500], [l.ni, 4000]]);
    // Recipe amounts arrive in each raw material's own unit (coffee in kg, milk in litres).
    assert.deepEqual(kartu["relasi-bahan-baku"].map((e: any) => [e.ni, e.jumlah]), [[kopi, 0.02], [susu, 0.1]]);
    assert.deepEqual(kartu["relasi-varian-bahan-baku"].map((e: any) => [e["ni-varian"], e["ni-bahan-baku"], e.jumlah]), [[l.ni, susu, 0.05]]);
  });
});

describe("stock movements change what the showcase counts at once", () => {
  let uji: Uji;
  let t: Toko;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji, true); });
  after(() => uji.close());

  test("500 g bought into a raw material counted in kg adds 0.5; a loss in g takes it away again", async () => {
    const kopi = t.bahan.get("Biji Kopi Arabika")!;
    const awal = (await t.stok()).bahan.get(kopi)!;
    assert.equal((await gerakStok(t, "Beli", [{ ni: kopi, harga: 90000, satuan: { Berat: "Gram" }, jumlah: 500 }])).status, 200);
    assert.equal((await t.stok()).bahan.get(kopi), Math.round((awal + 0.5) * 1e6) / 1e6);
    assert.equal((await gerakStok(t, "Rusak", [{ ni: kopi, harga: 1, satuan: { Berat: "Ons" }, jumlah: 2 }])).status, 200);
    assert.equal((await t.stok()).bahan.get(kopi), Math.round((awal + 0.3) * 1e6) / 1e6);
  });

  test("a unit of another measure kind is refused by name and nothing moves", async () => {
    const kopi = t.bahan.get("Biji Kopi Arabika")!, susu = t.bahan.get("Susu Segar")!;
    const sebelum = await t.stok();
    const r = await gerakStok(t, "Beli", [
      { ni: susu, harga: 1000, satuan: { Volume: "Liter" }, jumlah: 1 },
      { ni: kopi, harga: 1000, satuan: { Volume: "Liter" }, jumlah: 1 },
    ]);
    assert.equal(r.status, 422);
    assert.equal(r.body, "Satuan Biji Kopi Arabika tidak sesuai");
    assert.deepEqual(await t.stok(), sebelum, "the milk line before it is not applied either");
  });
});

describe("employees and schedules", () => {
  let uji: Uji;
  let t: Toko;
  before(async () => { uji = await mulaiUji(); t = await bukaToko(uji, true); });
  after(() => uji.close());

  const verifikasi = (t: Toko, ni: string, pin: string) => t.klien.panggil("/modul/tendara/verifikasi-pin-pengguna", {
    ni, "ni-tempat-usaha": t.niTempat, "nama-pengguna": "Sari", pin, tipe: "Kasir",
  });

  test("a new employee's PIN is stored hashed, never given back, and a later save replaces it", async () => {
    const pegawai = { ni: "", "ni-tempat-usaha": t.niTempat, "nama-pengguna": "Sari", "alamat-surel": "sari@contoh.test", "nomor-telepon": "", pin: "482913", tipe: "Kasir" };
    const r = await t.klien.panggil("/tendara/manajemen/unggah-pegawai", pegawai);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const ni = r.body[0].ni;

    const db = bukaDb(uji.berkasDb);
    const baris = db.prepare("SELECT * FROM pegawai WHERE ni = ?").get(ni) as Record<string, unknown>;
    db.close();
    assert.ok(!Object.values(baris).some((v) => String(v).includes("482913")), "no column holds the PIN in the clear");

    const satu = await t.klien.panggil("/tendara/manajemen/unduh-satu-pegawai", { ni, "ni-tempat-usaha": t.niTempat });
    assert.deepEqual(satu.body, [{ ni, "nama-pengguna": "Sari", "alamat-surel": "sari@contoh.test", "nomor-telepon": "", tipe: "Kasir" }]);
    assert.equal((await verifikasi(t, ni, "482913")).status, 200);

    assert.equal((await t.klien.panggil("/tendara/manajemen/unggah-pegawai", { ...pegawai, ni, pin: "1357", "nomor-telepon": "0812" })).status, 200);
    assert.equal((await verifikasi(t, ni, "482913")).status, 422);
    assert.equal((await verifikasi(t, ni, "1357")).status, 200);
  });

  test("schedules come back exactly as sent: both patterns whatever the type, a negative duration, no end", async () => {
    const pegawai = (await t.klien.panggil("/tendara/manajemen/unduh-pegawai", t.niTempat)).body as any[];
    const kasus = [
      { nama: "Malam", mulai: 1749564000, durasi: -8 * 3600, tipe: "Harian", mingguan: { senin: true, selasa: false, rabu: true, kamis: false, jumat: true, sabtu: false, minggu: false }, pola: { kerja: 0, libur: 0 }, kadaluwarsa: 0 },
      { nama: "Akhir pekan", mulai: 1749535200, durasi: 9 * 3600, tipe: "Mingguan", mingguan: { senin: false, selasa: false, rabu: false, kamis: false, jumat: false, sabtu: true, minggu: true }, pola: { kerja: 2, libur: 1 }, kadaluwarsa: 1752217200 },
      { nama: "Pola", mulai: 1749535200, durasi: 8 * 3600, tipe: "Pola", mingguan: null, pola: { kerja: 2, libur: 1 }, kadaluwarsa: 0 },
    ];
    for (const k of kasus) {
      const jadwal = { ni: "", "ni-tempat-usaha": t.niTempat, "relasi-pegawai": [pegawai[0].ni], ...k };
      const r = await t.klien.panggil("/tendara/manajemen/unggah-jadwal", jadwal);
      assert.equal(r.status, 200, `${k.nama}: ${JSON.stringify(r.body)}`);
      const satu = await t.klien.panggil("/tendara/manajemen/unduh-satu-jadwal", { ni: r.body[0].ni, "ni-tempat-usaha": t.niTempat });
      assert.deepEqual(satu.body[0], { ...jadwal, ni: r.body[0].ni }, k.nama);
    }
    const semua = (await t.klien.panggil("/tendara/manajemen/unduh-jadwal", t.niTempat)).body as any[];
    assert.deepEqual(semua.slice(-3).map((j) => j.nama), kasus.map((k) => k.nama), "the list keeps the order they were made in");
  });
});
