import { PERISTIWA_DOM } from "@tendara/contract";
import { afterEach, describe, expect, it, vi } from "vitest";
import { jembatan } from "../uji/siapkan";
import { alamatBerkasLokal, emit, invoke, listen, pasangTransport } from ".";
import { transportAsli } from "./asli";

afterEach(() => pasangTransport(jembatan));

/** Plays the shell's glue script: answers every call with `jawab`. */
function pasangLem(jawab: (cmd: string, args: unknown) => { ok: true; value: unknown } | { ok: false; error: string }) {
  const dilihat: unknown[] = [];
  const dengar = (e: Event) => {
    const detail = (e as CustomEvent<unknown>).detail;
    expect(typeof detail).toBe("string");
    const { id, cmd, args } = JSON.parse(detail as string) as { id: number; cmd: string; args: unknown };
    dilihat.push({ cmd, args });
    queueMicrotask(() => document.dispatchEvent(new CustomEvent(PERISTIWA_DOM.jawab, { detail: JSON.stringify({ id, ...jawab(cmd, args) }) })));
  };
  document.addEventListener(PERISTIWA_DOM.panggil, dengar);
  return { dilihat, lepas: () => document.removeEventListener(PERISTIWA_DOM.panggil, dengar) };
}

describe("native transport", () => {
  it("sends JSON calls and settles each by its id, errors as rejections", async () => {
    pasangTransport(transportAsli());
    const lem = pasangLem((cmd) => (cmd === "app.version" ? { ok: true, value: "0.6.1" } : { ok: false, error: "command fs.stat failed: not found" }));
    try {
      const [versi, gagal] = await Promise.allSettled([invoke("app.version"), invoke("fs.stat", { path: "/x" })]);
      expect(versi).toEqual({ status: "fulfilled", value: "0.6.1" });
      expect(gagal.status === "rejected" && (gagal.reason as Error).message).toBe("command fs.stat failed: not found");
      expect(lem.dilihat).toEqual([
        { cmd: "app.version", args: {} },
        { cmd: "fs.stat", args: { path: "/x" } },
      ]);
    } finally {
      lem.lepas();
    }
  });

  it("delivers shell events to listeners until they unlisten", async () => {
    pasangTransport(transportAsli());
    const f = vi.fn();
    const lepas = await listen("deep-link://new-url", f);
    const kirim = (detail: string) => document.dispatchEvent(new CustomEvent(PERISTIWA_DOM.peristiwa, { detail }));
    kirim(JSON.stringify({ event: "deep-link://new-url", payload: ["tendara://tendara/masuk?km=1"] }));
    kirim("{rusak");
    lepas();
    kirim(JSON.stringify({ event: "deep-link://new-url", payload: ["lagi"] }));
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
