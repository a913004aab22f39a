// Transport of the real program: JSON strings over DOM events to the shell's glue script,
// which lives in another script world and owns the native message handler.
import { PERISTIWA_DOM } from "@tendara/contract";
import type { PenerimaPeristiwa, Transport } from "./jenis";

interface Jawaban {
  id: number;
  ok: boolean;
  value?: unknown;
  error?: string;
}

export function transportAsli(dok: Document = document): Transport {
  let idBerikut = 1;
  const menunggu = new Map<number, { selesai: (v: unknown) => void; gagal: (e: Error) => void }>();

  const padaJawab = (e: Event) => {
    const detail = (e as CustomEvent<unknown>).detail;
    if (typeof detail !== "string") return;
    let j: Jawaban;
    try {
      j = JSON.parse(detail) as Jawaban;
    } catch {
      return;
    }
    const p = menunggu.get(j.id);
    if (!p) return;
    menunggu.delete(j.id);
    if (j.ok) p.selesai(j.value ?? null);
    else p.gagal(new Error(typeof j.error === "string" ? j.error : "bridge error"));
  };

  return {
    panggil(cmd, args) {
      const id = idBerikut++;
      return new Promise((selesai, gagal) => {
        menunggu.set(id, { selesai, gagal });
        dok.dispatchEvent(new CustomEvent(PERISTIWA_DOM.panggil, { detail: JSON.stringify({ id, cmd, args }) }));
      });
    },
    hubungkan(terima: PenerimaPeristiwa) {
      const padaPeristiwa = (e: Event) => {
        const detail = (e as CustomEvent<unknown>).detail;
        if (typeof detail !== "string") return;
        try {
          const { event, payload } = JSON.parse(detail) as { event: unknown; payload: unknown };
          if (typeof event === "string") terima(event, payload);
        } catch {
          // Not ours to answer: a malformed event is dropped.
        }
      };
      dok.addEventListener(PERISTIWA_DOM.jawab, padaJawab);
      dok.addEventListener(PERISTIWA_DOM.peristiwa, padaPeristiwa);
      return () => {
        dok.removeEventListener(PERISTIWA_DOM.jawab, padaJawab);
        dok.removeEventListener(PERISTIWA_DOM.peristiwa, padaPeristiwa);
      };
    },
  };
}
