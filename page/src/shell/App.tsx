import { Router, type RouteSectionProps } from "@solidjs/router";
import { ErrorBoundary, Suspense, onCleanup, onMount } from "solid-js";
import Memuat from "../komponen/Memuat";
import { invoke } from "../jembatan";
import { muatLayarMenyala } from "./layar-menyala";
import LayarGalat from "./LayarGalat";
import { rute } from "./rute";
import { muatTema } from "./tema";

/** F11 flips the native window's fullscreen state. */
export async function alihLayarPenuh(): Promise<void> {
  const penuh = await invoke("window.is_fullscreen");
  await invoke("window.set_fullscreen", { fullscreen: !penuh });
}

function Akar(props: RouteSectionProps) {
  return (
    <div class="h-screen w-screen">
      <Suspense fallback={<Memuat M={() => ({ tipe: "logo" })} />}>{props.children}</Suspense>
    </div>
  );
}

export default function App() {
  onMount(() => {
    muatTema().catch((e: unknown) => console.error(e));
    muatLayarMenyala().catch((e: unknown) => console.error(e));

    const padaLepasTombol = (e: KeyboardEvent) => {
      if (e.key === "F11") alihLayarPenuh().catch((err: unknown) => console.error(err));
    };
    const tanpaMenu = (e: MouseEvent) => e.preventDefault();
    window.addEventListener("keyup", padaLepasTombol);
    window.addEventListener("contextmenu", tanpaMenu);
    onCleanup(() => {
      window.removeEventListener("keyup", padaLepasTombol);
      window.removeEventListener("contextmenu", tanpaMenu);
    });
  });

  return (
    <ErrorBoundary
      fallback={(galat: unknown) => {
        console.error(galat);
        return <LayarGalat />;
      }}
    >
      <Router root={Akar}>{rute}</Router>
    </ErrorBoundary>
  );
}
