import { describe, expect, it, vi } from "vitest";
import type { PembaruanDitemukan, PeristiwaKemajuan } from "../../../layanan/pembaruan";
import { GAGAL_MEMASANG, GAGAL_MEMERIKSA, buatMesinPembaruan, lebarBatang, persenKemajuan, teksUkuran, type LayananPembaruan } from "./fase-pembaruan";

describe("progress figures", () => {
  it.each<[string, number, number, number, number]>([
    ["an unknown total", 3_000_000, 0, 0, 5],
    ["a negative total", 10, -1, 0, 5],
    ["nothing downloaded yet", 0, 1000, 0, 5],
    ["a sliver below 5 %", 3, 100, 3, 5],
    ["half", 512, 1024, 50, 50],
    ["rounding to the nearest", 2, 3, 67, 67],
    ["rounding a half up", 1, 8, 13, 13],
    ["done", 1000, 1000, 100, 100],
    ["more than announced", 1500, 1000, 100, 100],
  ])("%s: %d of %d bytes → %d %%, bar %d %%", (_n, terunduh, total, persen, batang) => {
    expect(persenKemajuan(terunduh, total)).toBe(persen);
    expect(lebarBatang(persenKemajuan(terunduh, total))).toBe(batang);
  });

  it.each<[number, string]>([
    [0, "0 MB"],
    [-5, "0 MB"],
    [1, "0.0 MB"],
    [5_242_880, "5.0 MB"],
    [1_572_864, "1.5 MB"],
    [1_153_434, "1.1 MB"],
    [157_286_400, "150.0 MB"],
  ])("%d bytes read %s", (bita, teks) => {
    expect(teksUkuran(bita)).toBe(teks);
  });
});

/** A service whose answers the test hands out when it chooses. */
function layananTertunda() {
  let selesaiPeriksa!: (v: PembaruanDitemukan | null) => void;
  let gagalPeriksa!: (e: unknown) => void;
  let selesaiPasang!: () => void;
  let gagalPasang!: (e: unknown) => void;
  let kemajuan!: (p: PeristiwaKemajuan) => void;
  const layanan: LayananPembaruan = {
    periksa: vi.fn(
      () =>
        new Promise<PembaruanDitemukan | null>((s, g) => {
          selesaiPeriksa = s;
          gagalPeriksa = g;
        }),
    ),
    unduhDanPasang: vi.fn(
      (f: (p: PeristiwaKemajuan) => void) =>
        new Promise<void>((s, g) => {
          kemajuan = f;
          selesaiPasang = s;
          gagalPasang = g;
        }),
    ),
  };
  return {
    layanan,
    selesaiPeriksa: (v: PembaruanDitemukan | null) => selesaiPeriksa(v),
    gagalPeriksa: (e: unknown) => gagalPeriksa(e),
    selesaiPasang: () => selesaiPasang(),
    gagalPasang: (e: unknown) => gagalPasang(e),
    kemajuan: (p: PeristiwaKemajuan) => kemajuan(p),
  };
}

const BARU = { version: "0.7.0", body: "Perbaikan struk" };

/** A panel whose check found BARU. */
async function sampaiTersedia() {
  const t = layananTertunda();
  const m = buatMesinPembaruan(t.layanan);
  const p = m.periksa();
  t.selesaiPeriksa(BARU);
  await p;
  return { t, m };
}

