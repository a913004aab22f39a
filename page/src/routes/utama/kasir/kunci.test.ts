import type { TransaksiProduk } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import type { BarisPesanan } from "./etalase";
import { badanTransaksi } from "./kasir.data";
import { buatKunci, diterimaTertunda, kunciUntuk } from "./kunci";
import { formAwal, type FormPesanan } from "./pesanan";

const BARIS: BarisPesanan[] = [
  { ni: "kopi", nama: "Kopi", harga: 18000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 2, varian: [{ ni: "l", nama: "L", harga: 6000 }] },
  { ni: "roti", nama: "Roti", harga: 15000, satuan: { Jumlah: "Pcs" }, "pembelian-minimum": 1, jumlah: 1, varian: [] },
];
const FORM: FormPesanan = { ...formAwal(), "nama-pemesan": "Budi", "metode-pembayaran": { tipe: "tunai", bank: "tunai" }, "pertukaran-tunai": { diterima: 70000, kembalian: 7000 } };
const badan = (form: FormPesanan = FORM, baris: BarisPesanan[] = BARIS): TransaksiProduk => badanTransaksi("tu-1", "sesi-1", form, baris);

describe("the payment key", () => {
  it("is 128 random bits the relay takes", () => {
    const k = buatKunci();
    expect(k).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
    expect(buatKunci(() => Uint8Array.from({ length: 16 }, (_, i) => i * 17))).toBe("00112233-4455-6677-8899-aabbccddeeff");
    expect(buatKunci()).not.toBe(k);
  });

  let n = 0;
  const baru = () => `kunci-baru-${++n}-xxxxxxxx`;
  const lama = kunciUntuk(null, badan(), () => "kunci-pertama-xxxxxxxx");

  it.each<[string, TransaksiProduk, boolean]>([
    ["the same order and payment sent again", badan(), true],
    ["the same order rebuilt line for line", badan({ ...FORM }, BARIS.map((b) => ({ ...b, varian: [...b.varian] }))), true],
    ["a line's quantity", badan(FORM, [{ ...BARIS[0]!, jumlah: 3 }, BARIS[1]!]), false],
    ["a line's option", badan(FORM, [{ ...BARIS[0]!, varian: [] }, BARIS[1]!]), false],
    ["a line removed", badan(FORM, [BARIS[0]!]), false],
    ["the lines' order", badan(FORM, [BARIS[1]!, BARIS[0]!]), false],
    ["the discount", badan({ ...FORM, diskon: { harga: 10, satuan: "Persen", jumlah: 0 } }), false],
    ["the discount's unit", badan({ ...FORM, diskon: { harga: 0, satuan: "Rupiah", jumlah: 0 } }), false],
    ["the name", badan({ ...FORM, "nama-pemesan": "Sari" }), false],
    ["the cash received", badan({ ...FORM, "pertukaran-tunai": { diterima: 100000, kembalian: 37000 } }), false],
  ])("%s", (_n, b, sama) => {
    const k = kunciUntuk(lama, b, baru);
    expect(k.kunci === lama.kunci).toBe(sama);
  });

  it("is made new when none is kept", () => {
    expect(kunciUntuk(null, badan(), () => "kunci-satu-xxxxxxxxxx").kunci).toBe("kunci-satu-xxxxxxxxxx");
  });
});

describe("the cash of a payment left unanswered", () => {
  const k = kunciUntuk(null, badan(), () => "kunci-pertama-xxxxxxxx");
  // The order as it stands, before any cash is counted for it.
  const belumDibayar = (form: FormPesanan = FORM, baris: BarisPesanan[] = BARIS) => badan({ ...form, "pertukaran-tunai": { diterima: 0, kembalian: 0 } }, baris);

  it.each<[string, ReturnType<typeof kunciUntuk> | null, TransaksiProduk, number | undefined]>([
    ["the same order", k, belumDibayar(), 70000],
    ["the same order with other cash typed", k, badan({ ...FORM, "pertukaran-tunai": { diterima: 100000, kembalian: 37000 } }), 70000],
    ["a line's quantity changed", k, belumDibayar(FORM, [{ ...BARIS[0]!, jumlah: 3 }, BARIS[1]!]), undefined],
    ["the discount changed", k, belumDibayar({ ...FORM, diskon: { harga: 10, satuan: "Persen", jumlah: 0 } }), undefined],
    ["the name changed", k, belumDibayar({ ...FORM, "nama-pemesan": "Sari" }), undefined],
    ["no key kept", null, belumDibayar(), undefined],
    ["a key whose body cannot be read", { kunci: "x", sidik: "{" }, belumDibayar(), undefined],
  ])("%s", (_n, kunci, b, diterima) => {
    expect(diterimaTertunda(kunci, b)).toBe(diterima);
  });

  it("gives back exactly the body the key was made for", () => {
    const d = diterimaTertunda(k, belumDibayar())!;
    const lagi = badan({ ...FORM, "pertukaran-tunai": { diterima: d, kembalian: d - 63000 } });
    expect(kunciUntuk(k, lagi).kunci).toBe("kunci-pertama-xxxxxxxx");
  });
});
