// "Cetak Ulang": the receipts this till printed lately, newest first; choosing one prints it again.
import { Printer } from "lucide-solid";
import { createResource } from "solid-js";
import { formatRupiah } from "../../../dasar/format-rupiah";
import { teksWaktuStruk } from "../../../dasar/struk-escpos";
import DaftarDiJendela from "../../../komponen/DaftarDiJendela";
import JendelaDialog from "../../../komponen/JendelaDialog";
import { buatLayar } from "../../../komponen/layar";
import { cetakStruk } from "../../../layanan/mesin-cetak";
import { daftarStruk, type EntriStruk } from "../../../penyimpanan";
import { teksNomorHarian } from "./pesanan";

export const PESAN_DICETAK_ULANG = "Struk dicetak ulang";

/** "#00012" for a recorded sale, "offline" for one still waiting to be sent. */
export function teksNomorStruk(nomor: string | null): string {
  if (nomor === null) return "offline";
  return /^\d+$/.test(nomor) ? teksNomorHarian(Number(nomor)) : nomor;
}

export default function JendelaCetakUlang(props: { "atur-ulang": () => void }) {
  const layar = buatLayar();
  const [struk] = createResource(() =>
    daftarStruk().catch((e: unknown): EntriStruk[] => {
      console.error(e);
      return [];
    }),
  );
  let sedangMencetak = false;

  const cetak = async (e: EntriStruk) => {
    if (sedangMencetak) return;
    sedangMencetak = true;
    const c = await cetakStruk(e.data);
    sedangMencetak = false;
    if (c.status === "tercetak") layar.berhasil(PESAN_DICETAK_ULANG);
    else if (c.status === "gagal") layar.gagalBaru(`Struk gagal dicetak (${c.alamat})`);
    else layar.gagalBaru("Mesin cetak belum diatur");
  };

  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()}>
      <div class="flex flex-col gap-4" data-cetak-ulang="">
        <DaftarDiJendela judul="Cetak Ulang" subjudul="Pilih struk yang akan dicetak lagi" daftar={struk} kosong="Belum ada struk">
          {(e, i) => (
            <li>
              <button
                type="button"
                class="flex w-full items-center gap-3 rounded-xl bg-slate-100 p-3 text-left hover:bg-slate-200 focus:outline-none focus-visible:ring-2 focus-visible:ring-terang-biru dark:bg-slate-800 dark:hover:bg-slate-700 dark:focus-visible:ring-sky-400"
                data-struk={e.nama}
                ref={(el) => {
                  // The newest is chosen with Enter at once; Tab walks the rest.
                  if (i() === 0) queueMicrotask(() => el.focus());
                }}
                onClick={() => void cetak(e)}
              >
                <Printer size={18} class="shrink-0 text-slate-500 dark:text-slate-400" />
                <span class="w-20 shrink-0 font-mono font-semibold" classList={{ "text-amber-700 dark:text-amber-300": e.nomor === null }}>
                  {teksNomorStruk(e.nomor)}
                </span>
                <span class="min-w-0 flex-1 truncate text-sm text-slate-600 dark:text-slate-300">{teksWaktuStruk(e.waktu)}</span>
                <span class="shrink-0 font-semibold">{formatRupiah(e.total)}</span>
              </button>
            </li>
          )}
        </DaftarDiJendela>
        <button type="button" class="tombol-merah w-full" onClick={() => props["atur-ulang"]()}>
          Tutup
        </button>
      </div>
      <layar.Tampilan />
    </JendelaDialog>
  );
}
