// After a sale: the change to hand back, and the receipt once more.
import { CircleCheck, Printer } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show } from "solid-js";
import { formatRupiahPendek } from "../../../dasar/format-rupiah";
import { tombolUtama } from "../../../dasar/gerak";
import JendelaDialog from "../../../komponen/JendelaDialog";

export default function JendelaBerhasil(props: { kembalian: number | undefined; cetak: () => void; "atur-ulang": () => void }) {
  const kembalian = () => props.kembalian ?? 0;
  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()} class="max-w-md">
      <div class="flex flex-col items-center gap-4 text-center">
        <div class="grid h-16 w-16 place-items-center rounded-full bg-green-100 text-green-600 dark:bg-green-900 dark:text-green-300">
          <CircleCheck size={36} />
        </div>
        <div>
          <h2 class="text-2xl font-bold">Transaksi Berhasil!</h2>
          <p class="text-slate-600 dark:text-slate-300">Pembayaran tunai telah diterima</p>
        </div>
        <div class="w-full rounded-xl bg-slate-100 p-4 dark:bg-slate-800">
          <p class="text-sm text-slate-500 dark:text-slate-400">{kembalian() === 0 ? "Status Kembalian" : "Uang Kembalian"}</p>
          <p class="text-3xl font-bold" data-kembalian-akhir="">
            {formatRupiahPendek(kembalian())}
          </p>
          <Show when={kembalian() === 0}>
            <p class="text-sm text-slate-500 dark:text-slate-400">Uang Pas (Tidak ada kembalian)</p>
          </Show>
        </div>
        <div class="grid w-full grid-cols-2 gap-2">
          <Motion.button {...tombolUtama()} type="button" class="tombol-nonaktif" onClick={() => props.cetak()}>
            <Printer size={18} /> Cetak Struk
          </Motion.button>
          <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={() => props["atur-ulang"]()}>
            Selesai
          </Motion.button>
        </div>
      </div>
    </JendelaDialog>
  );
}
