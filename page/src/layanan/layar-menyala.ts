// Keep the screen on. Stored and shown everywhere; only mobile platforms have a service to ask.
import { createRoot, createSignal } from "solid-js";
import { bacaPenyimpanan, tulisPenyimpanan } from "../penyimpanan";

const [layarSelaluMenyala, setLayarState] = createRoot(() => createSignal(false));

export { layarSelaluMenyala };

export function terapkanLayarMenyala(nyala: boolean): void {
  // The desktop build has no keep-screen-on service: the flag is all there is.
  setLayarState(nyala);
}

export async function aturLayarMenyala(nyala: boolean): Promise<void> {
  terapkanLayarMenyala(nyala);
  await tulisPenyimpanan([{ kunci: "LayarSelaluMenyala", nilai: nyala ? "true" : "false" }]);
}

export function alihLayarMenyala(): Promise<void> {
  return aturLayarMenyala(!layarSelaluMenyala());
}

export async function muatLayarMenyala(): Promise<void> {
  terapkanLayarMenyala((await bacaPenyimpanan({ kunci: "LayarSelaluMenyala" })) === "true");
}
