// The variant picker: one choice per variant group the product uses, then "Tambah".
import type { GrupSub, ProdukEtalase } from "@tendara/contract";
import { Motion } from "solid-motionone";
import { For, Show, createSignal, onCleanup, onMount } from "solid-js";
import { formatRupiahPendek } from "../../../dasar/format-rupiah";
import { tombolUtama } from "../../../dasar/gerak";
import JendelaDialog from "../../../komponen/JendelaDialog";
import { grupVarian, hargaTambahan, pilihanAwal, type VarianDipilih } from "./etalase";
import { geserPilihanVarian } from "./pilih-varian";

export default function JendelaVarian(props: {
  produk: ProdukEtalase;
  varian: readonly GrupSub[];
  tambah: (pilihan: VarianDipilih[]) => void;
  "atur-ulang": () => void;
}) {
  const grup = () => grupVarian(props.produk, props.varian);
  // Starts afresh with the first option of every group each time the picker opens.
  const [pilihan, setPilihan] = createSignal<VarianDipilih[]>(pilihanAwal(props.produk, props.varian));
  const dipilih = (niOpsi: string) => pilihan().some((v) => v.ni === niOpsi);
  /** Replaces the group's choice; the choice stays one option per group, in group order. */
  const pilih = (g: GrupSub, o: GrupSub["sub"][number]) =>
    setPilihan((lama) =>
      grup().flatMap((gg) => {
        if (gg.ni === g.ni) return [{ ni: o.ni, nama: o.nama, harga: hargaTambahan(props.produk, o.ni) }];
        const tetap = lama.find((v) => gg.sub.some((s) => s.ni === v.ni));
        return tetap ? [tetap] : [];
      }),
    );

  // From the keyboard: the arrows move a group's choice, Tab goes between groups, Enter is "Tambah".
  // The group being changed is marked only once a key has been used.
  const [grupAktif, setGrupAktif] = createSignal(0);
  const [pakaiKunci, setPakaiKunci] = createSignal(false);
  let isi: HTMLDivElement | undefined;
  const padaTombol = (e: KeyboardEvent) => {
    if (e.altKey || e.metaKey || e.ctrlKey) return;
    const gs = grup();
    const g = gs[grupAktif()];
    if (e.key === "Enter") {
      e.preventDefault();
      props.tambah(pilihan());
      return;
    }
    if (e.key === "Tab") {
      e.preventDefault();
      setPakaiKunci(true);
      if (gs.length > 0) setGrupAktif((i) => (i + (e.shiftKey ? gs.length - 1 : 1)) % gs.length);
      return;
    }
    if (!g) return;
    const kini = g.sub.findIndex((o) => dipilih(o.ni));
    const ke = geserPilihanVarian(kini, g.sub.length, e.key);
    if (ke === null) return;
    e.preventDefault();
    setPakaiKunci(true);
    const o = g.sub[ke];
    if (o && ke !== kini) pilih(g, o);
  };
  onMount(() => {
    // The keys belong to the picker: focus leaves the card it was opened from.
    isi?.focus({ preventScroll: true });
    document.addEventListener("keydown", padaTombol);
    onCleanup(() => document.removeEventListener("keydown", padaTombol));
  });

  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()} class="max-w-2xl">
      <div ref={isi} tabIndex={-1} class="flex flex-col gap-5 outline-none">
        <div class="flex flex-wrap items-baseline justify-between gap-2">
          <h2 class="text-2xl font-bold">Pilih Varian</h2>
          <p class="text-slate-600 dark:text-slate-300">
            {props.produk.nama} · <span class="font-semibold">{formatRupiahPendek(props.produk.harga)}</span>
          </p>
        </div>
        <For each={grup()}>
          {(g, i) => (
            <section
              class="flex flex-col gap-2 rounded-lg"
              classList={{ "outline-3 outline-offset-4 outline-amber-500": pakaiKunci() && grupAktif() === i() }}
              data-grup-aktif={pakaiKunci() && grupAktif() === i() ? "" : undefined}
            >
              <h3 class="border-b border-slate-200 pb-1 font-semibold dark:border-slate-700">{g.nama}</h3>
              <div class="grid grid-cols-4 gap-2">
                <For each={g.sub}>
                  {(o) => (
                    <button
                      type="button"
                      class={`flex flex-col items-center px-2 py-2 text-sm ${dipilih(o.ni) ? "tombol-nonaktif" : "tombol-terang-biru"}`}
                      disabled={dipilih(o.ni)}
                      aria-pressed={dipilih(o.ni)}
                      onClick={() => pilih(g, o)}
                    >
                      <span>{o.nama}</span>
                      <Show when={hargaTambahan(props.produk, o.ni) > 0}>
                        <span class="text-xs opacity-80">+ {formatRupiahPendek(hargaTambahan(props.produk, o.ni))}</span>
                      </Show>
                    </button>
                  )}
                </For>
              </div>
            </section>
          )}
        </For>
        <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru w-full" onClick={() => props.tambah(pilihan())}>
          Tambah
        </Motion.button>
      </div>
    </JendelaDialog>
  );
}
