// Light and dark theme: the class `dark` on the root element, remembered in `Tema`.
import { createRoot, createSignal } from "solid-js";
import { bacaPenyimpanan, tulisPenyimpanan } from "../penyimpanan";

export type Tema = "terang" | "gelap";

const [tema, setTemaState] = createRoot(() => createSignal<Tema>("terang"));

/** The current theme. */
export { tema };

export function terapkanTema(t: Tema): void {
  setTemaState(t);
  document.documentElement.classList.toggle("dark", t === "gelap");
}

export async function aturTema(t: Tema): Promise<void> {
  terapkanTema(t);
  await tulisPenyimpanan([{ kunci: "Tema", nilai: t }]);
}

export function alihTema(): Promise<void> {
  return aturTema(tema() === "gelap" ? "terang" : "gelap");
}

function sistemGelap(): boolean {
  return typeof matchMedia === "function" && matchMedia("(prefers-color-scheme: dark)").matches;
}

/** The stored theme, or the system's preference read once when none is stored (and nothing is written). */
export async function muatTema(): Promise<void> {
  const tersimpan = await bacaPenyimpanan({ kunci: "Tema" });
  if (tersimpan === "gelap" || tersimpan === "terang") terapkanTema(tersimpan);
  else terapkanTema(sistemGelap() ? "gelap" : "terang");
}
