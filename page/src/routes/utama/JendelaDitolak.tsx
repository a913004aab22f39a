// The sales the backend refused with a text: kept and shown here, never dropped unseen. One goes
// only after the cashier has read it and confirmed.
import { Trash2 } from "lucide-solid";
import { For, Show, createResource, createSignal } from "solid-js";
import { formatRupiah } from "../../dasar/format-rupiah";
import { LapisanJendela } from "../../dasar/lapisan";
import { teksWaktuStruk } from "../../dasar/struk-escpos";
import JendelaDialog from "../../komponen/JendelaDialog";
import { buatLayar } from "../../komponen/layar";
import Memuat from "../../komponen/Memuat";
import { daftarDitolak, hapusDitolak, type DitolakTersimpan } from "./kasir/antrean";

export const PESAN_DITOLAK_DIHAPUS = "Penjualan dihapus dari daftar";
export const PESAN_DITOLAK_GAGAL_DIHAPUS = "Penjualan gagal dihapus";

export default function JendelaDitolak(props: { "atur-ulang": () => void }) {
  const layar = buatLayar();
  // Newest first, as the receipts are.
  const [daftar, { refetch }] = createResource(() =>
    daftarDitolak()
      .then((d) => d.reverse())
      .catch((e: unknown): DitolakTersimpan[] => {
        console.error(e);
        return [];
      }),
  );
  const [akanDihapus, setAkanDihapus] = createSignal<DitolakTersimpan | null>(null);
  let tombolTutup: HTMLButtonElement | undefined;

  const batal = () => {
    setAkanDihapus(null);
    queueMicrotask(() => tombolTutup?.focus());
  };
  const hapus = async (e: DitolakTersimpan) => {
    setAkanDihapus(null);
    try {
      await hapusDitolak(e.nama);
      layar.berhasil(PESAN_DITOLAK_DIHAPUS);
    } catch (err) {
      console.error(err);
      layar.gagal(PESAN_DITOLAK_GAGAL_DIHAPUS);
    }
    await refetch();
    tombolTutup?.focus();
  };

  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()}>
      <div class="flex flex-col gap-4" data-daftar-ditolak="">
        <div>
          <h2 class="text-2xl font-bold">Penjualan Ditolak</h2>
          <p class="text-slate-600 dark:text-slate-300">Ditolak server dan tidak dikirim lagi</p>
        </div>
        <Show when={!daftar.loading} fallback={<Memuat M={() => ({ tipe: "lingkaran" })} />}>
          <Show
            when={(daftar() ?? []).length > 0}
            fallback={<p class="rounded-xl border-2 border-dashed border-slate-300 p-5 text-center text-slate-500 dark:border-slate-700 dark:text-slate-400">Tidak ada penjualan ditolak</p>}
          >
            <ul class="flex max-h-96 flex-col gap-2 overflow-auto">
              <For each={daftar()}>
                {(e) => (
                  <li class="flex items-start gap-3 rounded-xl bg-slate-100 p-3 dark:bg-slate-800" data-ditolak-nama={e.nama}>
                    <div class="min-w-0 flex-1">
                      <p class="flex gap-3">
                        <span class="flex-1 text-sm text-slate-600 dark:text-slate-300">{teksWaktuStruk(e.waktu)}</span>
                        <span class="shrink-0 font-semibold">{formatRupiah(e.total)}</span>
                      </p>
                      <p class="mt-1 break-words text-sm text-red-700 dark:text-red-300" data-alasan="">
                        {e.alasan}
                      </p>
                    </div>
                    <button
                      type="button"
                      class="grid h-9 w-9 shrink-0 place-items-center rounded-full text-slate-500 hover:bg-red-100 hover:text-red-700 focus:outline-none focus-visible:ring-2 focus-visible:ring-red-500 dark:text-slate-400 dark:hover:bg-red-950 dark:hover:text-red-300"
                      aria-label="Hapus penjualan"
                      title="Hapus penjualan"
                      onClick={() => setAkanDihapus(e)}
                    >
                      <Trash2 size={18} />
                    </button>
                  </li>
                )}
              </For>
            </ul>
          </Show>
        </Show>
        <button
          type="button"
          class="tombol-merah w-full"
          ref={(el) => {
            tombolTutup = el;
            queueMicrotask(() => el.focus());
          }}
          onClick={() => props["atur-ulang"]()}
        >
          Tutup
        </button>
      </div>
      <LapisanJendela>
        <Show when={akanDihapus()}>
          {(e) => (
            <JendelaDialog atur-ulang={batal}>
              <div class="flex flex-col gap-4" data-konfirmasi-hapus-ditolak="">
                <h2 class="text-xl font-bold">Hapus Penjualan?</h2>
                <p class="text-slate-600 dark:text-slate-300">
                  Penjualan {formatRupiah(e().total)} ({teksWaktuStruk(e().waktu)}) dihapus dari perangkat ini dan tidak dikirim lagi.
                </p>
                <button type="button" class="tombol-merah w-full" onClick={() => void hapus(e())}>
                  Hapus
                </button>
                {/* The safe choice has the focus: Enter keeps the sale. */}
                <button
                  type="button"
                  class="mx-auto px-4 py-1 text-slate-600 hover:underline dark:text-slate-300"
                  ref={(el) => queueMicrotask(() => el.focus())}
                  onClick={batal}
                >
                  Batal
                </button>
              </div>
            </JendelaDialog>
          )}
        </Show>
      </LapisanJendela>
      <layar.Tampilan />
    </JendelaDialog>
  );
}
