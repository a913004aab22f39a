// The order panel "Detail Pesanan": the day's number, the customer, the lines, the discount and the
// totals, ending in "Bayar". Fixed to the screen's bottom-right corner.
import { Minus, Plus, Printer } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Index, Show, createSignal, onCleanup, onMount, type Accessor } from "solid-js";
import type { SetStoreFunction } from "solid-js/store";
import { formatRupiah } from "../../../dasar/format-rupiah";
import { tombolIkon, tombolUtama } from "../../../dasar/gerak";
import { LapisanJendela } from "../../../dasar/lapisan";
import KolomIsian from "../../../komponen/KolomIsian";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { masihAda, type BarisPesanan, type TabelTersedia } from "./etalase";
import JendelaCetakUlang from "./JendelaCetakUlang";
import type { HasilNomor, HasilSatuanHarga } from "./kasir.data";
import { aturJumlah, bacaDiskon, bolehBayar, jumlahBaris, kurangiBaris, teksDiskon, teksNomorHarian, type FormPesanan, type Jumlah } from "./pesanan";

/** Holding minus this long removes the whole line. */
export const TAHAN_HAPUS_MS = 500;

/** The panel is as tall as the window minus this. */
const JARAK_ATAS_PX = 80;

export interface PropsPanel {
  baris: Accessor<BarisPesanan[]>;
  "atur-baris": (baris: BarisPesanan[]) => void;
  tersedia: Accessor<TabelTersedia>;
  form: FormPesanan;
  "atur-form": SetStoreFunction<FormPesanan>;
  jumlah: Accessor<Jumlah>;
  nomor: Accessor<HasilNomor | undefined>;
  "satuan-harga": Accessor<HasilSatuanHarga | undefined>;
  /** True while a sale is being sent: "Bayar" waits. */
  sibuk: Accessor<boolean>;
  bayar: () => void;
}

function BarisTampil(props: { baris: BarisPesanan; bisaTambah: boolean; kurangi: () => void; tambah: () => void; hapus: () => void }) {
  let tahan: ReturnType<typeof setTimeout> | undefined;
  // Set when a hold removed the line: the click that ends the hold arrives on this same button,
  // which by then shows the next line, and must not lower it.
  let ditahan = false;
  const batal = () => {
    clearTimeout(tahan);
    tahan = undefined;
  };
  onCleanup(batal);
  return (
    <li class="flex items-start gap-2 border-b border-slate-200 py-2 dark:border-slate-700" data-baris={props.baris.ni}>
      <div class="min-w-0 flex-1">
        <p class="truncate font-semibold">{props.baris.nama}</p>
        <Show when={props.baris.varian.length > 0}>
          <p class="truncate text-xs text-slate-500 dark:text-slate-400">{props.baris.varian.map((v) => v.nama).join(", ")}</p>
        </Show>
        <p class="text-sm">{formatRupiah(jumlahBaris(props.baris))}</p>
      </div>
      <div class="flex shrink-0 items-center gap-1.5">
        <Motion.button
          {...tombolIkon()}
          type="button"
          class="grid h-7 w-7 place-items-center rounded-full bg-red-500 text-white"
          aria-label="Kurangi"
          onClick={() => {
            if (ditahan) {
              ditahan = false;
              return;
            }
            props.kurangi();
          }}
          onPointerDown={() => {
            batal();
            ditahan = false;
            tahan = setTimeout(() => {
              tahan = undefined;
              ditahan = true;
              props.hapus();
            }, TAHAN_HAPUS_MS);
          }}
          // A key press clicks without a pointer: no hold is ending.
          onKeyDown={() => (ditahan = false)}
          onPointerUp={batal}
          onPointerLeave={batal}
        >
          <Minus size={14} />
        </Motion.button>
        <span class="min-w-6 text-center font-semibold" data-jumlah="">
          {props.baris.jumlah}
        </span>
        <Motion.button
          {...tombolIkon()}
          type="button"
          class="grid h-7 w-7 place-items-center rounded-full text-white"
          classList={{ "bg-terang-biru dark:bg-sky-700": props.bisaTambah, "cursor-not-allowed bg-slate-300 dark:bg-slate-700": !props.bisaTambah }}
          aria-label="Tambah"
          disabled={!props.bisaTambah}
          onClick={() => props.tambah()}
        >
          <Plus size={14} />
        </Motion.button>
      </div>
    </li>
  );
}

