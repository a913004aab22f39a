// The showcase: a column of categories beside the grid of product cards.
import type { Etalase as DataEtalase, GrupSub, ProdukEtalase } from "@tendara/contract";
import { Search } from "lucide-solid";
import { Presence } from "solid-motionone";
import { For, Show, createEffect, createMemo, createSignal, onCleanup, onMount, type Accessor } from "solid-js";
import { buatSaringan } from "./cari";
import { buatGeserKartu } from "../../../komponen/geser-kartu";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { SEMUA, jumlahOpsiVarian, kategoriTerpakai, pilihGrup, subTerpakai, tersaring, type PilihanKategori, type TabelTersedia } from "./etalase";
import { TOMBOL_GERAK, geserFokus } from "./fokus-grid";
import { AMBANG_JENDELA, jendelaBaris, seluruhnya, type UkuranGrid } from "./jendela-grid";
import type { HasilStok } from "./kasir.data";
import KartuProduk from "./KartuProduk";

export interface PropsEtalase {
  data: DataEtalase;
  stok: Accessor<HasilStok | undefined>;
  /** The products in grid order. */
  urut: ProdukEtalase[];
  tersedia: TabelTersedia;
  pilih: (p: ProdukEtalase) => void;
  /** Hands the Kasir view what its keyboard shortcuts need of the showcase. */
  kendali?: (k: KendaliEtalase) => void;
}

export interface KendaliEtalase {
  fokusCari: () => void;
  /** Puts focus back on the grid's focused card (its first, when none was); `cincin` asks for its ring. */
  fokusGrid: (cincin?: boolean) => void;
  kolomCari: () => HTMLInputElement | undefined;
}

