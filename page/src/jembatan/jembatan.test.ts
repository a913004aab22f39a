import { PERISTIWA_DOM } from "@tendara/contract";
import { afterEach, describe, expect, it, vi } from "vitest";
import { jembatan } from "../../uji/siapkan";
import { alamatBerkasLokal, emit, invoke, listen, pasangTransport } from ".";
import { teksLemJembatan } from "../../scripts/lem-jembatan";
import { transportAsli } from "./asli";

afterEach(() => pasangTransport(jembatan));

/**
 * Runs the glue script the program ships, in front of a stand-in for the native handler:
 * `jawab` gets each message as the handler would and answers with JSON text or a rejection.
 */
function pasangLem(jawab: (pesan: { cmd: string; args: unknown }) => Promise<string | number>) {
  const dilihat: unknown[] = [];
  const jendela = window as unknown as {
    webkit?: unknown;
    tendaraPeristiwa?: (d: unknown) => void;
    tendaraJawab?: (token: unknown, ok: unknown, teks: unknown) => void;
  };
  jendela.webkit = {
    messageHandlers: {
      tendara: {
        postMessage: (teks: unknown) => {
          expect(typeof teks).toBe("string");
          const pesan = JSON.parse(teks as string) as { cmd: string; args: unknown };
          dilihat.push({ cmd: pesan.cmd, args: pesan.args });
          return jawab(pesan);
        },
      },
    },
  };
  // The glue installs its listener on the document for good: one glue per test file.
  if (!jendela.tendaraPeristiwa) new Function(teksLemJembatan())();
  return {
    dilihat,
    peristiwa: (d: unknown) => jendela.tendaraPeristiwa!(d),
    // What the shell calls with the answer of a command that ran in the background.
    jawabNanti: (token: unknown, ok: unknown, teks: unknown) => jendela.tendaraJawab!(token, ok, teks),
  };
}

describe("native transport through the glue script", () => {
  let jawaban: (pesan: { cmd: string; args: unknown }) => Promise<string | number> = () => Promise.reject(new Error("no handler"));
  const lem = pasangLem((p) => jawaban(p));

  it("sends JSON calls and settles each by its id, errors as rejections", async () => {
    pasangTransport(transportAsli());
    lem.dilihat.length = 0;
    jawaban = async ({ cmd }) => {
      if (cmd === "app.version") return JSON.stringify("0.6.1");
      if (cmd === "store.get") return JSON.stringify({ value: { bersarang: [1, "dua", null] } });
      throw new Error("command fs.stat failed: not found");
    };
    const [versi, isi, gagal] = await Promise.allSettled([
      invoke("app.version"),
      invoke("store.get", { path: "tendara.json", key: "Tema" }),
      invoke("fs.stat", { path: "/x" }),
    ]);
    expect(versi).toEqual({ status: "fulfilled", value: "0.6.1" });
    expect(isi).toEqual({ status: "fulfilled", value: { value: { bersarang: [1, "dua", null] } } });
    expect(gagal.status === "rejected" && (gagal.reason as Error).message).toBe("command fs.stat failed: not found");
    expect(lem.dilihat).toEqual([
      { cmd: "app.version", args: {} },
      { cmd: "store.get", args: { path: "tendara.json", key: "Tema" } },
      { cmd: "fs.stat", args: { path: "/x" } },
    ]);
  });

  it("answers calls in completion order", async () => {
    pasangTransport(transportAsli());
    const lepas: ((v: string) => void)[] = [];
    jawaban = () => new Promise<string>((r) => lepas.push(r));
    const urutan: string[] = [];
    const a = invoke("os.platform").then((v) => urutan.push("a:" + v));
    const b = invoke("os.arch").then((v) => urutan.push("b:" + v));
    await vi.waitFor(() => expect(lepas).toHaveLength(2));
    lepas[1]!(JSON.stringify("x86_64"));
    lepas[0]!(JSON.stringify("linux"));
    await Promise.all([a, b]);
    expect(urutan).toEqual(["b:x86_64", "a:linux"]);
  });

  it("settles a call answered later through its token, whichever of token and answer comes first", async () => {
    pasangTransport(transportAsli());
    // The handler hands out tokens; the answers come through the shell's later call.
    const token: Record<string, number> = { "store.get": 7, api: 8, kirim: 9 };
    jawaban = async ({ cmd }) => token[cmd]!;
    const dulu = invoke("store.get", { path: "tendara.json", key: "Tema" });
    const relay = invoke("api", { alamat: "/x", kuki: "" });
    await vi.waitFor(() => expect(lem.dilihat.length).toBeGreaterThanOrEqual(2));
    await Promise.resolve();
    lem.jawabNanti(8, 1, JSON.stringify({ status: 200, body: [{ ok: 1 }] }));
    lem.jawabNanti(7, 1, JSON.stringify("gelap"));
    // An answer may also come before the token's reply has been handled.
    lem.jawabNanti(9, 0, "command kirim failed: port busy");
    const gagal = invoke("kirim", { muatan: ["/dev/ttyS0", [27, 64]] });
    await expect(dulu).resolves.toBe("gelap");
    await expect(relay).resolves.toEqual({ status: 200, body: [{ ok: 1 }] });
    await expect(gagal).rejects.toThrow("command kirim failed: port busy");
  });

  it("leaves a message that is not JSON text to nobody", async () => {
    lem.dilihat.length = 0;
    document.dispatchEvent(new CustomEvent(PERISTIWA_DOM.panggil, { detail: { bukan: "teks" } }));
    document.dispatchEvent(new CustomEvent(PERISTIWA_DOM.panggil, { detail: "{rusak" }));
    await Promise.resolve();
    expect(lem.dilihat).toEqual([]);
  });

  it("delivers the shell's events to listeners until they unlisten", async () => {
    pasangTransport(transportAsli());
    const f = vi.fn();
    const lepas = await listen("deep-link://new-url", f);
    lem.peristiwa(JSON.stringify({ event: "deep-link://new-url", payload: ["tendara://tendara/masuk?km=1"] }));
    lem.peristiwa("{rusak");
    lem.peristiwa({ bukan: "teks" });
    lepas();
    lem.peristiwa(JSON.stringify({ event: "deep-link://new-url", payload: ["lagi"] }));
    expect(f.mock.calls).toEqual([[["tendara://tendara/masuk?km=1"]]]);
  });
});

it("emit reaches this page's listeners only", async () => {
  const f = vi.fn();
  await listen("tur", f);
  await emit("tur", { langkah: 1 });
  expect(f).toHaveBeenCalledWith({ langkah: 1 });
  expect(jembatan.panggilan).toEqual([]);
});

it("turns a local path into the shell's local-file address", () => {
  expect(alamatBerkasLokal("/home/k/.local/share/com.vormel.tendara/gambar/a b")).toBe(
    "tendara-berkas://lokal/%2Fhome%2Fk%2F.local%2Fshare%2Fcom.vormel.tendara%2Fgambar%2Fa%20b",
  );
});
