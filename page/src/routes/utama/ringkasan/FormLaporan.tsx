// The sales report for a date range, saved where the user chooses.
import { Download } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show, createSignal } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import SvgAnakPanah from "../../../komponen/SvgAnakPanah";
import type { Layar } from "../../../komponen/layar";
import { beriTahuDesktop, pilihJalurSimpan, tulisBerkas } from "../../../layanan/simpan-berkas";
import { batasSampai, batasiSampai, jepitSampai, namaBerkasLaporan } from "./ringkasan";
import { unduhLaporan } from "./ringkasan.data";

export const PESAN_GAGAL_SIMPAN = "Laporan gagal disimpan";

/** `atur` answers the value the field keeps, which may differ from what was picked. */
function KolomTanggal(props: { label: string; nilai: string; min?: string; max?: string; atur: (v: string) => string }) {
  return (
    <label class="flex min-w-0 flex-1 flex-col gap-1 text-sm font-medium">
      {props.label}
      <div class="relative">
        <input
          type="date"
          class="kolom-isian-aktif w-full pr-9"
          value={props.nilai}
          min={props.min}
          max={props.max}
          onInput={(e) => {
            const v = props.atur(e.currentTarget.value);
            // The signal may not change (the same limit again), so the field is set here.
            if (e.currentTarget.value !== v) e.currentTarget.value = v;
          }}
        />
        <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2 text-slate-500" />
      </div>
    </label>
  );
}

export default function FormLaporan(props: { "hari-ini": string; layar: Layar }) {
  const [dari, setDari] = createSignal(props["hari-ini"]);
  const [sampai, setSampai] = createSignal(props["hari-ini"]);

  const aturDari = (v: string) => {
    setDari(v);
    setSampai((s) => batasiSampai(v, s));
    return v;
  };
  const aturSampai = (v: string) => setSampai(jepitSampai(dari(), v));

  const kirim = props.layar.kirim(async () => {
    const h = await unduhLaporan(dari(), sampai());
    if ("pesan" in h) return h.pesan;
    props.layar.bebas();
    const nama = namaBerkasLaporan(props["hari-ini"]);
    let jalur: string | null;
    try {
      jalur = await pilihJalurSimpan(nama, [{ name: "Arsip", extensions: ["zip"] }]);
      // Cancelled: nothing to say.
      if (jalur === null) return;
      await tulisBerkas(jalur, h.bita);
    } catch (e) {
      console.error(e);
      return PESAN_GAGAL_SIMPAN;
    }
    await beriTahuDesktop(`Pengunduhan ${nama} berhasil`).catch((e: unknown) => console.error(e));
    props.layar.berhasil("Pengunduhan laporan berhasil");
  });

  return (
    <form class="flex flex-col gap-3 @2xl:flex-row @2xl:items-end" onSubmit={kirim}>
      <div class="flex min-w-0 flex-1 gap-3">
        <KolomTanggal label="Dari tanggal" nilai={dari()} atur={aturDari} />
        <KolomTanggal label="Sampai tanggal" nilai={sampai()} min={dari()} max={batasSampai(dari()) ?? undefined} atur={aturSampai} />
      </div>
      <Show
        when={props.layar.memuat()}
        fallback={
          <Motion.button {...tombolUtama()} type="submit" class="tombol-terang-biru flex w-full items-center justify-center gap-2 @2xl:w-48">
            <Download size={18} /> Unduh Laporan
          </Motion.button>
        }
      >
        <div class="tombol-memuat h-[2.75rem] w-full @2xl:w-48" aria-busy="true" />
      </Show>
    </form>
  );
}