export default function Etalase(props: PropsEtalase) {
  const [pilihan, setPilihan] = createSignal<PilihanKategori>({ grup: SEMUA, sub: null });
  const terpakai = createMemo(() => kategoriTerpakai(props.data.produk));
  const grupTerpilih = () => props.data["kategori-produk"].find((g) => g.ni === pilihan().grup);
  const subDipakai = () => subTerpakai(grupTerpilih(), terpakai());
  const geser = buatGeserKartu();
  // Cards arriving through a filter change play the entrance; those there from the start, or
  // drawn because the grid scrolled, simply appear.
  let animasiMasuk = false;

  const ubahPilihan = (baru: PilihanKategori) => {
    if (baru.grup === pilihan().grup && baru.sub === pilihan().sub) return;
    animasiMasuk = true;
    geser.ubah(() => setPilihan(baru));
    animasiMasuk = false;
  };

  // A long showcase draws only the rows near the view; the rest are room kept by padding. A short
  // one draws every product, the filtered-out ones kept mounted so they can play their exit.
  const [kueri, setKueri] = createSignal("");
  const saring = createMemo(() => buatSaringan(props.urut));
  // The texts the search compares are prepared just after the grid's first frame, not before it.
  createEffect(() => {
    const s = saring();
    if (typeof requestAnimationFrame !== "function") return;
    let pewaktu: ReturnType<typeof setTimeout> | undefined;
    const bingkai = requestAnimationFrame(() => (pewaktu = setTimeout(() => s.siapkan(), 0)));
    onCleanup(() => {
      cancelAnimationFrame(bingkai);
      clearTimeout(pewaktu);
    });
  });
  // The chosen category's part of each search result, kept while the category stays: a query
  // typed again, or the empty one, costs no pass over the catalogue.
  const perHasil = createMemo(() => (pilihan(), new WeakMap<readonly ProdukEtalase[], readonly ProdukEtalase[]>()));
  // The search works within the chosen category.
  const tersaringSemua = createMemo(() => {
    const pil = pilihan();
    const hasil = saring()(kueri());
    if (pil.grup === SEMUA) return hasil;
    let bagian = perHasil().get(hasil);
    if (!bagian) {
      bagian = hasil.filter((p) => tersaring(p, pil));
      perHasil().set(hasil, bagian);
    }
    return bagian;
  });
  // Whether the catalogue, not the filtered list, is short: a long catalogue filtered down to a few
  // must still mount only those few, never a hidden card per product.
  const pendek = createMemo(() => props.urut.length <= AMBANG_JENDELA);
  // A short showcase keeps every card mounted and hides the filtered-out ones; a long one draws
  // only cards of the filtered list.
  const terlihat = createMemo(() => (pendek() ? new Set(tersaringSemua()) : null));
  const tampil = (p: ProdukEtalase) => terlihat()?.has(p) ?? true;
  // A short showcase glides its cards as a category change does; a long one just redraws the window.
  const ubahKueri = (k: string) => {
    if (k === kueri()) return;
    if (pendek()) geser.ubah(() => setKueri(k));
    else setKueri(k);
  };
  const [ukuran, setUkuran] = createSignal<UkuranGrid | null>(null);
  // Over a long catalogue even a few matches are windowed: each card drawn costs a keystroke time.
  const jendela = createMemo(() => jendelaBaris(tersaringSemua().length, ukuran(), pendek() ? AMBANG_JENDELA : 0));
  const digambar = createMemo(() => {
    if (pendek()) return props.urut;
    const j = jendela();
    return seluruhnya(j) ? tersaringSemua() : tersaringSemua().slice(j.awal, j.akhir);
  });
  let gulir!: HTMLDivElement;
  let grid: HTMLDivElement | undefined;
  // Watches the scroll box and, once the stock is there, the grid: either resizing moves the window.
  let pengamat: ResizeObserver | undefined;
  const jumlahKolom = () => (grid ? getComputedStyle(grid).gridTemplateColumns.split(" ").filter(Boolean).length || 1 : 1);
  const ukur = () => {
    if (!grid) return;
    const kartu = grid.querySelector<HTMLElement>("[data-kunci]");
    const jarak = Number.parseFloat(getComputedStyle(grid).rowGap) || 0;
    setUkuran({ kolom: jumlahKolom(), tinggiBaris: kartu ? kartu.offsetHeight + jarak : 0, gulir: gulir.scrollTop, tinggi: gulir.clientHeight });
  };
  onMount(() => {
    // Without a layout engine (the unit tests) there is nothing to measure: the grid is drawn whole.
    if (typeof ResizeObserver !== "function") return;
    pengamat = new ResizeObserver(ukur);
    pengamat.observe(gulir);
    if (grid) pengamat.observe(grid);
    gulir.addEventListener("scroll", ukur, { passive: true });
    onCleanup(() => {
      pengamat?.disconnect();
      gulir.removeEventListener("scroll", ukur);
    });
  });

  // Keyboard focus on the grid: one card is the grid's tab stop, the arrows move it.
  let kolomCari: HTMLInputElement | undefined;
  const [fokusNi, setFokusNi] = createSignal<string | null>(null);
  const indeksFokus = createMemo(() => {
    const ni = fokusNi();
    return ni === null ? -1 : tersaringSemua().findIndex((p) => p.ni === ni);
  });
  const niTabStop = () => (indeksFokus() >= 0 ? fokusNi() : (tersaringSemua()[0]?.ni ?? null));
  const kartuDigambar = (ni: string) => [...(grid?.querySelectorAll<HTMLElement>("[data-ni]") ?? [])].find((el) => el.dataset.ni === ni);
  const fokuskanIndeks = (i: number, dariTombol = true) => {
    const p = tersaringSemua()[i];
    if (!p) return;
    setFokusNi(p.ni);
    let el = kartuDigambar(p.ni);
    // Not drawn in a long showcase: scroll its row into the drawn window first.
    const u = ukuran();
    if (!el && u && u.tinggiBaris > 0) {
      gulir.scrollTop = Math.floor(i / Math.max(1, u.kolom)) * u.tinggiBaris;
      ukur();
      el = kartuDigambar(p.ni);
    }
    // A key moved it: the ring shows even when the last focus came from a tap, which WebKit's own
    // rule for focus given by a script would keep hidden.
    el?.focus(dariTombol ? { focusVisible: true } : undefined);
    el?.scrollIntoView?.({ block: "nearest" });
  };
  const fokusGrid = (cincin = false) => fokuskanIndeks(Math.max(0, indeksFokus()), cincin);
  const fokusCari = () => {
    kolomCari?.focus();
    kolomCari?.select();
  };
  props.kendali?.({ fokusCari, fokusGrid, kolomCari: () => kolomCari });

  const tombolCari = (e: KeyboardEvent) => {
    if (e.key === "Escape") {
      // The field's own Escape: it empties and hands focus back to the grid, and closes nothing.
      e.preventDefault();
      e.stopPropagation();
      ubahKueri("");
      if (kolomCari) kolomCari.value = "";
      fokuskanIndeks(0);
    } else if ((e.key === "ArrowDown" || e.key === "Enter") && !e.ctrlKey && tersaringSemua().length > 0) {
      e.preventDefault();
      fokuskanIndeks(0);
    }
  };
  const tombolGrid = (e: KeyboardEvent) => {
    if (!TOMBOL_GERAK.has(e.key) || e.altKey || e.ctrlKey || e.metaKey) return;
    const ni = e.target instanceof HTMLElement ? e.target.dataset.ni : undefined;
    if (ni === undefined) return;
    e.preventDefault();
    const dari = tersaringSemua().findIndex((p) => p.ni === ni);
    const ke = geserFokus(dari, tersaringSemua().length, jumlahKolom(), e.key);
    if (ke < 0) fokusCari();
    else fokuskanIndeks(ke);
  };

  const klikGrup = (g: GrupSub | typeof SEMUA) => ubahPilihan(pilihGrup(pilihan(), g, terpakai()));

  const kelasTombol = (dipilih: boolean) => `w-full text-sm ${dipilih ? "tombol-nonaktif" : "tombol-terang-biru"}`;

  return (
    <div class="flex h-full min-h-0" data-tur="kasir-etalase">
      <div class="flex w-32 shrink-0 flex-col gap-2 overflow-y-auto p-3 min-[960px]:w-40" data-tur="kasir-kategori">
        <button type="button" class={kelasTombol(pilihan().grup === SEMUA)} onClick={() => klikGrup(SEMUA)}>
          {SEMUA}
        </button>
        <For each={props.data["kategori-produk"]}>
          {(g) => (
            <button type="button" class={kelasTombol(pilihan().grup === g.ni)} onClick={() => klikGrup(g)}>
              {g.nama}
            </button>
          )}
        </For>
      </div>
      <div class="flex min-w-0 flex-1 flex-col">
        <label class="relative mx-3 mt-3 block shrink-0">
          <Search size={18} class="pointer-events-none absolute left-3 top-1/2 -translate-y-1/2 text-slate-500 dark:text-slate-400" aria-hidden="true" />
          <input
            ref={kolomCari}
            type="text"
            inputmode="search"
            enterkeyhint="search"
            autocomplete="off"
            spellcheck={false}
            class="kolom-isian-aktif w-full py-2 pl-10"
            placeholder="Cari produk"
            aria-label="Cari produk"
            data-cari-produk=""
            onInput={(e) => ubahKueri(e.currentTarget.value)}
            onKeyDown={tombolCari}
          />
        </label>
        <Show when={subDipakai().length > 0}>
          <div class="flex shrink-0 gap-2 overflow-x-auto px-3 pt-3" data-sub-kategori="">
            <For each={subDipakai()}>
              {(s) => (
                <button
                  type="button"
                  class={`shrink-0 text-sm ${pilihan().sub === s.ni ? "tombol-nonaktif" : "tombol-terang-biru"}`}
                  onClick={() => ubahPilihan({ grup: pilihan().grup, sub: s.ni })}
                >
                  {s.nama}
                </button>
              )}
            </For>
          </div>
        </Show>
        <div ref={gulir} class="@container min-h-0 flex-1 overflow-y-auto p-3">
          <ProsesRespon res={props.stok} memuat={<Memuat M={() => ({ tipe: "lingkaran" })} />}>
            <div
              ref={(el) => {
                grid = el;
                geser.area(el);
                pengamat?.observe(el);
              }}
              class="relative grid grid-cols-1 gap-3 @xs:grid-cols-2 @xl:grid-cols-3 @4xl:grid-cols-4"
              style={{ "padding-top": `${jendela().atas}px`, "padding-bottom": `${jendela().bawah}px` }}
              data-tur="kasir-daftar-produk"
              onKeyDown={tombolGrid}
              onFocusIn={(e) => {
                const ni = e.target instanceof HTMLElement ? e.target.dataset.ni : undefined;
                if (ni !== undefined) setFokusNi(ni);
              }}
            >
              <For each={digambar()}>
                {(p) => (
                  <Presence initial={animasiMasuk}>
                    <Show when={tampil(p)}>
                      <geser.Bungkus kunci={p.ni}>
                        <KartuProduk
                          produk={p}
                          tersedia={props.tersedia.get(p.ni)}
                          jumlah-varian={jumlahOpsiVarian(p, props.data.varian)}
                          fungsi={() => props.pilih(p)}
                          tab-stop={niTabStop() === p.ni}
                        />
                      </geser.Bungkus>
                    </Show>
                  </Presence>
                )}
              </For>
            </div>
          </ProsesRespon>
        </div>
      </div>
    </div>
  );
}
