import { describe, expect, it, vi } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { probeKoneksi } from "./koneksi";
import { cetakStruk, daftarPerangkat } from "./mesin-cetak";

describe("connection probe", () => {
  it.each<[string, () => Promise<Response>, number | null | "tolak", boolean | null]>([
    ["200 from the page turns it on", async () => new Response("ok", { status: 200 }), "tolak", true],
    ["another status leaves it as it was", async () => new Response("no", { status: 500 }), "tolak", null],
    ["no CORS: the shell reads 200", () => Promise.reject(new TypeError("Load failed")), 200, true],
    ["no CORS: the shell reads 503", () => Promise.reject(new TypeError("Load failed")), 503, null],
    ["unreachable for both turns it off", () => Promise.reject(new TypeError("Load failed")), null, false],
    ["a shell that cannot probe counts as unreachable", () => Promise.reject(new TypeError("Load failed")), "tolak", false],
  ])("%s", async (_n, ambil, dariShell, harapan) => {
    const f = vi.fn(ambil);
    vi.stubGlobal("fetch", f);
    jembatan.atur("koneksi", () => {
      if (dariShell === "tolak") throw new Error("unknown command: koneksi");
      return dariShell;
    });
    expect(await probeKoneksi()).toBe(harapan);
    expect(f).toHaveBeenCalledWith("http://backend.test/", expect.objectContaining({ method: "GET" }));
  });
});

describe("printing", () => {
  it("sends the receipt unchanged to the chosen printer", async () => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB0" });
    jembatan.atur("kirim", () => true as const);
    expect(await cetakStruk([27, 64, 72, 10])).toEqual({ status: "tercetak" });
    expect(jembatan.panggilanDari("kirim")).toEqual([{ muatan: { alamat: "/dev/ttyUSB0", data: [27, 64, 72, 10] } }]);
  });

  it("prints nothing without a printer", async () => {
    expect(await cetakStruk([1])).toEqual({ status: "tanpa-mesin" });
    expect(jembatan.panggilanDari("kirim")).toEqual([]);
  });

  it.each<[string, () => true | null]>([
    ["the service answers null", () => null],
    [
      "the service refuses the call",
      () => {
        throw new Error("kirim failed");
      },
    ],
  ])("a receipt that did not reach the port names the port when %s", async (_n, kirim) => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyS0" });
    jembatan.atur("kirim", kirim);
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(await cetakStruk([1])).toEqual({ status: "gagal", alamat: "/dev/ttyS0" });
  });

  it("lists the ports the shell finds", async () => {
    jembatan.atur("daftar_perangkat", () => ({ data: [{ nama: "/dev/ttyUSB0", alamat: "/dev/ttyUSB0" }] }));
    expect(await daftarPerangkat()).toEqual([{ nama: "/dev/ttyUSB0", alamat: "/dev/ttyUSB0" }]);
  });
});
