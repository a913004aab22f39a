// The searchable card list: sorted by name with Indonesian collation, a letter bar and a search
// field when the list is long enough, and cards that glide into their new places on a filter change.
import { Motion, Presence } from "solid-motionone";
import { For, Show, createMemo, createSignal, onMount, type JSX } from "solid-js";
import { buatGeserKartu, gerakKartu } from "./geser-kartu";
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

  const geser = buatGeserKartu();
  // Cards present when the list is first shown do not play the entrance.
  let sudahTampil = false;
  onMount(() => {
    sudahTampil = true;
  });

  const kartu = (item: T, posisi: number): JSX.Element => {
    const k = props.kartu;
    if (k) return k(item, posisi);
    return <KartuPilihan item={item} fungsi-pilih={(i) => props["fungsi-pilih"]?.(i as T)} />;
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
                    geser.ubah(() => setCari(v));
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
                    onClick={() => geser.ubah(() => setHuruf(h))}
                  >
                    {h}
                  </button>
                )}
              </For>
            </div>
          </Show>
          <div ref={geser.area} class="relative flex flex-wrap justify-center gap-4" data-tur="daftar-pilihan-list">
            <For each={terurut()}>
              {(item, posisi) => (
                <Presence initial={sudahTampil}>
                  <Show when={terlihat(item, huruf(), cari())}>
                    <geser.Bungkus kunci={kunciKartu(item)}>{kartu(item, posisi())}</geser.Bungkus>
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
