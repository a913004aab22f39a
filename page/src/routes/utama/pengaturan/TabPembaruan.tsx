// The update tab: the running version, and one panel per phase of checking, downloading and
// installing. Its state starts over each time the tab is shown.
import { Check, CircleCheck, CloudDownload, Download, LoaderCircle, RefreshCw, X } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Match, Show, Switch, createResource, type JSX } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import { mulaiUlangAplikasi } from "../../../layanan/proses";
import { versiAplikasi } from "../../../penyimpanan";
import { GALAT_KOSONG, buatMesinPembaruan, lebarBatang, persenKemajuan, teksUkuran } from "./fase-pembaruan";

function Tombol(props: { class: string; onClick: () => void; children: JSX.Element }) {
  return (
    <Motion.button {...tombolUtama()} type="button" class={props.class} onClick={() => props.onClick()}>
      {props.children}
    </Motion.button>
  );
}

export default function TabPembaruan() {
  const mesin = buatMesinPembaruan();
  const [versi] = createResource(() =>
    versiAplikasi().catch((e: unknown) => {
      console.error(e);
      return undefined;
    }),
  );
  const teksVersi = () => versi() ?? "...";
  const persen = () => persenKemajuan(mesin.terunduh(), mesin.total());
  const periksa = () => void mesin.periksa();

  return (
    <section class="flex flex-col gap-5 rounded-2xl bg-white p-5 shadow-sm dark:bg-slate-900" data-bagian="pembaruan">
      <div class="flex items-center gap-3">
        <div class="grid h-11 w-11 shrink-0 place-items-center rounded-xl bg-terang-biru text-white dark:bg-sky-800">
          <CloudDownload size={22} />
        </div>
        <div class="min-w-0 flex-1">
          <h2 class="text-lg font-bold">Pembaruan Aplikasi</h2>
          <p class="text-sm text-slate-500 dark:text-slate-400">Periksa dan pasang versi terbaru Tendara untuk memastikan keandalan dan fitur optimal</p>
        </div>
      </div>

      <div class="flex items-center justify-between gap-3 rounded-xl bg-slate-100 p-4 dark:bg-slate-800">
        <div>
          <p class="text-xs font-semibold uppercase tracking-wide text-slate-500 dark:text-slate-400">Versi Saat Ini</p>
          <p class="text-lg font-bold" data-versi="">
            Tendara v{teksVersi()}
          </p>
        </div>
        <span class="flex items-center gap-1.5 rounded-full bg-green-100 px-3 py-1 text-xs font-semibold text-green-700 dark:bg-green-950 dark:text-green-300">
          <CircleCheck size={14} />
          Terpasang
        </span>
      </div>

      <div data-fase={mesin.fase()}>
        <Switch>
          <Match when={mesin.fase() === "siap"}>
            <div class="flex flex-col items-center gap-4 rounded-xl border-2 border-dashed border-slate-300 p-6 text-center dark:border-slate-700">
              <p class="text-slate-600 dark:text-slate-300">Klik tombol di bawah untuk memeriksa ketersediaan pembaruan dari server VORMEL.</p>
              <Tombol class="tombol-terang-biru" onClick={periksa}>
                <RefreshCw size={18} />
                Periksa Pembaruan Sekarang
              </Tombol>
            </div>
          </Match>
          <Match when={mesin.fase() === "memeriksa"}>
            <div class="flex flex-col items-center gap-3 p-6 text-center" role="status">
              <LoaderCircle size={32} class="putar-langkah text-terang-biru dark:text-sky-400" />
              <p class="text-slate-600 dark:text-slate-300">Menghubungi server pembaruan...</p>
            </div>
          </Match>
          <Match when={mesin.fase() === "terbaru"}>
            <div class="flex flex-col items-center gap-2 rounded-xl bg-green-50 p-6 text-center text-green-800 dark:bg-green-950 dark:text-green-200">
              <Check size={32} />
              <p class="font-bold">Aplikasi Sudah Versi Terbaru</p>
              <p class="text-sm">Tendara v{teksVersi()} adalah versi paling mutakhir. Tidak ada pembaruan baru yang diperlukan.</p>
              <button type="button" class="text-sm font-semibold underline underline-offset-2" onClick={periksa}>
                Periksa Kembali
              </button>
            </div>
          </Match>
          <Match when={mesin.fase() === "tersedia" && mesin.pembaruan()}>
            {(p) => (
              <div class="flex flex-col gap-4 rounded-xl border border-terang-biru/30 bg-sky-50 p-5 dark:border-sky-800 dark:bg-sky-950">
                <div class="flex items-start justify-between gap-3">
                  <div>
                    <p class="text-lg font-bold">Versi Baru v{p().version} Tersedia!</p>
                    <Show when={p()["tidak-dapat-dipasang"] === undefined}>
                      <p class="text-sm text-slate-600 dark:text-slate-300">Pembaruan siap diunduh dan dipasang ke perangkat Anda.</p>
                    </Show>
                  </div>
                  <span class="shrink-0 rounded-full bg-amber-400 px-3 py-1 text-xs font-semibold text-slate-900">Update Baru</span>
                </div>
                <Show when={p().body !== ""}>
                  <div class="rounded-lg bg-white p-3 dark:bg-slate-900" data-catatan-rilis="">
                    <p class="mb-1 text-sm font-semibold">Catatan Rilis:</p>
                    <p class="max-h-40 overflow-y-auto whitespace-pre-line text-sm text-slate-600 dark:text-slate-300">{p().body}</p>
                  </div>
                </Show>
                <Show
                  when={p()["tidak-dapat-dipasang"]}
                  fallback={
                    <Tombol class="tombol-terang-biru" onClick={() => void mesin.unduhDanPasang()}>
                      <Download size={18} />
                      Unduh & Pasang Pembaruan Sekarang
                    </Tombol>
                  }
                >
                  {(alasan) => (
                    <p class="rounded-lg bg-white p-3 text-sm font-semibold dark:bg-slate-900" data-tidak-dapat-dipasang="">
                      {alasan()}
                    </p>
                  )}
                </Show>
              </div>
            )}
          </Match>
          <Match when={mesin.fase() === "mengunduh"}>
            <div class="flex flex-col gap-3 rounded-xl bg-slate-100 p-5 dark:bg-slate-800">
              <div class="flex items-center justify-between gap-3">
                <p class="flex items-center gap-2 font-semibold">
                  <LoaderCircle size={16} class="putar-langkah" />
                  Mengunduh dan Memasang Pembaruan...
                </p>
                <span class="font-bold" data-persen="">
                  {persen()}%
                </span>
              </div>
              <div class="h-3 w-full overflow-hidden rounded-full bg-slate-200 dark:bg-slate-700">
                <div
                  class="h-full rounded-full bg-terang-biru dark:bg-sky-500"
                  style={{ width: `${lebarBatang(persen())}%`, transition: "width 150ms linear" }}
                  data-batang=""
                />
              </div>
              <p class="flex justify-between gap-3 text-sm text-slate-600 dark:text-slate-300">
                <span data-terunduh="">{teksUkuran(mesin.terunduh())} terunduh</span>
                <Show when={mesin.total() > 0}>
                  <span data-total="">Total: {teksUkuran(mesin.total())}</span>
                </Show>
              </p>
            </div>
          </Match>
          <Match when={mesin.fase() === "terpasang"}>
            <div class="flex flex-col items-center gap-3 rounded-xl bg-green-50 p-6 text-center text-green-800 dark:bg-green-950 dark:text-green-200">
              <CircleCheck size={32} />
              <p class="font-bold">Pembaruan Berhasil Dipasang!</p>
              <p class="text-sm">Silakan mulai ulang aplikasi Tendara untuk langsung menikmati versi terbaru.</p>
              <Tombol class="tombol-dasar bg-green-600 text-white hover:bg-green-700" onClick={() => void mulaiUlangAplikasi().catch((e: unknown) => console.error(e))}>
                <RefreshCw size={18} />
                Mulai Ulang Aplikasi Sekarang
              </Tombol>
            </div>
          </Match>
          <Match when={mesin.fase() === "galat"}>
            <div class="flex flex-col items-center gap-3 rounded-xl bg-red-50 p-6 text-center text-red-800 dark:bg-red-950 dark:text-red-200">
              <X size={32} />
              <p class="font-bold">Gagal Memproses Pembaruan</p>
              <p class="text-sm" data-galat="">
                {mesin.galat() === "" ? GALAT_KOSONG : mesin.galat()}
              </p>
              <Tombol class="tombol-merah" onClick={periksa}>
                Coba Lagi
              </Tombol>
            </div>
          </Match>
        </Switch>
      </div>
    </section>
  );
}
