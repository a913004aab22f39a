// The summary view: a greeting, the report download, today's figures against yesterday's, and the
// latest sales in a side column.
import { Receipt } from "lucide-solid";
import { For, Show, createEffect, createSignal, on, onCleanup, onMount } from "solid-js";
import { teksTanggalLokal } from "../../../dasar/jadwal";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { buatLayar } from "../../../komponen/layar";
import FormLaporan from "./FormLaporan";
import KartuPenjualan, { BingkaiKartu } from "./KartuPenjualan";
import KartuRiwayat from "./KartuRiwayat";
import { rupiahSen, teksTerjual } from "./ringkasan";
import { unduhRingkasan, unduhRiwayat, type HasilRingkasan, type HasilRiwayat } from "./ringkasan.data";

const KARTU_PENJUALAN = [
  { judul: "Penjualan Kotor", subjudul: "Sebelum potongan harga", kunci: "penjualan-kotor" },
  { judul: "Penjualan Bersih", subjudul: "Setelah potongan harga", kunci: "penjualan-bersih" },
  { judul: "Laba Kotor", subjudul: "Penjualan dikurangi modal", kunci: "laba-kotor" },
  { judul: "Laba Bersih", subjudul: "Total keuntungan bersih", kunci: "laba-bersih" },
] as const;

const SEL_TERJUAL = [
  { label: "Unit", kunci: "jumlah" },
  { label: "Berat", kunci: "berat" },
  { label: "Volume", kunci: "volume" },
  { label: "Panjang", kunci: "panjang" },
] as const;

const lingkaran = (kelas: string) => (
  <div class={kelas}>
    <Memuat M={() => ({ tipe: "lingkaran" })} />
  </div>
);

export default function TampilanRingkasan(props: { "ni-tempat-usaha": string; "nama-pengguna": string }) {
  const layar = buatLayar();
  // The view's own today, the shop's local date as the backend's day is: the report's dates and the
  // file name keep it while the view is open.
  const hariIni = teksTanggalLokal(new Date());
  const [ringkasan, setRingkasan] = createSignal<HasilRingkasan>();
  const [riwayat, setRiwayat] = createSignal<HasilRiwayat>();
  let utama!: HTMLDivElement;
  let samping!: HTMLDivElement;

  const keAtas = () => {
    utama.scrollTop = 0;
    samping.scrollTop = 0;
  };

  onMount(() => {
    void unduhRingkasan(props["ni-tempat-usaha"]).then((r) => setRingkasan(() => r));
    void unduhRiwayat(props["ni-tempat-usaha"]).then((r) => setRiwayat(() => r));
    keAtas();
    // Again once the first layout has settled.
    const t = setTimeout(keAtas, 50);
    onCleanup(() => clearTimeout(t));
    // The side column scrolls by itself; nothing inside it moves the page behind.
    const tahan = (e: Event) => e.stopPropagation();
    samping.addEventListener("wheel", tahan, { passive: true });
    samping.addEventListener("touchmove", tahan, { passive: true });
  });

  createEffect(on(riwayat, (r) => r !== undefined && (samping.scrollTop = 0), { defer: true }));

  const data = () => {
    const r = ringkasan();
    return Array.isArray(r) ? r[0] : undefined;
  };
  const entri = () => {
    const r = riwayat();
    return Array.isArray(r) ? r : [];
  };

  return (
    <div class="flex h-full flex-col overflow-y-auto md:flex-row md:overflow-hidden" data-tampilan="ringkasan">
      <div ref={utama} class="flex min-w-0 flex-1 flex-col gap-4 p-4 @container md:overflow-y-auto" data-kolom="utama">
        <section class="kartu-aktif flex flex-col gap-4 rounded-2xl p-5 @container">
          <div class="flex items-start justify-between gap-3">
            <div>
              <h2 class="text-2xl font-bold">Halo, {props["nama-pengguna"]}!</h2>
              <p class="text-slate-600 dark:text-slate-300">Ikhtisar performa penjualan hari ini & unduh laporan.</p>
            </div>
            <span class="shrink-0 rounded-full bg-amber-400 px-3 py-1 text-sm font-semibold text-slate-900">Hari Ini</span>
          </div>
          <FormLaporan hari-ini={hariIni} layar={layar} />
        </section>

        <ProsesRespon res={ringkasan} memuat={lingkaran("h-40")}>
          <Show when={data()} fallback={<p class="p-6 text-center">Tidak ada data</p>}>
            {(d) => (
              <div class="grid grid-cols-1 gap-4 @sm:grid-cols-2" data-kartu-ringkasan="">
                <For each={KARTU_PENJUALAN}>{(k) => <KartuPenjualan judul={k.judul} subjudul={k.subjudul} nilai={d()[k.kunci]} />}</For>
                <BingkaiKartu judul="Diskon" subjudul="Total potongan harga">
                  <p class="text-xl font-bold">{rupiahSen(d().diskon)}</p>
                </BingkaiKartu>
                <BingkaiKartu judul="Jumlah Transaksi" subjudul="Transaksi selesai">
                  <p class="text-xl font-bold">{d()["jumlah-transaksi"]}</p>
                </BingkaiKartu>
                <BingkaiKartu judul="Jumlah Produk Terjual" subjudul="Total produk terjual" class="@container @sm:col-span-2">
                  <div class="grid grid-cols-2 gap-2 @md:grid-cols-4">
                    <For each={SEL_TERJUAL}>
                      {(s) => (
                        <div class="rounded-xl bg-slate-100 p-3 dark:bg-slate-800">
                          <p class="text-xs text-slate-500 dark:text-slate-400">{s.label}</p>
                          <p class="text-lg font-bold" data-terjual={s.kunci}>
                            {teksTerjual(d()["jumlah-produk-terjual"][s.kunci])}
                          </p>
                        </div>
                      )}
                    </For>
                  </div>
                </BingkaiKartu>
              </div>
            )}
          </Show>
        </ProsesRespon>
      </div>

      <aside
        ref={samping}
        class="flex shrink-0 flex-col gap-3 border-slate-200 p-4 dark:border-slate-800 md:w-80 md:overflow-y-auto md:border-l"
        data-kolom="samping"
      >
        <div class="flex items-center justify-between">
          <h2 class="text-lg font-bold">Riwayat Transaksi</h2>
          <span class="rounded-full bg-slate-200 px-2 py-0.5 text-xs font-semibold dark:bg-slate-700">Terbaru</span>
        </div>
        <ProsesRespon res={riwayat} memuat={lingkaran("h-24")}>
          <Show
            when={entri().length > 0}
            fallback={
              <div class="flex flex-col items-center gap-2 rounded-2xl border border-dashed border-slate-300 p-6 text-center dark:border-slate-600">
                <Receipt size={36} class="text-slate-400" />
                <p class="font-semibold">Belum Ada Transaksi</p>
                <p class="text-sm text-slate-500 dark:text-slate-400">Transaksi penjualan hari ini akan ditampilkan di sini.</p>
              </div>
            }
          >
            <For each={entri()}>{(e) => <KartuRiwayat entri={e} />}</For>
          </Show>
        </ProsesRespon>
      </aside>
      <layar.Tampilan memuat-di-lapisan />
    </div>
  );
}
