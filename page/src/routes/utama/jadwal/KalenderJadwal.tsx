// The schedule calendar: a month of days with the schedules on each, and beside it the schedules
// of the selected day, from which the schedule window opens.
import { Minus, Plus } from "lucide-solid";
import { For, Show, createEffect, createMemo, createSignal, on, onCleanup, onMount } from "solid-js";
import { teksTanggalLokal } from "../../../dasar/jadwal";
import { LapisanJendela } from "../../../dasar/lapisan";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { ikutiUnduhan } from "../../../dasar/unduhan";
import JendelaEditJadwal from "./JendelaEditJadwal";
import { unduhDaftarJadwal } from "./jadwal.data";
import {
  NAMA_KOLOM,
  bulanBerikutnya,
  bulanDari,
  bulanSebelumnya,
  jadwalPadaHari,
  namaBulan,
  selBulan,
  tahunBerikutnya,
  tahunSebelumnya,
  teksBatasAkhir,
  teksJamShift,
  teksTanggal,
  type Bulan,
  type SelKalender,
} from "./kalender";

function TombolGeser(props: { label: string; maju: boolean; fungsi: () => void }) {
  return (
    <button type="button" aria-label={props.label} class="tombol-terang-biru flex size-12 shrink-0 items-center justify-center p-0" onClick={() => props.fungsi()}>
      <Show when={props.maju} fallback={<Minus size={18} />}>
        <Plus size={18} />
      </Show>
    </button>
  );
}

