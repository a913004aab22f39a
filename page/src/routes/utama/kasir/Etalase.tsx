// The showcase: a column of categories beside the grid of product cards.
import type { Etalase as DataEtalase, GrupSub, ProdukEtalase } from "@tendara/contract";
import { Presence } from "solid-motionone";
import { For, Show, createMemo, createSignal, onCleanup, onMount, type Accessor } from "solid-js";
import { buatGeserKartu } from "../../../komponen/geser-kartu";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { SEMUA, jumlahOpsiVarian, kategoriTerpakai, pilihGrup, subTerpakai, tersaring, type PilihanKategori, type TabelTersedia } from "./etalase";
import { jendelaBaris, seluruhnya, type UkuranGrid } from "./jendela-grid";
import type { HasilStok } from "./kasir.data";
import KartuProduk from "./KartuProduk";

export interface PropsEtalase {
  data: DataEtalase;
  stok: Accessor<HasilStok | undefined>;
  /** The products in grid order. */
  urut: ProdukEtalase[];
  tersedia: TabelTersedia;
  pilih: (p: ProdukEtalase) => void;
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
  const tersaringSemua = createMemo(() => props.urut.filter((p) => tersaring(p, pilihan())));
  const [ukuran, setUkuran] = createSignal<UkuranGrid | null>(null);
  const jendela = createMemo(() => jendelaBaris(tersaringSemua().length, ukuran()));
  const digambar = createMemo(() => {
    const j = jendela();
    return seluruhnya(j) ? props.urut : tersaringSemua().slice(j.awal, j.akhir);
  });
  let gulir!: HTMLDivElement;
  let grid: HTMLDivElement | undefined;
  // Watches the scroll box and, once the stock is there, the grid: either resizing moves the window.
  let pengamat: ResizeObserver | undefined;
  onMount(() => {
    const ukur = () => {
      if (!grid) return;
      const kolom = getComputedStyle(grid).gridTemplateColumns.split(" ").filter(Boolean).length || 1;
      const kartu = grid.querySelector<HTMLElement>("[data-kunci]");
      const jarak = Number.parseFloat(getComputedStyle(grid).rowGap) || 0;
      setUkuran({ kolom, tinggiBaris: kartu ? kartu.offsetHeight + jarak : 0, gulir: gulir.scrollTop, tinggi: gulir.clientHeight });
    };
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
            >
              <For each={digambar()}>
                {(p) => (
                  <Presence initial={animasiMasuk}>
                    <Show when={tersaring(p, pilihan())}>
                      <geser.Bungkus kunci={p.ni}>
                        <KartuProduk
                          produk={p}
                          tersedia={props.tersedia.get(p.ni)}
                          jumlah-varian={jumlahOpsiVarian(p, props.data.varian)}
                          fungsi={() => props.pilih(p)}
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
