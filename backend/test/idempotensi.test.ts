import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { bukaDb } from "../src/db";
import { DEMO } from "../src/seed/index";
import { bukaToko, Klien, mulaiUji, SIANG, tambahAkun, transaksi, type Toko, type Uji } from "./bantu";

const JUAL = "/tendara/utama/unggah-transaksi-produk";
const NOMOR = "/modul/tendara/unduh-nomor-transaksi-harian";
const JAM = 3_600_000;

function hitung(uji: Uji, teks: string, ...nilai: unknown[]): number {
  const db = bukaDb(uji.berkasDb);
  try {
    return (db.prepare(teks).get(...nilai) as { n: number }).n;
  } finally {
    db.close();
  }
}

describe("Idempotency-Key on uploads", () => {
  let uji: Uji;
  let t: Toko;
  let kunciUrut = 0;
  // A fresh key per case, 32 characters like a hex-encoded 128-bit value.
  const kunciBaru = () => `kunci-uji-${String(++kunciUrut).padStart(6, "0")}-abcdef0123456`;
  const jumlahPenjualan = () => hitung(uji, "SELECT COUNT(*) AS n FROM penjualan WHERE ni_tempat_usaha = ?", t.niTempat);
  const nomorBerikut = async () => (await t.klien.panggil(NOMOR, t.niTempat)).body[0] as number;
  const kirimJual = (muatan: unknown, kunci?: string, teks = JSON.stringify(muatan)) =>
    t.klien.kirim(JUAL, teks, kunci === undefined ? {} : { "Idempotency-Key": kunci });

  before(async () => {
    uji = await mulaiUji();
    t = await bukaToko(uji, true);
  });
  after(() => uji.close());

  const jual = (t: Toko, diterima = 200000) => transaksi(t, [
    { ni: t.produk("Kopi Susu Aren").ni, varian: [t.opsi("Ukuran", "L")], jumlah: 2 },
    { ni: t.produk("Es Teh Manis").ni, jumlah: 1 },
  ], { diskon: 10, diterima });

  // Each case sends a first sale, then a second request; `dicatat` is how many sales the pair records.
  const kasus: {
    nama: string;
    kedua: (m: ReturnType<typeof jual>, kunci: string) => { muatan?: unknown; teks?: string; kunci?: string };
    status: number; dicatat: number; sama?: boolean; pesan?: string;
  }[] = [
    { nama: "same key, same body: the first reply again, nothing recorded", kedua: (m, k) => ({ muatan: m, kunci: k }), status: 200, dicatat: 1, sama: true },
    { nama: "same key, same body in other white space", kedua: (m, k) => ({ teks: JSON.stringify(m, null, 2), kunci: k }), status: 200, dicatat: 1, sama: true },
    { nama: "same key, other cash received: refused", kedua: (m, k) => ({ muatan: { ...m, "pertukaran-tunai": { diterima: 300000, kembalian: 0 } }, kunci: k }), status: 422, dicatat: 1, pesan: "Kunci transaksi sudah dipakai" },
    { nama: "same key, one line less: refused", kedua: (m, k) => ({ muatan: { ...m, "detail-transaksi": m["detail-transaksi"].slice(0, 1) }, kunci: k }), status: 422, dicatat: 1, pesan: "Kunci transaksi sudah dipakai" },
    { nama: "another key: a second sale", kedua: (m) => ({ muatan: m, kunci: kunciBaru() }), status: 200, dicatat: 2 },
    { nama: "no key: a second sale, as before", kedua: (m) => ({ muatan: m }), status: 200, dicatat: 2 },
    { nama: "a key that does not fit the rule is ignored: a second sale", kedua: (m, k) => ({ muatan: m, kunci: k.slice(0, 15) }), status: 200, dicatat: 2 },
  ];
  for (const k of kasus) {
    test(k.nama, async () => {
      const m = jual(t);
      const kunci = kunciBaru();
      // The ignored-key case sends its malformed key first too.
      const kunciPertama = k.nama.startsWith("a key that does not fit") ? kunci.slice(0, 15) : kunci;
      const sebelum = jumlahPenjualan();
      const pertama = await kirimJual(m, kunciPertama);
      assert.equal(pertama.status, 200, JSON.stringify(pertama.body));
      const stok = await t.stok();
      const nomor = await nomorBerikut();

      const d = k.kedua(m, kunci);
      const kedua = await kirimJual(d.muatan, d.kunci, d.teks ?? JSON.stringify(d.muatan));
      assert.equal(kedua.status, k.status, JSON.stringify(kedua.body));
      assert.equal(jumlahPenjualan() - sebelum, k.dicatat);
      if (k.pesan) assert.equal(kedua.body, k.pesan);
      if (k.dicatat === 1) {
        // Nothing recorded: stock and the daily number stand where the first sale left them.
        assert.deepEqual(await t.stok(), stok);
        assert.equal(await nomorBerikut(), nomor);
      } else {
        assert.equal(await nomorBerikut(), nomor + 1);
      }
      if (k.sama) {
        assert.deepEqual(kedua.body, pertama.body);
        assert.equal(kedua.body[0].kembalian, pertama.body[0].kembalian);
        assert.deepEqual(kedua.body[0].struk, pertama.body[0].struk);
      } else if (k.status === 200) {
        assert.notEqual(kedua.body[0].nomor, pertama.body[0].nomor);
      }
    });
  }

  test("a refused upload keeps no key: the same key may carry the corrected sale", async () => {
    const kunci = kunciBaru();
    const sebelum = jumlahPenjualan();
    const salah = await kirimJual({ ...jual(t), "ni-sesi": "sesi-yang-tidak-ada" }, kunci);
    assert.equal(salah.status, 422);
    assert.notEqual(salah.body, "Kunci transaksi sudah dipakai");
    const benar = await kirimJual(jual(t), kunci);
    assert.equal(benar.status, 200, JSON.stringify(benar.body));
    assert.equal((await kirimJual(jual(t), kunci)).status, 200);
    assert.equal(jumlahPenjualan() - sebelum, 1);
  });

  test("a key is kept 48 hours, then forgotten", async () => {
    const kunci = kunciBaru();
    const m = jual(t);
    const mulai = uji.jam.ms;
    const sebelum = jumlahPenjualan();
    try {
      const pertama = await kirimJual(m, kunci);
      assert.equal(pertama.status, 200);
      uji.jam.ms = mulai + 48 * JAM;
      const ulang = await kirimJual(m, kunci);
      assert.deepEqual(ulang.body, pertama.body);
      assert.equal(jumlahPenjualan() - sebelum, 1);
      uji.jam.ms = mulai + 48 * JAM + 1;
      const baru = await kirimJual(m, kunci);
      assert.equal(baru.status, 200);
      assert.equal(jumlahPenjualan() - sebelum, 2);
      assert.equal(hitung(uji, "SELECT COUNT(*) AS n FROM kunci_idempotensi WHERE dibuat < ?", uji.jam.ms - 48 * JAM), 0);
    } finally {
      uji.jam.ms = mulai;
    }
  });

  test("keys are per account: another account's key is not this one's", async () => {
    const kunci = kunciBaru();
    const m = jual(t);
    assert.equal((await kirimJual(m, kunci)).status, 200);
    await tambahAkun(uji.berkasDb, "lain", "lain@tendara.test", "SandiLain2025");
    const lain = new Klien(uji.url);
    await lain.masuk("lain", "SandiLain2025");
    const r = await lain.kirim(JUAL, JSON.stringify(m), { "Idempotency-Key": kunci });
    // Its own answer (the outlet is not its own), not the first account's reply nor the key refusal.
    assert.equal(r.status, 422);
    assert.notEqual(r.body, "Kunci transaksi sudah dipakai");
  });

  test("the session end upload with a repeated key answers the same and closes once", async () => {
    const sesi = await t.klien.panggil("/modul/tendara/unggah-sesi-mulai", {
      ni: t.niAkun, "ni-tempat-usaha": t.niTempat, "nama-pengguna": DEMO.admin.namaPengguna, pin: DEMO.admin.pin, tipe: "Admin",
      perangkat: "linux-x86_64-cl-1", "ni-jadwal": null, mulai: Math.floor(SIANG / 1000), "uang-tunai": 1000, catatan: null,
    });
    const niSesi = sesi.body[0];
    const kunci = kunciBaru();
    const selesai = { ni: niSesi, "ni-tempat-usaha": t.niTempat, selesai: Math.floor(SIANG / 1000) + 60, "uang-tunai": 5000, catatan: "tutup" };
    const kirimSelesai = (muatan: unknown, kunciIni?: string) =>
      t.klien.kirim("/modul/tendara/unggah-sesi-selesai", JSON.stringify(muatan), kunciIni ? { "Idempotency-Key": kunciIni } : {});
    const pertama = await kirimSelesai(selesai, kunci);
    assert.equal(pertama.status, 200);
    const ulang = await kirimSelesai(selesai, kunci);
    assert.equal(ulang.status, 200);
    assert.deepEqual(ulang.body, pertama.body);
    assert.equal((await kirimSelesai({ ...selesai, "uang-tunai": 6000 }, kunci)).body, "Kunci transaksi sudah dipakai");
    assert.equal(hitung(uji, "SELECT uang_tunai_selesai AS n FROM sesi WHERE ni = ?", niSesi), 5000);
    // Without the key the repeat is handled as before: the session is closed already.
    assert.equal((await kirimSelesai(selesai)).status, 422);
    // The same key on another route is another request.
    assert.equal((await kirimJual(jual(t), kunci)).body, "Kunci transaksi sudah dipakai");
  });

  test("a repeat that arrives while the first is still handled waits for it", async () => {
    // Opening a session verifies the PIN asynchronously: both requests are in flight at once.
    const kunci = kunciBaru();
    const muatan = JSON.stringify({
      ni: t.niAkun, "ni-tempat-usaha": t.niTempat, "nama-pengguna": DEMO.admin.namaPengguna, pin: DEMO.admin.pin, tipe: "Admin",
      perangkat: "linux-x86_64-cl-2", "ni-jadwal": null, mulai: Math.floor(SIANG / 1000), "uang-tunai": 1000, catatan: null,
    });
    const sebelum = hitung(uji, "SELECT COUNT(*) AS n FROM sesi WHERE perangkat = ?", "linux-x86_64-cl-2");
    const [a, b] = await Promise.all([1, 2].map(() => t.klien.kirim("/modul/tendara/unggah-sesi-mulai", muatan, { "Idempotency-Key": kunci })));
    assert.equal(a.status, 200);
    assert.deepEqual(b.body, a.body);
    assert.equal(hitung(uji, "SELECT COUNT(*) AS n FROM sesi WHERE perangkat = ?", "linux-x86_64-cl-2") - sebelum, 1);
  });
});
