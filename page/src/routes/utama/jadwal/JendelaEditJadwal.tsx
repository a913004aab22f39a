// The schedule window: name, shift times, the pattern, the dates, the employees and a summary.
import { HARI } from "@tendara/contract";
import { For, Show, createSignal, onMount } from "solid-js";
import { createStore } from "solid-js/store";
import { LapisanJendela } from "../../../dasar/lapisan";
import Jendela from "../../../komponen/Jendela";
import JendelaPilihPilihan from "../../../komponen/JendelaPilihPilihan";
import KolomIsian from "../../../komponen/KolomIsian";
import KolomIsianAngka from "../../../komponen/KolomIsianAngka";
import Memuat from "../../../komponen/Memuat";
import { keadaanDari, type KeadaanRekaman } from "../../../komponen/MuatRekaman";
import PilihanKeBawah from "../../../komponen/PilihanKeBawah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import SvgAnakPanah from "../../../komponen/SvgAnakPanah";
import TombolForm from "../../../komponen/TombolForm";
import type { CatatanPilihPilihan } from "../../../komponen/jenis";
import { buatLayar, pesanGagal } from "../../../komponen/layar";
import { simpanJadwal, unduhDaftarPegawai, unduhSatuJadwal, type HasilDaftarPegawai } from "./jadwal.data";
import {
  FORM_JADWAL_KOSONG,
  NAMA_HARI,
  TIPE_JADWAL,
  barisRingkasan,
  denganTanggalMulai,
  formDariJadwal,
  type FormJadwal,
  type TipeJadwal,
} from "./jendela-jadwal";

const LABEL = "bg-white dark:bg-slate-900";
const OPSI_TIPE = TIPE_JADWAL.map((t) => ({ nilai: t, nama: t }));

export interface PropsJendelaEditJadwal {
  /** Empty for a new schedule. */
  ni: string;
  "ni-tempat-usaha": string;
  /** Makes the calendar download its schedules again. */
  "unduh-ulang": () => void;
  "atur-ulang": () => void;
}

function KolomJam(props: { teks: string; nilai: string; "atur-nilai": (v: string) => void }) {
  return (
    <div class="relative w-full">
      <KolomIsian teks={props.teks} tipe="time" nilai={props.nilai} atur-nilai={props["atur-nilai"]} latar-belakang-label={LABEL} />
      <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2" />
    </div>
  );
}

