// The searchable card list: sorted by name with Indonesian collation, a letter bar and a search
// field when the list is long enough, and cards that glide into their new places on a filter change.
import { Motion, Presence } from "solid-motionone";
import { For, Show, createMemo, createSignal, onCleanup, onMount, type JSX } from "solid-js";
import { KURVA_GAYA, gerakDikurangi, keluarCepat, munculMasuk, pegasJendela } from "../dasar/gerak";
import { SEMUA, hurufAwal, kunciKartu, teksTidakDitemukan, terlihat, urutkan, type ItemDaftar } from "./daftar-pilihan";
import KartuPilihan from "./KartuPilihan";

export { SEMUA, hurufAwal, terlihat, urutkan, type ItemDaftar } from "./daftar-pilihan";

export interface PropsDaftarPilihan<T extends ItemDaftar> {
  daftar?: readonly T[] | null;
  judul?: string;
  deskripsi?: string;
  satuan?: string;
  "teks-cari"?: string;
  "teks-kosong"?: string;
  "fungsi-pilih"?: (item: T) => void;
  /** Replaces the default card; gets the item and its 0-based place in the sorted list. */
  kartu?: (item: T, posisi: number) => JSX.Element;
  /** Buttons floating at the bottom right. */
  tombol?: JSX.Element;
}

interface Kotak {
  left: number;
  top: number;
  width: number;
  height: number;
}

const LAMA_GESER_MS = 350;

/** The list-item motion: in from below and small, out the same way. */
function gerakKartu() {
  const g = munculMasuk();
  return { ...g, transition: pegasJendela(), exit: { ...(g.exit as object), transition: keluarCepat() } };
}

