// The page's side of the command bridge: typed calls, native events and a swappable transport.
import type { NamaPerintah, NamaPeristiwa, PetaPeristiwa } from "@tendara/contract";
import { transportAsli } from "./asli";
import type { ArgumenPerintah, HasilPerintah, Transport } from "./jenis";
import { transportPeramban } from "./peramban";

export type { ArgumenPerintah, HasilPerintah, NamaPerintah, TabelPenangan, Transport } from "./jenis";

type Pendengar = (payload: unknown) => void;

const pendengar = new Map<string, Set<Pendengar>>();

function sebarkan(event: string, payload: unknown): void {
  const daftar = pendengar.get(event);
  if (!daftar) return;
  for (const f of [...daftar]) {
    try {
      f(payload);
    } catch (e) {
      console.error(e);
    }
  }
}

let transport: Transport;
let lepas: (() => void) | undefined;

/** Replaces the transport (tests install a fake; the dev server the browser shim). */
export function pasangTransport(t: Transport): void {
  lepas?.();
  transport = t;
  lepas = t.hubungkan?.(sebarkan);
}

export function transportSekarang(): Transport {
  return transport;
}

/** Calls a native command; rejects with the bridge's error text. */
export function invoke<K extends NamaPerintah>(cmd: K, ...args: ArgumenPerintah<K> extends Record<string, never> ? [args?: ArgumenPerintah<K>] : [args: ArgumenPerintah<K>]): Promise<HasilPerintah<K>> {
  return transport.panggil(cmd, args[0] ?? {}) as Promise<HasilPerintah<K>>;
}

/** Registers a listener for a native (or locally emitted) event; resolves to its remover. */
export function listen<E extends NamaPeristiwa>(event: E, handler: (payload: PetaPeristiwa[E]) => void): Promise<() => void>;
export function listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
export function listen(event: string, handler: (payload: unknown) => void): Promise<() => void> {
  let daftar = pendengar.get(event);
  if (!daftar) {
    daftar = new Set();
    pendengar.set(event, daftar);
  }
  const f: Pendengar = (p) => handler(p);
  daftar.add(f);
  return Promise.resolve(() => {
    daftar.delete(f);
  });
}

/** Delivers an event to this page's listeners only. */
export function emit(event: string, payload?: unknown): Promise<void> {
  sebarkan(event, payload);
  return Promise.resolve();
}

/** The address under which the shell serves a file of the local-data directory. */
export function alamatBerkasLokal(jalurAbsolut: string): string {
  return "tendara-berkas://lokal/" + encodeURIComponent(jalurAbsolut);
}

function pilihTransport(): Transport {
  if (typeof location !== "undefined" && location.protocol === "tendara-app:") return transportAsli();
  if (import.meta.env.DEV) return transportPeramban();
  return transportAsli();
}

pasangTransport(pilihTransport());
