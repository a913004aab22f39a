import type { NamaPerintah, NamaPeristiwa, PetaPerintah, PetaPeristiwa } from "@tendara/contract";

export type ArgumenPerintah<K extends NamaPerintah> = PetaPerintah[K][0];
export type HasilPerintah<K extends NamaPerintah> = PetaPerintah[K][1];

/** One command's handler, as the test fake and the browser shim keep them. */
export type PenanganPerintah<K extends NamaPerintah> = (args: ArgumenPerintah<K>) => HasilPerintah<K> | Promise<HasilPerintah<K>>;

/** Handlers by command name: a misspelled name or a wrong result does not compile. */
export type TabelPenangan = { [K in NamaPerintah]?: PenanganPerintah<K> };

/** Hands a native event to the page's listeners. */
export type PenerimaPeristiwa = (event: string, payload: unknown) => void;

/** How a command reaches native code: the app's glue script, a test fake, or the dev shim. */
export interface Transport {
  panggil(cmd: NamaPerintah, args: unknown): Promise<unknown>;
  /** Called once when the transport is installed; the returned function detaches it. */
  hubungkan?(terima: PenerimaPeristiwa): () => void;
}

/** Runs a call against a handler table; a command without a handler is refused as the shell would. */
export async function panggilTabel(tabel: TabelPenangan, cmd: NamaPerintah, args: unknown, tidakAda: (cmd: string) => Error): Promise<unknown> {
  const f = tabel[cmd] as ((a: unknown) => unknown) | undefined;
  if (!f) throw tidakAda(cmd);
  return f(args);
}

export type { NamaPerintah, NamaPeristiwa, PetaPerintah, PetaPeristiwa };
