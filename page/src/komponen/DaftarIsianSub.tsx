// The sub list card of the category and variant editors. The editor owns the rows; this card shows
// them, reports add, remove and change, and animates each add or remove: rows that moved glide to
// their new places, a new row springs in, a removed one fades where it stood.
import { Plus, Tags, Trash2 } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Show, onCleanup, type Component, type JSX } from "solid-js";
import { KURVA_GAYA, gerakDikurangi, tombolIkon, tombolUtama } from "../dasar/gerak";
import { itemBaru, nomorItem, type ItemIsianSub } from "./isian-sub";
import KolomIsian from "./KolomIsian";

export type IkonIsianSub = Component<{ size?: number; class?: string }>;

export interface PropsDaftarIsianSub {
  judul: string;
  subJudul?: string;
  ikon?: IkonIsianSub;
  items: readonly ItemIsianSub[];
  teksKolom: string;
  teksTombolTambah: string;
  teksKosongJudul?: string;
  teksKosongDeskripsi?: string;
  onTambah: (item: ItemIsianSub) => void;
  onHapus: (item: ItemIsianSub) => void;
  onUbah: (id: string, nama: string) => void;
}

export const LAMA_MASUK_MS = 380;
export const LAMA_PINDAH_MS = 350;
/** The list-item exit: 0.16 s on the quick-exit curve. */
const LAMA_KELUAR_MS = 160;
const KURVA_KELUAR = "cubic-bezier(0.4, 0, 0.2, 1)";

/** Springs in from above and small, overshooting a little at 65 % of the time. */
export const BINGKAI_MASUK: Keyframe[] = [
  { opacity: 0, transform: "translate(0px, -14px) scale(0.7)" },
  { opacity: 1, transform: "translate(0px, -2px) scale(1.05)", offset: 0.65 },
  { opacity: 1, transform: "translate(0px, 0px) scale(1)" },
];

const bisaBergerak = (el: Element): el is HTMLElement => typeof (el as HTMLElement).animate === "function";

