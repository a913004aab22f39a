// The fixture most journeys share: the reference backend with demo data, the recording proxy in
// front of it, and the program talking to the backend through the proxy.
import { Aplikasi, type OpsiAplikasi } from "./aplikasi.ts";
import { mulaiBackend, type Backend } from "./backend.ts";
import { Perantara } from "./perantara.ts";

export interface Demo {
  backend: Backend;
  perantara: Perantara;
  app: Aplikasi;
}

/** Starts the three; `opsi` adds the program's other options (they may name the backend's own origin). */
export async function mulaiDemo(opsi: (backend: Backend) => Omit<OpsiAplikasi, "asalBackend"> = () => ({})): Promise<Demo> {
  const backend = await mulaiBackend("demo");
  let perantara: Perantara | undefined;
  try {
    perantara = await Perantara.mulai(backend.asal);
    const app = await Aplikasi.mulai({ ...opsi(backend), asalBackend: perantara.asal });
    return { backend, perantara, app };
  } catch (e) {
    // What did start is stopped here: the journey's own clean-up never saw it.
    await perantara?.berhenti();
    await backend.berhenti();
    throw e;
  }
}

/** Stops whatever of the three started, the program first. */
export async function hentikanDemo(demo: Partial<Demo>): Promise<void> {
  await demo.app?.berhenti();
  await demo.perantara?.berhenti();
  await demo.backend?.berhenti();
}