export default function DaftarPilihan<T extends ItemDaftar>(props: PropsDaftarPilihan<T>) {
  const [cari, setCari] = createSignal("");
  const [huruf, setHuruf] = createSignal(SEMUA);
  const terurut = createMemo(() => urutkan(props.daftar));
  const n = () => terurut().length;
  const daftarHuruf = createMemo(() => hurufAwal(terurut()));
  const adaTerlihat = () => terurut().some((item) => terlihat(item, huruf(), cari()));
  const tampilCari = () => n() > 4;
  const tampilHeader = () => props.judul !== undefined || n() > 4;
  const tampilBarHuruf = () => n() > 4 && daftarHuruf().length > 1;

  let area!: HTMLDivElement;
  // Cards on show, by their tracking key.
  const elemen = new Map<string, HTMLElement>();
  // Cards present when the list is first shown do not play the entrance.
  let sudahTampil = false;
  onMount(() => {
    sudahTampil = true;
  });

  const kotakRelatif = (el: HTMLElement, asal: DOMRect): Kotak => {
    const r = el.getBoundingClientRect();
    return { left: r.left - asal.left, top: r.top - asal.top, width: r.width, height: r.height };
  };

  /** Records every card's box, applies the change, pins the leaving cards and glides the rest. */
  const ubahSaring = (terapkan: () => void) => {
    const asal = area.getBoundingClientRect();
    const sebelum = new Map<string, { el: HTMLElement; kotak: Kotak }>();
    for (const [k, el] of elemen) if (el.isConnected) sebelum.set(k, { el, kotak: kotakRelatif(el, asal) });

    terapkan();

    for (const [k, { el, kotak }] of sebelum) {
      if (elemen.get(k) === el) continue;
      // Leaving: stays where it was, out of the flow, while it fades.
      Object.assign(el.style, {
        position: "absolute",
        left: `${kotak.left}px`,
        top: `${kotak.top}px`,
        width: `${kotak.width}px`,
        height: `${kotak.height}px`,
        pointerEvents: "none",
        margin: "0",
      });
    }
    if (gerakDikurangi()) return;
    const asalBaru = area.getBoundingClientRect();
    for (const [k, { el, kotak }] of sebelum) {
      if (elemen.get(k) !== el) continue;
      const baru = kotakRelatif(el, asalBaru);
      const dx = kotak.left - baru.left;
      const dy = kotak.top - baru.top;
      if (Math.abs(dx) <= 0.5 && Math.abs(dy) <= 0.5) continue;
      const dalam = el.firstElementChild as HTMLElement | null;
      if (typeof dalam?.animate !== "function") continue;
      dalam.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0px, 0px)" }], {
        duration: LAMA_GESER_MS,
        easing: KURVA_GAYA,
      });
    }
  };

  const kartu = (item: T, posisi: number): JSX.Element => {
    const k = props.kartu;
    if (k) return k(item, posisi);
    return <KartuPilihan item={item} fungsi-pilih={(i) => props["fungsi-pilih"]?.(i as T)} />;
  };

  /** One card on show; it is tracked while it is shown, and forgotten the moment it starts to leave. */
  const BungkusKartu = (p: { item: T; posisi: number }) => {
    const kunci = kunciKartu(p.item);
    let el: HTMLDivElement | undefined;
    onCleanup(() => {
      if (el && elemen.get(kunci) === el) elemen.delete(kunci);
    });
    return (
      <Motion.div
        {...gerakKartu()}
        ref={(e: HTMLDivElement) => {
          el = e;
          elemen.set(kunci, e);
        }}
        data-kunci={kunci}
      >
        <div>{kartu(p.item, p.posisi)}</div>
      </Motion.div>
    );
  };

  const kelasHeader = () => {
    if (props.judul !== undefined && tampilCari()) return "sm:flex-row sm:items-end sm:justify-between";
    if (tampilCari()) return "sm:flex-row sm:justify-end";
    return "items-center text-center";
  };

  return (
    <div class="h-full w-full overflow-y-auto">
      <div
        class="flex min-h-full w-full flex-col p-6 pb-24 min-[960px]:p-8 min-[960px]:pb-32"
        classList={{ "items-center justify-center": n() <= 4 }}
        data-tata-letak={n() > 4 ? "atas" : "tengah"}
      >
        <div class="mx-auto flex w-full max-w-[56rem] flex-col gap-4">
          <Show when={tampilHeader()}>
            <header class={`flex flex-col gap-3 ${kelasHeader()}`}>
              <Show when={props.judul !== undefined}>
                <div>
                  <h1 class="text-4xl font-bold text-terang-biru dark:text-white">{props.judul}</h1>
                  <Show when={props.deskripsi !== undefined}>
                    <p class="mt-1 text-sm text-slate-500 dark:text-slate-400" data-deskripsi="">
                      {n() > 1 && props.satuan ? `${n()} ${props.satuan} • ` : ""}
                      {props.deskripsi}
                    </p>
                  </Show>
                </div>
              </Show>
              <Show when={tampilCari()}>
                <input
                  type="search"
                  class="kolom-isian-aktif w-full sm:w-72"
                  placeholder={props["teks-cari"] ?? "Cari..."}
                  value={cari()}
                  onInput={(e) => {
                    const v = e.currentTarget.value;
                    ubahSaring(() => setCari(v));
                  }}
                />
              </Show>
            </header>
          </Show>
          <Show when={tampilBarHuruf()}>
            <div class="flex gap-2 overflow-x-auto pb-1" data-bar-huruf="">
              <For each={[SEMUA, ...daftarHuruf()]}>
                {(h) => (
                  <button
                    type="button"
                    class="shrink-0"
                    classList={{ "tombol-nonaktif": huruf() === h, "tombol-terang-biru": huruf() !== h }}
                    onClick={() => ubahSaring(() => setHuruf(h))}
                  >
                    {h}
                  </button>
                )}
              </For>
            </div>
          </Show>
          <div ref={area} class="relative flex flex-wrap justify-center gap-4" data-tur="daftar-pilihan-list">
            <For each={terurut()}>
              {(item, posisi) => (
                <Presence initial={sudahTampil}>
                  <Show when={terlihat(item, huruf(), cari())}>
                    <BungkusKartu item={item} posisi={posisi()} />
                  </Show>
                </Presence>
              )}
            </For>
          </div>
          <Presence>
            <Show when={!adaTerlihat()}>
              <Motion.p {...gerakKartu()} class="text-center text-slate-500 dark:text-slate-400" data-tidak-ditemukan="">
                {teksTidakDitemukan(props["teks-kosong"] ?? "Data", cari())}
              </Motion.p>
            </Show>
          </Presence>
        </div>
      </div>
      <Show when={props.tombol}>
        <div class="fixed bottom-6 right-6 flex gap-4 min-[960px]:bottom-16 min-[960px]:right-16">{props.tombol}</div>
      </Show>
    </div>
  );
}