export default function JendelaEditJadwal(props: PropsJendelaEditJadwal) {
  const layar = buatLayar();
  const [form, setForm] = createStore<FormJadwal>(structuredClone(FORM_JADWAL_KOSONG));
  // Like the editors: a schedule that could not be read shows the failure instead of a form whose
  // "Simpan" would write the defaults over it; only "not there" opens the empty form.
  const [keadaan, setKeadaan] = createSignal<KeadaanRekaman>(props.ni === "" ? true : undefined);
  const [pilihPegawai, setPilihPegawai] = createSignal<CatatanPilihPilihan | null>(null);
  // Started when the window opens; "Pegawai" waits for it.
  let pegawai: Promise<HasilDaftarPegawai> = Promise.resolve(null);

  onMount(() => {
    pegawai = unduhDaftarPegawai(props["ni-tempat-usaha"]).catch((e: unknown) => (console.error(e), "G" as const));
    if (props.ni === "") return;
    unduhSatuJadwal(props.ni, props["ni-tempat-usaha"]).then(
      (b) => setKeadaan(keadaanDari(b, (j) => setForm(formDariJadwal(j)))),
      (e: unknown) => {
        console.error(e);
        setKeadaan("G");
      },
    );
  });

  const bukaPegawai = async () => {
    const daftar = await pegawai;
    if (!Array.isArray(daftar)) return layar.gagal("Tidak ada pegawai yang tersedia");
    setPilihPegawai({
      judul: "Pilih Pegawai",
      pilihan: daftar.map((p) => ({ ni: p.ni, nama: p["nama-pengguna"] })),
      dipilih: [...form["relasi-pegawai"]],
      "atur-form": (dipilih) => setForm("relasi-pegawai", dipilih),
      "atur-ulang": () => setPilihPegawai(null),
    });
  };

  const simpan = layar.kirim(async () => {
    const pesan = await simpanJadwal(props.ni, props["ni-tempat-usaha"], form);
    if (pesan !== null) return pesan;
    layar.bebas();
    props["unduh-ulang"]();
    props["atur-ulang"]();
  });

  const galat = () => (
    <div class="flex flex-col items-center gap-4 p-6 text-center">
      <p>{pesanGagal(keadaan())}</p>
      <button type="button" class="tombol-merah" onClick={() => props["atur-ulang"]()}>
        Kembali
      </button>
    </div>
  );

  return (
    <Jendela atur-ulang={() => props["atur-ulang"]()} class="place-items-center overflow-auto bg-black/70 p-4">
      <div class="kartu-nonaktif flex w-full max-w-3xl min-w-[37.5rem] flex-col gap-4 p-4 text-slate-900 dark:text-slate-100">
        <ProsesRespon res={keadaan} memuat={<Memuat M={() => ({ tipe: "lingkaran" })} />} galat={galat()}>
          <form class="flex flex-col gap-4" onSubmit={simpan}>
            <h2 class="text-2xl font-bold">Edit Jadwal</h2>
            <KolomIsian teks="Nama*" tipe="text" nilai={form.nama} atur-nilai={(v) => setForm("nama", v)} latar-belakang-label={LABEL} />
            <div class="flex gap-4">
              <KolomJam teks="Jam mulai*" nilai={form["jam-mulai"]} atur-nilai={(v) => setForm("jam-mulai", v)} />
              <KolomJam teks="Jam selesai*" nilai={form["jam-selesai"]} atur-nilai={(v) => setForm("jam-selesai", v)} />
            </div>
            <PilihanKeBawah teks="Pilih tipe jadwal *" pilihan={OPSI_TIPE} nilai={form.tipe} atur-nilai={(v) => setForm("tipe", v as TipeJadwal | "")} />
            <Show when={form.tipe === "Mingguan"}>
              <div class="flex flex-wrap gap-x-4 gap-y-2" data-hari-kerja="">
                <For each={HARI}>
                  {(h) => (
                    <label class="flex items-center gap-1">
                      <input type="checkbox" checked={form.mingguan[h]} onChange={(e) => setForm("mingguan", h, e.currentTarget.checked)} />
                      {NAMA_HARI[h]}
                    </label>
                  )}
                </For>
              </div>
            </Show>
            <Show when={form.tipe === "Pola"}>
              <div class="flex gap-4">
                <KolomIsianAngka teks="Jumlah hari kerja*" nilai={form.pola.kerja} atur-nilai={(v) => setForm("pola", "kerja", v)} />
                <KolomIsianAngka teks="Jumlah hari libur*" nilai={form.pola.libur} atur-nilai={(v) => setForm("pola", "libur", v)} />
              </div>
            </Show>
            <div class="flex items-center gap-4">
              <KolomIsian teks="Tanggal mulai*" tipe="date" nilai={form["tanggal-mulai"]} atur-nilai={(v) => setForm((f) => denganTanggalMulai(f, v))} latar-belakang-label={LABEL} />
              <KolomIsian
                teks="Tanggal selesai"
                tipe="date"
                min={form["tanggal-mulai"]}
                nilai={form["tanggal-selesai"]}
                atur-nilai={(v) => setForm("tanggal-selesai", v)}
                latar-belakang-label={LABEL}
              />
              <button type="button" class="tombol-terang-biru shrink-0" onClick={() => setForm({ "tanggal-mulai": "", "tanggal-selesai": "" })}>
                Reset
              </button>
            </div>
            <div class="flex items-center justify-between gap-4">
              <button type="button" class="tombol-terang-biru flex items-center gap-3" onClick={() => void bukaPegawai()}>
                <span>Pegawai</span>
                <span data-jumlah-pegawai="">{form["relasi-pegawai"].length}</span>
              </button>
              <div>
                <TombolForm M={layar.memuat} fungsi-kembali={() => props["atur-ulang"]()} />
              </div>
            </div>
            <section>
              <h3 class="font-bold">Ringkasan</h3>
              <ul class="text-sm" data-ringkasan="">
                <For each={barisRingkasan(form)}>
                  {(baris) => (
                    <li>
                      <For each={baris}>{(b, i) => <>{i() > 0 ? " " : ""}{b.tebal ? <b>{b.teks}</b> : b.teks}</>}</For>
                    </li>
                  )}
                </For>
              </ul>
            </section>
          </form>
        </ProsesRespon>
      </div>
      <LapisanJendela>
        <Show when={pilihPegawai()}>{(j) => <JendelaPilihPilihan jendela-pilih-pilihan={j} />}</Show>
      </LapisanJendela>
      <layar.Tampilan />
    </Jendela>
  );
}
