// The layout the product and stock choice windows share: a title, the chosen items on the left,
// the ones still on offer on the right, and "Lanjutkan" / "Kembali" at the bottom. The window owns
// no list: its caller keeps the working list and decides what the two buttons hand over.
import { Motion } from "solid-motionone";
import type { JSX } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import Jendela from "./Jendela";

export default function JendelaDuaKolom(props: {
  judul: string;
  /** What stands under "Dipilih". */
  dipilih: JSX.Element;
  /** What stands under "Pilihan". */
  pilihan: JSX.Element;
  lanjutkan: () => void;
  kembali: () => void;
  /** Tour marker of the window, when it has one. */
  tur?: string;
}) {
  return (
    <Jendela atur-ulang={() => props.kembali()} class="bg-white p-6 dark:bg-slate-900">
      <div class="flex h-full min-h-0 flex-col gap-4" data-tur={props.tur}>
        <h2 class="text-[2.25rem] font-bold leading-tight text-terang-biru dark:text-white">{props.judul}</h2>
        <div class="grid min-h-0 flex-1 grid-cols-2 gap-4">
          <section class="flex min-h-0 flex-col gap-2">
            <h3 class="font-semibold">Dipilih</h3>
            <div class="flex min-h-0 flex-1 flex-wrap content-start gap-2 overflow-auto rounded-xl bg-slate-100 p-3 dark:bg-slate-950" data-kolom="dipilih">
              {props.dipilih}
            </div>
          </section>
          <section class="flex min-h-0 flex-col gap-2">
            <h3 class="font-semibold">Pilihan</h3>
            <div class="flex min-h-0 flex-1 flex-wrap content-start gap-2 overflow-auto rounded-xl bg-slate-100 p-3 dark:bg-slate-950" data-kolom="pilihan">
              {props.pilihan}
            </div>
          </section>
        </div>
        <div class="flex flex-col items-center gap-2">
          <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru w-full" data-tur="tombol-lanjutkan" onClick={() => props.lanjutkan()}>
            Lanjutkan
          </Motion.button>
          <button type="button" class="px-4 py-2 text-slate-600 dark:text-slate-300" onClick={() => props.kembali()}>
            Kembali
          </button>
        </div>
      </div>
    </Jendela>
  );
}
