import type { ArgumenApi, HasilApi, TransaksiProduk } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { daftarDitolak, jumlahBelumTerkirim, jumlahDitolak, kirimAntrean, namaEntri, perbaruiJumlahAntrean, simpanKeAntrean, type EntriAntrean } from "./antrean";
import { badanTransaksi } from "./kasir.data";
import { formAwal } from "./pesanan";

function entri(i: number, waktu: number): EntriAntrean {
  const badan: TransaksiProduk = badanTransaksi("tu-1", `sesi-${i}`, { ...formAwal(), "nama-pemesan": `p${i}` }, []);
  return { waktu, kunci: `kunci-penjualan-${i}-xxxxxx`, "ni-sesi": `sesi-${i}`, badan, total: 1000 * i, diterima: 1000 * i, kembalian: 0 };
}

const TERCATAT = balasan(200, [{ kembalian: 0, struk: [] }]);
const HILANG: HasilApi = "API tidak dapat diakses (1)";

describe("the unsent sales", () => {
  it("are kept one file each, named so they list in the order sold, even within one millisecond", async () => {
    await simpanKeAntrean(entri(1, 1_700_000_000_000));
    await simpanKeAntrean(entri(2, 1_700_000_000_000));
    await simpanKeAntrean(entri(3, 999));
    const nama = jembatan.namaSimpanan("antrean");
    expect(nama).toHaveLength(3);
    const isi = nama.map((n) => (JSON.parse(jembatan.simpanan.get("antrean")!.get(n)!) as EntriAntrean)["ni-sesi"]);
    expect(isi).toEqual(["sesi-1", "sesi-2", "sesi-3"]);
    expect(nama[0]).toBe(namaEntri(1_700_000_000_000, "kunci-penjualan-1-xxxxxx"));
    expect(jumlahBelumTerkirim()).toBe(3);
    // Nothing of it reaches the settings file.
    expect(jembatan.toko.get("tendara.json")?.size ?? 0).toBe(0);
  });

  it.each<[string, HasilApi[], string[], string[], string[]]>([
    // name, the backend's answers in turn, sessions sent, sessions left, sessions refused (with text)
    ["all accepted, in order", [TERCATAT, TERCATAT, TERCATAT], ["sesi-1", "sesi-2", "sesi-3"], [], []],
    ["out of reach: nothing leaves, the rest is not tried", [HILANG], ["sesi-1"], ["sesi-1", "sesi-2", "sesi-3"], []],
    ["a 5xx stops the run", [TERCATAT, "G"], ["sesi-1", "sesi-2"], ["sesi-2", "sesi-3"], []],
    ["a refusal is kept with its text and the run goes on", [TERCATAT, balasan(422, "Produk sudah dihapus"), TERCATAT], ["sesi-1", "sesi-2", "sesi-3"], [], ["sesi-2:Produk sudah dihapus"]],
    ["a reply that is no record stops the run", [balasan(200, [{ ni: "x" }])], ["sesi-1"], ["sesi-1", "sesi-2", "sesi-3"], []],
  ])("%s", async (_n, jawaban, dikirim, tersisa, ditolak) => {
    for (const i of [1, 2, 3]) await simpanKeAntrean(entri(i, 5000 + i));
    const antre = [...jawaban];
    jembatan.api = () => antre.shift() ?? "G";
    await kirimAntrean();
    const kiriman = jembatan.panggilanDari("api") as unknown as ArgumenApi[];
    expect(kiriman.map((k) => (k.muatan as TransaksiProduk)["ni-sesi"])).toEqual(dikirim);
    // Each under its own key.
    for (const k of kiriman) expect(k["kunci-idempotensi"]).toBe(`kunci-penjualan-${(k.muatan as TransaksiProduk)["ni-sesi"].slice(5)}-xxxxxx`);
    const sisa = jembatan.namaSimpanan("antrean").map((n) => (JSON.parse(jembatan.simpanan.get("antrean")!.get(n)!) as EntriAntrean)["ni-sesi"]);
    expect(sisa).toEqual(tersisa);
    expect((await daftarDitolak()).map((e) => `${e["ni-sesi"]}:${e.alasan}`)).toEqual(ditolak);
    expect(jumlahBelumTerkirim()).toBe(tersisa.length);
    expect(jumlahDitolak()).toBe(ditolak.length);
  });

  it("a second call while a run is on its way sends nothing twice", async () => {
    await simpanKeAntrean(entri(1, 1));
    let lepas!: (h: HasilApi) => void;
    jembatan.api = () => new Promise<HasilApi>((r) => (lepas = r));
    const a = kirimAntrean();
    const b = kirimAntrean();
    await new Promise((r) => setTimeout(r, 0));
    lepas(TERCATAT);
    await Promise.all([a, b]);
    expect(jembatan.panggilanDari("api")).toHaveLength(1);
    expect(await perbaruiJumlahAntrean()).toBe(0);
  });
});