export default function PanelPesanan(props: PropsPanel) {
  const [tinggi, setTinggi] = createSignal(window.innerHeight - JARAK_ATAS_PX);
  onMount(() => {
    const ubah = () => setTinggi(window.innerHeight - JARAK_ATAS_PX);
    window.addEventListener("resize", ubah);
    onCleanup(() => window.removeEventListener("resize", ubah));
  });

  const nomor = () => {
    const r = props.nomor();
    return Array.isArray(r) && typeof r[0] === "number" ? teksNomorHarian(r[0]) : null;
  };
  const pilihanSatuan = () => {
    const r = props["satuan-harga"]();
    return Array.isArray(r) ? r.map((s) => ({ nilai: s, nama: s })) : [];
  };
  const baris = () => props.baris();
  let kolomDiskon: HTMLInputElement | HTMLTextAreaElement | undefined;
  const [cetakUlang, setCetakUlang] = createSignal(false);

  return (
    <>
      <form
        class="fixed bottom-0 right-0 flex w-80 flex-col rounded-tl-2xl border-l border-t border-slate-200 bg-white shadow-xl dark:border-slate-800 dark:bg-slate-900"
        style={{ height: `${Math.max(0, tinggi())}px` }}
        data-panel-pesanan=""
        onSubmit={(e) => {
          e.preventDefault();
          props.bayar();
        }}
      >
        <div class="flex items-center justify-between gap-2 px-4 pt-4">
          <h2 class="text-lg font-bold">Detail Pesanan</h2>
          <div class="flex items-center gap-2">
            <Show when={props.nomor() !== undefined} fallback={<div class="h-6 w-6"><Memuat M={() => ({ tipe: "lingkaran" })} /></div>}>
              <span class="font-mono text-sm text-slate-500 dark:text-slate-400" data-nomor="">
                {nomor()}
              </span>
            </Show>
            <Motion.button
              {...tombolIkon()}
              type="button"
              class="grid h-8 w-8 place-items-center rounded-full bg-slate-100 text-slate-700 focus:outline-none focus-visible:ring-2 focus-visible:ring-terang-biru dark:bg-slate-800 dark:text-slate-200 dark:focus-visible:ring-sky-400"
              aria-label="Cetak Ulang"
              title="Cetak Ulang"
              onClick={() => setCetakUlang(true)}
            >
              <Printer size={16} />
            </Motion.button>
          </div>
        </div>
        <div class="px-4 pt-3">
          <KolomIsian
            teks="Nama pemesan"
            nilai={props.form["nama-pemesan"]}
            atur-nilai={(v) => props["atur-form"]("nama-pemesan", v)}
            latar-belakang-label="bg-white dark:bg-slate-900"
          />
        </div>
        <div class="min-h-0 flex-1 overflow-y-auto px-4">
          <ul>
            {/* By position: a changed count updates its row in place instead of drawing it anew. */}
            <Index each={baris()}>
              {(b, i) => (
                <BarisTampil
                  baris={b()}
                  bisaTambah={masihAda(props.tersedia().get(b().ni))}
                  kurangi={() => props["atur-baris"](kurangiBaris(baris(), i))}
                  tambah={() => props["atur-baris"](aturJumlah(baris(), i, b().jumlah + 1))}
                  hapus={() => props["atur-baris"](aturJumlah(baris(), i, 0))}
                />
              )}
            </Index>
          </ul>
          <p class="py-2 text-center text-xs text-slate-400">Batas akhir</p>
        </div>
        <div class="flex flex-col gap-2 border-t border-slate-200 px-4 py-3 dark:border-slate-700">
          <ProsesRespon res={props["satuan-harga"]} memuat={<div class="h-24"><Memuat M={() => ({ tipe: "lingkaran" })} /></div>}>
            <KolomIsian
              teks="Diskon"
              mode="numeric"
              pola="[0-9]*"
              nilai={teksDiskon(props.form.diskon.harga)}
              atur-nilai={(v) => {
                const n = bacaDiskon(v);
                props["atur-form"]("diskon", "harga", n);
                // Digits only: whatever else was typed does not stay in the field.
                if (kolomDiskon && kolomDiskon.value !== teksDiskon(n)) kolomDiskon.value = teksDiskon(n);
              }}
              ref={(el) => (kolomDiskon = el)}
              pilihan={pilihanSatuan()}
              nilai-pilihan={props.form.diskon.satuan}
              atur-nilai-pilihan={(s) => props["atur-form"]("diskon", "satuan", s)}
              latar-belakang-label="bg-white dark:bg-slate-900"
            />
            <dl class="grid grid-cols-[1fr_auto] gap-x-2 gap-y-0.5 text-sm">
              <dt>Subtotal</dt>
              <dd class="text-right" data-subtotal="">
                {formatRupiah(props.jumlah().subtotal)}
              </dd>
              <Show when={props.form.diskon.harga > 0}>
                <dt>Diskon</dt>
                <dd class="text-right" data-diskon="">
                  {formatRupiah(props.jumlah().diskon)}
                </dd>
              </Show>
              <dt class="text-base font-bold">Total</dt>
              <dd class="text-right text-base font-bold" data-total="">
                {formatRupiah(props.jumlah().total)}
              </dd>
            </dl>
          </ProsesRespon>
          <Motion.button
            {...tombolUtama()}
            type="submit"
            class={`w-full ${bolehBayar(baris(), props.jumlah().total) && !props.sibuk() ? "tombol-terang-biru" : "tombol-nonaktif cursor-not-allowed opacity-60"}`}
            disabled={!bolehBayar(baris(), props.jumlah().total) || props.sibuk()}
          >
            Bayar
          </Motion.button>
        </div>
      </form>
      <LapisanJendela>
        <Show when={cetakUlang()}>
          <JendelaCetakUlang atur-ulang={() => setCetakUlang(false)} />
        </Show>
      </LapisanJendela>
    </>
  );
}
