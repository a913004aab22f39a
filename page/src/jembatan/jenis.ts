import type { NamaPerintah, NamaPeristiwa, PetaPerintah, PetaPeristiwa } from "@tendara/contract";

export type ArgumenPerintah<K extends NamaPerintah> = PetaPerintah[K][0];
export type HasilPerintah<K extends NamaPerintah> = PetaPerintah[K][1];

/** Hands a native event to the page's listeners. */
export type PenerimaPeristiwa = (event: string, payload: unknown) => void;

/** How a command reaches native code: the app's glue script, a test fake, or the dev shim. */
export interface Transport {
  panggil(cmd: string, args: unknown): Promise<unknown>;
  /** Called once when the transport is installed; the returned function detaches it. */
  hubungkan?(terima: PenerimaPeristiwa): () => void;
}

export type { NamaPerintah, NamaPeristiwa, PetaPerintah, PetaPeristiwa };
