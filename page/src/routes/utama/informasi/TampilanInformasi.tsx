// The information view: which product and version runs, the maker's links and support contact,
// and for administrators the start of the cashier feature tour.
import { ArrowRight, CircleCheck, Globe, Headset, Mail, Sparkles, Store } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, createResource, type JSX } from "solid-js";
import { kartu } from "../../../dasar/gerak";
import { konfigurasiAplikasi } from "../../../layanan/konfigurasi";
import { bukaAlamat } from "../../../layanan/pembuka";
import { mulaiTur } from "../../../layanan/tur";
import { bacaPenyimpanan, versiAplikasi } from "../../../penyimpanan";
import { barisInformasi, teksKaki, type BarisInformasi, type IdBaris } from "./informasi";

const IKON: Record<IdBaris, () => JSX.Element> = {
  situs: () => <Globe size={20} />,
  produk: () => <Store size={20} />,
  layanan: () => <Mail size={20} />,
  tur: () => <Sparkles size={20} />,
};

/** A failed ask leaves its part empty instead of stopping the view. */
function atauKosong<T>(p: Promise<T>): Promise<T | null> {
  return p.catch((e: unknown) => {
    console.error(e);
    return null;
  });
}

function jalankan(aksi: BarisInformasi["aksi"]): void {
  if (aksi.jenis === "buka") void bukaAlamat(aksi.alamat);
  else void mulaiTur().catch((e: unknown) => console.error(e));
}

export default function TampilanInformasi() {
  const [versi] = createResource(() => atauKosong(versiAplikasi()));
  const [konfigurasi] = createResource(() => atauKosong(konfigurasiAplikasi()));
  const [tipe] = createResource(() => atauKosong(bacaPenyimpanan({ kunci: "TipePengguna" })));
  const baris = () => (konfigurasi.loading || tipe.loading ? [] : barisInformasi(konfigurasi() ?? null, tipe() === "Admin"));

  return (
    <div class="h-full overflow-y-auto p-4 md:p-6" data-tampilan="informasi">
      <div class="mx-auto flex w-full max-w-2xl flex-col gap-5">
        <section class="flex flex-col items-center gap-3 rounded-2xl bg-white p-6 text-center shadow-sm dark:bg-slate-900">
          <div class="rounded-2xl bg-terang-biru px-6 py-4 dark:bg-sky-900">
            <img src="/teks-logo-tendara.png" alt="Tendara Logo" class="h-10 w-auto" />
          </div>
          <h2 class="text-2xl font-extrabold">Tendara</h2>
          <span class="flex items-center gap-1.5 rounded-full bg-green-100 px-3 py-1 text-xs font-semibold text-green-700 dark:bg-green-950 dark:text-green-300" data-versi="">
            <CircleCheck size={14} />v{versi() ?? "..."}
          </span>
          <p class="text-slate-600 dark:text-slate-300">
            Aplikasi sistem <em>Point of Sales</em> untuk mempermudah proses transaksi penjualan dan manajemen stok toko.
          </p>
        </section>

        <section class="flex flex-col gap-4 rounded-2xl bg-white p-5 shadow-sm dark:bg-slate-900">
          <div class="flex items-center gap-3">
            <div class="grid h-11 w-11 shrink-0 place-items-center rounded-xl bg-terang-biru text-white dark:bg-sky-800">
              <Headset size={22} />
            </div>
            <div class="min-w-0">
              <h2 class="text-lg font-bold">Pusat Bantuan & Layanan</h2>
              <p class="text-sm text-slate-500 dark:text-slate-400">Tautan resmi dan kontak bantuan operasional VORMEL</p>
            </div>
          </div>
          <div class="flex flex-col gap-2">
            <For each={baris()}>
              {(b) => (
                <Motion.button
                  {...kartu()}
                  type="button"
                  class="group flex items-center gap-3 rounded-xl border border-slate-200 p-3 text-left transition-colors hover:bg-sky-50 dark:border-slate-800 dark:hover:bg-slate-800"
                  data-baris={b.id}
                  onClick={() => jalankan(b.aksi)}
                >
                  <span class="grid h-10 w-10 shrink-0 place-items-center rounded-lg bg-slate-100 text-terang-biru dark:bg-slate-800 dark:text-sky-400">{IKON[b.id]()}</span>
                  <span class="flex min-w-0 flex-1 flex-col">
                    <span class="font-bold" data-judul-baris="">{b.judul}</span>
                    <span class="text-xs text-slate-500 dark:text-slate-400">{b.subjudul}</span>
                  </span>
                  <span
                    class="flex max-w-[45%] shrink-0 items-center gap-1 rounded-full bg-slate-100 px-3 py-1 text-xs font-semibold text-slate-600 transition-colors group-hover:bg-terang-biru group-hover:text-white dark:bg-slate-800 dark:text-slate-300"
                    data-chip=""
                  >
                    <span class="truncate">{b.chip}</span>
                    <ArrowRight size={14} class="shrink-0" />
                  </span>
                </Motion.button>
              )}
            </For>
          </div>
        </section>

        <p class="text-center text-xs text-slate-500 dark:text-slate-400" data-kaki="">
          {teksKaki(new Date())}
        </p>
      </div>
    </div>
  );
}
