import { describe, expect, it } from "vitest";
import type { JenisPlatform } from "../../../layanan/platform";
import { TAB_AWAL, isiKartuTempatUsaha, tabSetelahTipe, tabTerlihat, type IdTab } from "./pengaturan";

describe("tabs", () => {
  it.each<[boolean, JenisPlatform | undefined, IdTab[]]>([
    [true, "desktop", ["tempat-usaha", "perangkat", "tema", "pembaruan"]],
    [false, "desktop", ["perangkat", "tema", "pembaruan"]],
    [true, "mobile", ["tempat-usaha", "perangkat", "tema"]],
    [false, "mobile", ["perangkat", "tema"]],
    // Until the platform is known the update tab is not offered.
    [true, undefined, ["tempat-usaha", "perangkat", "tema"]],
  ])("admin %s on %s sees %j", (admin, platform, ids) => {
    expect(tabTerlihat(admin, platform).map((t) => t.id)).toEqual(ids);
  });

  it("labels the tabs", () => {
    expect(tabTerlihat(true, "desktop").map((t) => t.label)).toEqual(["Tempat Usaha", "Perangkat", "Tampilan", "Pembaruan"]);
  });

  it.each<[IdTab, boolean, IdTab]>([
    [TAB_AWAL, true, "tempat-usaha"],
    [TAB_AWAL, false, "perangkat"],
    ["tempat-usaha", false, "perangkat"],
    ["tempat-usaha", true, "tempat-usaha"],
    ["tema", true, "tema"],
    ["tema", false, "tema"],
    ["pembaruan", true, "pembaruan"],
  ])("selected %s, user turns out admin %s → %s", (terpilih, admin, hasil) => {
    expect(tabSetelahTipe(terpilih, admin)).toBe(hasil);
  });
});

describe("location card", () => {
  const LENGKAP = {
    nama: "Kopi Senja",
    tipe: "Buka",
    deskripsi: "Kedai kopi",
    "detail-alamat": "Jl. Merdeka 1",
    "kode-pos": "40111",
    "nomor-telepon": "0812",
    "alamat-surel": "kopi@senja.test",
  };

  it("shows a complete record as it is", () => {
    expect(isiKartuTempatUsaha(LENGKAP)).toEqual({
      nama: "Kopi Senja",
      status: "Buka",
      deskripsi: "Kedai kopi",
      alamat: "Jl. Merdeka 1",
      kodePos: "Kode Pos: 40111",
      telepon: "0812",
      surel: "kopi@senja.test",
    });
  });

  it.each<[string, Partial<typeof LENGKAP> | Record<string, null>, Partial<ReturnType<typeof isiKartuTempatUsaha>>]>([
    ["no status", { tipe: "" }, { status: "Aktif" }],
    ["the stored no-status marker", { tipe: "None" }, { status: "Aktif" }],
    ["no description", { deskripsi: null }, { deskripsi: "Tidak ada deskripsi tempat usaha." }],
    ["a blank description", { deskripsi: "  " }, { deskripsi: "Tidak ada deskripsi tempat usaha." }],
    ["no address", { "detail-alamat": null }, { alamat: "Alamat belum diatur" }],
    ["no telephone", { "nomor-telepon": null }, { telepon: "Belum ada nomor telepon" }],
    ["an empty telephone", { "nomor-telepon": "" }, { telepon: "Belum ada nomor telepon" }],
    ["no e-mail", { "alamat-surel": "" }, { surel: "Belum ada surel" }],
    ["an empty postal code", { "kode-pos": "" }, { kodePos: null }],
  ])("%s", (_n, ubah, harap) => {
    const isi = isiKartuTempatUsaha({ ...LENGKAP, ...ubah } as typeof LENGKAP);
    expect(isi).toEqual({ ...isiKartuTempatUsaha(LENGKAP), ...harap });
  });

  it("a record without a postal code has no postal line", () => {
    const { "kode-pos": _, ...tanpa } = LENGKAP;
    expect(isiKartuTempatUsaha(tanpa).kodePos).toBeNull();
  });
});
