// The sales the backend refused with a text: kept and shown here, never dropped unseen. One goes
// only after the cashier has read it and confirmed.
import { Trash2 } from "lucide-solid";
import { Show, createResource, createSignal } from "solid-js";
import { formatRupiah } from "../../dasar/format-rupiah";
import { LapisanJendela } from "../../dasar/lapisan";
import { teksWaktuStruk } from "../../dasar/struk-escpos";
import DaftarDiJendela from "../../komponen/DaftarDiJendela";
import JendelaDialog from "../../komponen/JendelaDialog";
import { buatLayar } from "../../komponen/layar";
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
        <DaftarDiJendela judul="Penjualan Ditolak" subjudul="Ditolak server dan tidak dikirim lagi" daftar={daftar} kosong="Tidak ada penjualan ditolak">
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
        </DaftarDiJendela>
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