describe("update phases", () => {
  it("starts at siap and a check with nothing newer ends at terbaru", async () => {
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    expect(m.fase()).toBe("siap");
    const p = m.periksa();
    expect(m.fase()).toBe("memeriksa");
    t.selesaiPeriksa(null);
    await p;
    expect(m.fase()).toBe("terbaru");
    expect(m.pembaruan()).toBeNull();
  });

  it("a found update is held and shown as tersedia; a second check is not started meanwhile", async () => {
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    const p = m.periksa();
    void m.periksa();
    expect(t.layanan.periksa).toHaveBeenCalledTimes(1);
    t.selesaiPeriksa(BARU);
    await p;
    expect(m.fase()).toBe("tersedia");
    expect(m.pembaruan()).toEqual(BARU);
  });

  it.each<[string, unknown, string]>([
    ["a message of its own", new Error("Tanda tangan pembaruan tidak sah."), "Tanda tangan pembaruan tidak sah."],
    ["a bare text", "Manifes tidak memuat linux-x86_64", "Manifes tidak memuat linux-x86_64"],
    ["an error without a message", new Error(""), GAGAL_MEMERIKSA],
    ["nothing at all", undefined, GAGAL_MEMERIKSA],
  ])("a failed check with %s ends at galat", async (_n, e, teks) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    const p = m.periksa();
    t.gagalPeriksa(e);
    await p;
    expect(m.fase()).toBe("galat");
    expect(m.galat()).toBe(teks);
  });

  it("checking again from galat empties the error text at once", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    const p = m.periksa();
    t.gagalPeriksa(new Error("putus"));
    await p;
    const lagi = m.periksa();
    expect(m.fase()).toBe("memeriksa");
    expect(m.galat()).toBe("");
    t.selesaiPeriksa(null);
    await lagi;
    expect(m.fase()).toBe("terbaru");
  });

  it("downloads only a found update", async () => {
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    await m.unduhDanPasang();
    expect(m.fase()).toBe("siap");
    const p = m.periksa();
    t.selesaiPeriksa(null);
    await p;
    await m.unduhDanPasang();
    expect(m.fase()).toBe("terbaru");
    expect(t.layanan.unduhDanPasang).not.toHaveBeenCalled();
  });

  it("does not download an update the program cannot install itself", async () => {
    const t = layananTertunda();
    const m = buatMesinPembaruan(t.layanan);
    const p = m.periksa();
    t.selesaiPeriksa({ ...BARU, "tidak-dapat-dipasang": "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt)." });
    await p;
    expect(m.fase()).toBe("tersedia");
    await m.unduhDanPasang();
    expect(m.fase()).toBe("tersedia");
    expect(t.layanan.unduhDanPasang).not.toHaveBeenCalled();
  });

  it("counts the progress events and ends at terpasang on the finish event", async () => {
    const { t, m } = await sampaiTersedia();
    const pasang = m.unduhDanPasang();
    expect(m.fase()).toBe("mengunduh");
    expect([m.total(), m.terunduh()]).toEqual([0, 0]);
    t.kemajuan({ event: "Started", data: { contentLength: 4_000_000 } });
    t.kemajuan({ event: "Progress", data: { chunkLength: 1_000_000 } });
    t.kemajuan({ event: "Progress", data: { chunkLength: 1_000_000 } });
    expect([m.total(), m.terunduh()]).toEqual([4_000_000, 2_000_000]);
    expect(persenKemajuan(m.terunduh(), m.total())).toBe(50);
    t.kemajuan({ event: "Finished", data: {} });
    expect(m.fase()).toBe("terpasang");
    t.selesaiPasang();
    await pasang;
    expect(m.fase()).toBe("terpasang");
  });

  it("a start without a length leaves the total at 0 while the download grows", async () => {
    const { t, m } = await sampaiTersedia();
    const pasang = m.unduhDanPasang();
    t.kemajuan({ event: "Started", data: {} });
    t.kemajuan({ event: "Progress", data: { chunkLength: 700 } });
    t.kemajuan({ event: "Progress", data: { chunkLength: 300 } });
    expect([m.total(), m.terunduh()]).toEqual([0, 1000]);
    expect(m.fase()).toBe("mengunduh");
    // Completion alone also ends at terpasang.
    t.selesaiPasang();
    await pasang;
    expect(m.fase()).toBe("terpasang");
  });

  it.each<[string, unknown, string]>([
    ["its own message", new Error("Berkas program tidak dapat diganti."), "Berkas program tidak dapat diganti."],
    ["no message", new Error("  "), GAGAL_MEMASANG],
    ["a thrown object", { kode: 1 }, GAGAL_MEMASANG],
  ])("a failed install with %s ends at galat, even after the finish event", async (_n, e, teks) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { t, m } = await sampaiTersedia();
    const pasang = m.unduhDanPasang();
    t.kemajuan({ event: "Finished", data: {} });
    t.gagalPasang(e);
    await pasang;
    expect(m.fase()).toBe("galat");
    expect(m.galat()).toBe(teks);
  });

  it("each panel starts over at siap", async () => {
    const { t, m } = await sampaiTersedia();
    expect(m.fase()).toBe("tersedia");
    expect(buatMesinPembaruan(t.layanan).fase()).toBe("siap");
  });
});