export default function KalenderJadwal(props: { "ni-tempat-usaha": string }) {
  const awal = new Date();
  const [hariIni, setHariIni] = createSignal(awal);
  // Today moves on past midnight while the calendar stays open; a minute's check also catches a
  // machine that slept through midnight or a clock that was set.
  const jam = setInterval(() => {
    const kini = new Date();
    if (teksTanggalLokal(kini) !== teksTanggalLokal(hariIni())) setHariIni(kini);
  }, 60_000);
  onCleanup(() => clearInterval(jam));
  const [tampil, setTampil] = createSignal<Bulan>(bulanDari(awal));
  const [terpilih, setTerpilih] = createSignal<SelKalender>({ ...bulanDari(awal), hari: awal.getDate(), "hari-ini": true });
  // The window slot: closed, or open on a schedule id ("" for a new schedule).
  const [jendela, setJendela] = createSignal<{ ni: string } | null>(null);
  const [putaran, setPutaran] = createSignal(0);
  // Downloaded when shown, for another location, and again after every save in the window.
  const jadwal = ikutiUnduhan(
    () => `${props["ni-tempat-usaha"]}#${putaran()}`,
    () => unduhDaftarJadwal(props["ni-tempat-usaha"]),
  );
  const daftar = () => {
    const r = jadwal();
    return Array.isArray(r) ? r : [];
  };

  const sel = createMemo(() => selBulan(tampil(), hariIni()));
  const dipilih = (s: SelKalender) => {
    const t = terpilih();
    return s.hari !== 0 && s.tahun === t.tahun && s.bulan === t.bulan && s.hari === t.hari;
  };

  // The details panel is never taller than the calendar column; its list scrolls instead.
  let kolomKalender!: HTMLDivElement;
  const [tinggiKalender, setTinggiKalender] = createSignal<number>();
  const ukur = () => setTinggiKalender(kolomKalender.offsetHeight || undefined);
  onMount(() => {
    if (typeof ResizeObserver === "undefined") return;
    const pengamat = new ResizeObserver(ukur);
    pengamat.observe(kolomKalender);
    onCleanup(() => pengamat.disconnect());
  });
  // Effects run after the cells have been redrawn, so this measures the new month.
  createEffect(on([jadwal, tampil], ukur));

  return (
    <div class="h-full overflow-y-auto">
      <div class="flex items-start gap-4 p-4">
        <div ref={kolomKalender} class="flex min-w-0 flex-1 flex-col gap-4" data-kolom-kalender="">
          <div class="flex items-center gap-16">
            <div class="flex w-[30%] items-center justify-between gap-2">
              <TombolGeser label="Tahun sebelumnya" maju={false} fungsi={() => setTampil((b) => tahunSebelumnya(b, hariIni()))} />
              <span class="text-[1.875rem] font-bold" data-tahun="">
                {tampil().tahun}
              </span>
              <TombolGeser label="Tahun berikutnya" maju fungsi={() => setTampil((b) => tahunBerikutnya(b, hariIni()))} />
            </div>
            <div class="flex flex-1 items-center justify-between gap-2">
              <TombolGeser label="Bulan sebelumnya" maju={false} fungsi={() => setTampil(bulanSebelumnya)} />
              <span class="text-[1.875rem] font-bold" data-bulan="">
                {namaBulan(tampil())}
              </span>
              <TombolGeser label="Bulan berikutnya" maju fungsi={() => setTampil(bulanBerikutnya)} />
            </div>
          </div>
          <div class="grid grid-cols-7 gap-px border border-slate-300 bg-slate-300" data-kalender="">
            <For each={NAMA_KOLOM}>{(n) => <div class="truncate bg-terang-biru px-1 py-2 text-center text-xs font-bold text-white lg:text-base">{n}</div>}</For>
            <For each={sel()}>
              {(s) => (
                <Show when={s.hari !== 0} fallback={<div class="aspect-square bg-white" data-kosong="" />}>
                  <button
                    type="button"
                    class="relative flex aspect-square flex-col gap-0.5 overflow-hidden p-1 pt-6 text-left text-slate-900"
                    classList={{ "bg-slate-300": dipilih(s), "bg-white": !dipilih(s) }}
                    data-hari={s.hari}
                    data-terpilih={dipilih(s) ? "" : undefined}
                    onClick={() => setTerpilih(s)}
                  >
                    <span
                      class="absolute right-0 top-0 rounded-bl-md px-1.5 text-sm font-bold"
                      classList={{ "bg-terang-biru text-white": s["hari-ini"], "bg-white": !s["hari-ini"] }}
                      data-hari-ini={s["hari-ini"] ? "" : undefined}
                    >
                      {s.hari}
                    </span>
                    {/* More shifts than the square holds scroll inside it; the details panel lists them all. */}
                    <div class="flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto">
                      <For each={jadwalPadaHari(daftar(), s)}>
                        {(j) => (
                          <div class="shrink-0 rounded bg-yellow-300 px-1 text-xs leading-tight" data-chip="">
                            <b class="block truncate">{j.nama}</b>
                            <span class="block truncate">{teksJamShift(j)}</span>
                          </div>
                        )}
                      </For>
                    </div>
                  </button>
                </Show>
              )}
            </For>
          </div>
        </div>
        <aside
          class="sticky top-16 flex w-80 shrink-0 flex-col gap-3"
          style={{ "max-height": tinggiKalender() === undefined ? undefined : `${tinggiKalender()}px` }}
          data-detail-jadwal=""
        >
          <h2 class="text-xl font-bold">Detail Jadwal</h2>
          <div class="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto">
            <ProsesRespon res={jadwal} memuat={<Memuat M={() => ({ tipe: "lingkaran" })} />} kosong={<></>}>
              <For each={jadwalPadaHari(daftar(), terpilih())}>
                {(j) => (
                  <button
                    type="button"
                    class="tombol-terang-biru grid w-full grid-cols-2 gap-x-2 text-left text-sm"
                    data-tombol-jadwal=""
                    onClick={() => setJendela({ ni: j.ni })}
                  >
                    <span class="truncate font-bold">{j.nama}</span>
                    <span class="text-right">{teksTanggal(j.mulai)}</span>
                    <span>{teksJamShift(j)}</span>
                    <span class="text-right">{teksBatasAkhir(j.kadaluwarsa)}</span>
                  </button>
                )}
              </For>
            </ProsesRespon>
          </div>
          <div>
            <p class="text-right text-xs text-slate-500 dark:text-slate-400">Batas akhir</p>
            <hr class="border-slate-300 dark:border-slate-600" />
          </div>
          <button type="button" aria-label="Tambah jadwal" class="tombol-terang-biru flex w-full justify-center" onClick={() => setJendela({ ni: "" })}>
            <Plus size={18} />
          </button>
        </aside>
      </div>
      <LapisanJendela>
        <Show when={jendela()} keyed>
          {(j) => (
            <JendelaEditJadwal
              ni={j.ni}
              ni-tempat-usaha={props["ni-tempat-usaha"]}
              unduh-ulang={() => setPutaran((n) => n + 1)}
              atur-ulang={() => setJendela(null)}
            />
          )}
        </Show>
      </LapisanJendela>
    </div>
  );
}
