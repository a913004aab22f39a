import { describe, expect, it } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { periksaPembaruan, unduhDanPasangPembaruan, type PeristiwaKemajuan } from "./pembaruan";

describe("update service", () => {
  it("answers what the channel has", async () => {
    expect(await periksaPembaruan()).toBeNull();
    jembatan.pembaruan = { version: "0.7.0", body: "" };
    expect(await periksaPembaruan()).toEqual({ version: "0.7.0", body: "" });
    expect(jembatan.panggilanDari("updater.check")).toEqual([{}, {}]);
  });

  it("hands over the progress events while installing, and none after", async () => {
    const diterima: PeristiwaKemajuan[] = [];
    jembatan.atur("updater.download_and_install", async () => {
      jembatan.pancarkan("updater://progress", { event: "Started", data: { contentLength: 10 } });
      jembatan.pancarkan("updater://progress", { event: "Progress", data: { chunkLength: 10 } });
      jembatan.pancarkan("updater://progress", { event: "Finished", data: {} });
      return null;
    });
    await unduhDanPasangPembaruan((p) => diterima.push(p));
    jembatan.pancarkan("updater://progress", { event: "Progress", data: { chunkLength: 99 } });
    expect(diterima.map((p) => p.event)).toEqual(["Started", "Progress", "Finished"]);
    // The page never names what gets installed.
    expect(jembatan.panggilanDari("updater.download_and_install")).toEqual([{}]);
  });

  it("passes a failure on and stops listening", async () => {
    const diterima: PeristiwaKemajuan[] = [];
    jembatan.atur("updater.download_and_install", () => Promise.reject(new Error("Tanda tangan pembaruan tidak sah.")));
    await expect(unduhDanPasangPembaruan((p) => diterima.push(p))).rejects.toThrow("Tanda tangan pembaruan tidak sah.");
    jembatan.pancarkan("updater://progress", { event: "Started", data: {} });
    expect(diterima).toEqual([]);
  });
});
