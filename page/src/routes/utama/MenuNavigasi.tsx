// The navigation menu: slides in from the right over a dim overlay, filtered to the user type.
import { ChevronDown, Store, X } from "lucide-solid";
import { Motion, Presence } from "solid-motionone";
import { For, Show, createSignal, onCleanup, onMount, type Accessor } from "solid-js";
import { gerakDikurangi, keluarCepat, pegasJendela, tombolIkon } from "../../dasar/gerak";
import Memuat from "../../komponen/Memuat";
import ProsesRespon from "../../komponen/ProsesRespon";
import type { HasilTempatUsaha } from "../utama.data";
import { gabungPosisi, grupDari, grupSetelahKlik, penandaNav, type EntriMenu } from "./navigasi";

export interface PropsMenu {
  menu: EntriMenu[];
  "tipe-pengguna": string;
  /** The business record's reply (undefined while it loads). */
  "tempat-usaha": Accessor<HasilTempatUsaha | undefined>;
  "posisi-navigasi": string;
  /** A chosen position; an exit position is the screen's to confirm first. */
  "atur-posisi-navigasi": (posisi: string) => void;
  "atur-ulang": () => void;
}

/** The overlay keeps wheel and touch-move from scrolling anything beneath it. */
function tahanGulir(el: HTMLElement) {
  const tahan = (e: Event) => e.preventDefault();
  el.addEventListener("wheel", tahan, { passive: false });
  el.addEventListener("touchmove", tahan, { passive: false });
}

/** The dim overlay under the menu; a click on it closes the menu. */
export function LatarMenu(props: { "atur-ulang": () => void }) {
  return (
    <Motion.div
      ref={tahanGulir}
      class="fixed inset-0 z-10 bg-slate-950/50"
      initial={{ opacity: 0 }}
      animate={{ opacity: 1 }}
      exit={{ opacity: 0, transition: keluarCepat() }}
      transition={{ duration: gerakDikurangi() ? 0 : 0.22 }}
      onClick={() => props["atur-ulang"]()}
      data-uji="latar-menu"
    />
  );
}

export default function MenuNavigasi(props: PropsMenu) {
  // Follows the position until the user clicks a group heading; from then on its own.
  const [grupDiklik, setGrupDiklik] = createSignal<string | null | undefined>(undefined);
  const grupTerbuka = () => {
    const k = grupDiklik();
    return k === undefined ? grupDari(props["posisi-navigasi"]) : k;
  };

  onMount(() => {
    const lepas = (e: KeyboardEvent) => {
      if (e.key === "Escape") props["atur-ulang"]();
    };
    document.addEventListener("keyup", lepas);
    const gulirLama = document.body.style.overflow;
    document.body.style.overflow = "hidden";
    onCleanup(() => {
      document.removeEventListener("keyup", lepas);
      document.body.style.overflow = gulirLama;
    });
  });

  const namaTempat = () => {
    const r = props["tempat-usaha"]();
    return Array.isArray(r) ? (r[0]?.nama ?? "") : "";
  };
  const geser = (indeks: number) =>
    gerakDikurangi()
      ? {}
      : { initial: { x: 18, opacity: 0 }, animate: { x: 0, opacity: 1 }, transition: { delay: 0.025 * indeks, duration: 0.2 } };

  const kelasBaris = (aktif: boolean, keluar?: boolean) =>
    `flex w-full items-center justify-between rounded-xl px-4 py-2.5 text-left font-semibold transition-colors ${
      aktif ? "bg-terang-biru text-white dark:bg-sky-800" : keluar ? "text-red-600 hover:bg-red-50 dark:text-red-400 dark:hover:bg-red-950" : "hover:bg-slate-200 dark:hover:bg-slate-800"
    }`;

  return (
    <Motion.nav
      class="fixed right-0 top-0 z-10 flex h-full w-80 max-w-[85vw] flex-col bg-slate-100 shadow-2xl dark:bg-slate-900"
      initial={{ x: gerakDikurangi() ? 0 : 340 }}
      animate={{ x: 0 }}
      exit={{ x: gerakDikurangi() ? 0 : 340, transition: keluarCepat() }}
      transition={pegasJendela()}
      aria-label="Menu navigasi"
    >
      <ProsesRespon
        res={props["tempat-usaha"]}
        memuat={<Memuat M={() => ({ tipe: "lingkaran" })} />}
        kosong={<p class="p-6 text-center">Tidak ada data</p>}
      >
        <div class="flex items-center gap-3 border-b border-slate-200 p-4 dark:border-slate-800">
          <div class="grid h-10 w-10 shrink-0 place-items-center rounded-xl bg-terang-biru text-white dark:bg-sky-800">
            <Store size={20} />
          </div>
          <div class="min-w-0 flex-1">
            <p class="truncate font-bold">{namaTempat()}</p>
            <p class="text-sm text-slate-500 dark:text-slate-400">{props["tipe-pengguna"]}</p>
          </div>
          <Motion.button {...tombolIkon()} type="button" class="grid h-9 w-9 place-items-center rounded-full hover:bg-slate-200 dark:hover:bg-slate-800" title="Tutup menu" aria-label="Tutup menu" onClick={() => props["atur-ulang"]()}>
            <X size={20} />
          </Motion.button>
        </div>
        <ul class="flex-1 space-y-1 overflow-y-auto p-3">
          <For each={props.menu}>
            {(entri, i) => (
              <Motion.li {...geser(i())}>
                <Show when={entri.keluar}>
                  <hr class="my-2 border-slate-300 dark:border-slate-700" />
                </Show>
                <Show
                  when={entri.opsi}
                  fallback={
                    <button
                      type="button"
                      class={kelasBaris(props["posisi-navigasi"] === entri.nama, entri.keluar)}
                      data-tur={penandaNav(entri.nama)}
                      onClick={() => props["atur-posisi-navigasi"](entri.nama)}
                    >
                      {entri.nama}
                    </button>
                  }
                >
                  {(opsi) => (
                    <>
                      <button
                        type="button"
                        class={kelasBaris(false, entri.keluar)}
                        aria-expanded={grupTerbuka() === entri.nama}
                        data-tur={penandaNav(entri.nama)}
                        onClick={() => setGrupDiklik(grupSetelahKlik(grupTerbuka(), entri.nama))}
                      >
                        {entri.nama}
                        <ChevronDown size={18} class="transition-transform" classList={{ "rotate-180": grupTerbuka() === entri.nama }} />
                      </button>
                      <Presence>
                        <Show when={grupTerbuka() === entri.nama}>
                          <Motion.ul
                            class="ml-4 mt-1 space-y-1 overflow-hidden border-l border-slate-300 pl-2 dark:border-slate-700"
                            initial={{ opacity: 0, y: -4 }}
                            animate={{ opacity: 1, y: 0 }}
                            exit={{ opacity: 0, transition: keluarCepat() }}
                          >
                            <For each={opsi()}>
                              {(o) => (
                                <li>
                                  <button
                                    type="button"
                                    class={kelasBaris(props["posisi-navigasi"] === gabungPosisi(entri.nama, o), entri.keluar)}
                                    data-tur={penandaNav(o, entri.nama)}
                                    onClick={() => props["atur-posisi-navigasi"](gabungPosisi(entri.nama, o))}
                                  >
                                    {o}
                                  </button>
                                </li>
                              )}
                            </For>
                          </Motion.ul>
                        </Show>
                      </Presence>
                    </>
                  )}
                </Show>
              </Motion.li>
            )}
          </For>
        </ul>
      </ProsesRespon>
    </Motion.nav>
  );
}