export default function DaftarIsianSub(props: PropsDaftarIsianSub) {
  let grid: HTMLDivElement | undefined;
  // Rows on show, by their local key.
  const baris = new Map<string, HTMLElement>();
  const Ikon = (p: { size: number; class?: string }) => {
    const I = props.ikon ?? Tags;
    return <I size={p.size} class={p.class} />;
  };

  /** Records where every row stands, applies the change, then animates what moved, came or went. */
  const ubah = (terapkan: () => void, keluar?: ItemIsianSub) => {
    const sebelum = new Map<string, { left: number; top: number }>();
    for (const [id, el] of baris) {
      if (!el.isConnected) continue;
      const r = el.getBoundingClientRect();
      sebelum.set(id, { left: r.left, top: r.top });
    }
    const elKeluar = keluar ? baris.get(keluar.id) : undefined;
    const gridLama = grid;
    const kotakKeluar = elKeluar && gridLama ? kotakDi(elKeluar, gridLama) : undefined;

    terapkan();

    if (gerakDikurangi()) return;
    // The removed row stays where it stood, out of the flow and the pointer's way, while it fades.
    if (elKeluar && kotakKeluar && gridLama?.isConnected && bisaBergerak(elKeluar)) {
      Object.assign(elKeluar.style, {
        position: "absolute",
        left: `${kotakKeluar.left}px`,
        top: `${kotakKeluar.top}px`,
        width: `${kotakKeluar.width}px`,
        height: `${kotakKeluar.height}px`,
        pointerEvents: "none",
        margin: "0",
      });
      gridLama.append(elKeluar);
      const a = elKeluar.animate(
        [
          { opacity: 1, transform: "translate(0px, 0px) scale(1)" },
          { opacity: 0, transform: "translate(0px, 6px) scale(0.96)" },
        ],
        { duration: LAMA_KELUAR_MS, easing: KURVA_KELUAR, fill: "forwards" },
      );
      const buang = () => elKeluar.remove();
      a.finished.then(buang, buang);
    }
    requestAnimationFrame(() => {
      for (const [id, el] of baris) {
        if (!el.isConnected || !bisaBergerak(el)) continue;
        const lama = sebelum.get(id);
        if (!lama) {
          el.animate(BINGKAI_MASUK, { duration: LAMA_MASUK_MS, easing: KURVA_GAYA });
          continue;
        }
        const r = el.getBoundingClientRect();
        const dx = lama.left - r.left;
        const dy = lama.top - r.top;
        if (Math.abs(dx) <= 0.5 && Math.abs(dy) <= 0.5) continue;
        el.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0px, 0px)" }], { duration: LAMA_PINDAH_MS, easing: KURVA_GAYA });
      }
    });
  };

  const tambah = () => ubah(() => props.onTambah(itemBaru()));
  const hapus = (item: ItemIsianSub) => ubah(() => props.onHapus(item), item);

  const TombolTambah = (p: { class: string; ukuranIkon: number; children: JSX.Element }) => (
    <Motion.button {...tombolUtama()} type="button" class={p.class} onClick={tambah}>
      <Plus size={p.ukuranIkon} />
      {p.children}
    </Motion.button>
  );

  return (
    <section class="flex flex-col gap-4 rounded-3xl border border-slate-200 bg-white p-4 shadow-sm sm:p-6 dark:border-slate-700 dark:bg-slate-800">
      <header class="flex items-start justify-between gap-3">
        <div class="flex items-start gap-3">
          <div class="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-slate-100 text-terang-biru dark:bg-slate-700 dark:text-white">
            <Ikon size={20} />
          </div>
          <div>
            <h2 class="flex items-center gap-2 font-bold">
              {props.judul}
              <span class="rounded-full bg-slate-100 px-2 py-0.5 text-xs dark:bg-slate-700" data-jumlah-item="">
                {props.items.length}
              </span>
            </h2>
            <Show when={props.subJudul}>
              <p class="text-sm text-slate-500 dark:text-slate-400">{props.subJudul}</p>
            </Show>
          </div>
        </div>
        <Show when={props.items.length > 0}>
          <TombolTambah
            class="flex shrink-0 items-center gap-1 rounded-lg bg-slate-900 px-3 py-1.5 text-xs font-semibold text-white dark:bg-slate-100 dark:text-slate-900"
            ukuranIkon={12}
          >
            {props.teksTombolTambah}
          </TombolTambah>
        </Show>
      </header>
      <Show
        when={props.items.length > 0}
        fallback={
          <div class="flex flex-col items-center gap-2 rounded-2xl border-2 border-dashed border-slate-300 p-6 text-center dark:border-slate-600" data-kosong="">
            <Ikon size={20} class="text-slate-400" />
            <p class="font-bold">{props.teksKosongJudul ?? "Belum ada item"}</p>
            <Show when={props.teksKosongDeskripsi}>
              <p class="text-sm text-slate-500 dark:text-slate-400">{props.teksKosongDeskripsi}</p>
            </Show>
            <TombolTambah class="tombol-terang-biru mt-2 flex items-center gap-2" ukuranIkon={16}>
              {`${props.teksTombolTambah} Pertama`}
            </TombolTambah>
          </div>
        }
      >
        <div ref={grid} class="relative grid grid-cols-1 gap-4 md:grid-cols-2">
          <For each={props.items}>
            {(item, posisi) => {
              let el: HTMLDivElement | undefined;
              onCleanup(() => {
                if (el && baris.get(item.id) === el) baris.delete(item.id);
              });
              return (
                <div
                  ref={(e) => {
                    el = e;
                    baris.set(item.id, e);
                  }}
                  class="flex items-center gap-3 rounded-2xl border border-slate-200 p-2 transition-colors focus-within:border-terang-biru dark:border-slate-700"
                  data-item-sub={item.id}
                >
                  <span class="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-slate-100 text-sm font-bold dark:bg-slate-700" data-nomor-item="">
                    #{nomorItem(props.items.length, posisi())}
                  </span>
                  <div class="min-w-0 flex-1">
                    <KolomIsian
                      teks={props.teksKolom}
                      tipe="text"
                      nilai={item.nama}
                      atur-nilai={(v) => props.onUbah(item.id, v)}
                      latar-belakang-label="bg-white dark:bg-slate-800"
                    />
                  </div>
                  <Motion.button
                    {...tombolIkon()}
                    type="button"
                    class="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-red-100 text-red-600 dark:bg-red-900/40 dark:text-red-300"
                    title="Hapus item"
                    aria-label="Hapus item"
                    onClick={() => hapus(item)}
                  >
                    <Trash2 size={14} />
                  </Motion.button>
                </div>
              );
            }}
          </For>
        </div>
      </Show>
    </section>
  );
}

function kotakDi(el: HTMLElement, asal: HTMLElement) {
  const r = el.getBoundingClientRect();
  const a = asal.getBoundingClientRect();
  return { left: r.left - a.left, top: r.top - a.top, width: r.width, height: r.height };
}
