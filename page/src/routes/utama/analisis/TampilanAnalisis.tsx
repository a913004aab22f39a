// The analysis view: the backend's dashboard page in a frame of its own.
import { Show, createSignal, onMount } from "solid-js";
import { LapisanMemuat } from "../../../dasar/lapisan";
import Memuat from "../../../komponen/Memuat";
import { unduhDasbor } from "./analisis.data";

/**
 * The dashboard is outside HTML: its scripts run in an opaque origin, so it reaches neither the
 * page, its storage nor the bridge, and cannot navigate the app or open windows.
 */
export const SANDBOX_DASBOR = "allow-scripts";

export default function TampilanAnalisis() {
  // undefined while asking; null: nothing to show.
  const [html, setHtml] = createSignal<string | null>();
  const [termuat, setTermuat] = createSignal(false);

  onMount(() => {
    void unduhDasbor()
      .catch((e: unknown) => {
        console.error(e);
        return null;
      })
      .then((h) => setHtml(h));
  });

  return (
    <div class="h-full w-full" data-tampilan="analisis">
      <Show when={html() !== undefined}>
        <iframe
          title="Analisis"
          class="h-full w-full border-0"
          classList={{ "bg-white": html() !== null }}
          sandbox={SANDBOX_DASBOR}
          srcdoc={html() ?? ""}
          onLoad={() => setTermuat(true)}
        />
      </Show>
      <LapisanMemuat>
        <Show when={html() === undefined || (html() !== null && !termuat())}>
          <div class="fixed inset-0">
            <Memuat M={() => ({ tipe: "logo" })} />
          </div>
        </Show>
      </LapisanMemuat>
    </div>
  );
}
