import { Router, type RouteSectionProps } from "@solidjs/router";
import { ErrorBoundary, Suspense, onCleanup, onMount } from "solid-js";
import Memuat from "../komponen/Memuat";
import { alihLayarPenuh } from "../layanan/jendela";
import { muatLayarMenyala } from "../layanan/layar-menyala";
import { muatTur } from "../layanan/tur";
import TurKasir from "../tur/TurKasir";
import LayarGalat from "./LayarGalat";
import { rute } from "./rute";
import { muatTema } from "../layanan/tema";

function Akar(props: RouteSectionProps) {
  return (
    <div class="h-screen w-screen">
      <Suspense fallback={<Memuat M={() => ({ tipe: "logo" })} />}>{props.children}</Suspense>
      <TurKasir />
    </div>
  );
}

export default function App() {
  onMount(() => {
    muatTema().catch((e: unknown) => console.error(e));
    muatLayarMenyala().catch((e: unknown) => console.error(e));
    muatTur().catch((e: unknown) => console.error(e));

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
