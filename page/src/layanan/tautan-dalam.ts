// Deep links ("tendara:" addresses) handed over by a second start of the program.
import { listen } from "../jembatan";

/** Calls `f` with each new address until the returned function is called. */
export function dengarTautanDalam(f: (alamat: string | undefined) => void): () => void {
  let aktif = true;
  let lepas: (() => void) | undefined;
  void listen("deep-link://new-url", (urls) => f(urls?.[0])).then((l) => {
    if (aktif) lepas = l;
    else l();
  });
  return () => {
    aktif = false;
    lepas?.();
  };
}
