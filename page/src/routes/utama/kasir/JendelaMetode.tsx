// The payment method window: cash, and three methods that are coming.
import { Banknote, CreditCard, Landmark, QrCode } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, onMount } from "solid-js";
import { formatRupiahPendek } from "../../../dasar/format-rupiah";
import { kartu } from "../../../dasar/gerak";
import JendelaDialog from "../../../komponen/JendelaDialog";

const LAIN = [
  { nama: "QRIS", keterangan: "GoPay, OVO, Dana", Ikon: QrCode },
  { nama: "Kartu (EDC)", keterangan: "Debit & Kredit", Ikon: CreditCard },
  { nama: "Transfer", keterangan: "BCA, Mandiri, dll", Ikon: Landmark },
] as const;

export default function JendelaMetode(props: { total: number; tunai: () => void; "atur-ulang": () => void }) {
  // Cash is the one method: from the keyboard, Enter takes it.
  let tunai: HTMLButtonElement | undefined;
  onMount(() => tunai?.focus({ preventScroll: true }));
  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()}>
      <div class="flex flex-col gap-4">
        <div>
          <h2 class="text-2xl font-bold">Pilih Metode Pembayaran</h2>
          <p class="text-slate-600 dark:text-slate-300">Tentukan cara pembayaran pelanggan</p>
        </div>
        <div class="rounded-xl bg-slate-100 p-4 dark:bg-slate-800">
          <p class="text-sm text-slate-500 dark:text-slate-400">Total Tagihan</p>
          <p class="text-2xl font-bold" data-total-tagihan="">
            {formatRupiahPendek(props.total)}
          </p>
        </div>
        <Motion.button ref={tunai} {...kartu()} type="button" class="kartu-aktif flex items-center gap-4 text-left" onClick={() => props.tunai()}>
          <div class="grid h-12 w-12 shrink-0 place-items-center rounded-xl bg-green-100 text-green-700 dark:bg-green-900 dark:text-green-300">
            <Banknote size={24} />
          </div>
          <div class="min-w-0 flex-1">
            <p class="flex items-center gap-2 font-bold">
              Tunai <span class="rounded-full bg-green-100 px-2 py-0.5 text-xs font-semibold text-green-700 dark:bg-green-900 dark:text-green-300">Tersedia</span>
            </p>
            <p class="text-sm text-slate-500 dark:text-slate-400">Uang pas, pecahan & kalkulator kembalian</p>
          </div>
        </Motion.button>
        <div>
          <p class="mb-2 flex items-center gap-2 font-semibold">
            Metode Lain <span class="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800 dark:bg-amber-900 dark:text-amber-200">Segera Hadir</span>
          </p>
          <div class="grid grid-cols-3 gap-2">
            <For each={LAIN}>
              {(m) => (
                <div class="kartu-nonaktif flex cursor-not-allowed flex-col items-center gap-1 p-3 text-center opacity-50" aria-disabled="true">
                  <m.Ikon size={20} />
                  <span class="text-sm font-semibold">{m.nama}</span>
                  <span class="text-xs text-slate-500 dark:text-slate-400">{m.keterangan}</span>
                </div>
              )}
            </For>
          </div>
        </div>
        <button type="button" class="tombol-merah w-full" onClick={() => props["atur-ulang"]()}>
          Batal
        </button>
      </div>
    </JendelaDialog>
  );
}
