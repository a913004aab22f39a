// The location tab: the bound location as a card, its editor, and leaving it.
import type { TempatUsaha } from "@tendara/contract";
import { ArrowRightLeft, Mail, MapPin, Pencil, Phone, Store } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show, type Accessor, type JSX } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import GambarMedia from "../../../komponen/GambarMedia";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { isiKartuTempatUsaha } from "./pengaturan";
import type { HasilTempatUsaha } from "./pengaturan.data";

function Ubin(props: { ikon: JSX.Element; judul: string; class?: string; children: JSX.Element }) {
  return (
    <div class={`flex gap-3 rounded-xl bg-slate-100 p-4 dark:bg-slate-800 ${props.class ?? ""}`}>
      <div class="grid h-9 w-9 shrink-0 place-items-center rounded-lg bg-white text-terang-biru dark:bg-slate-900 dark:text-sky-400">{props.ikon}</div>
      <div class="min-w-0">
        <p class="text-xs font-semibold uppercase tracking-wide text-slate-500 dark:text-slate-400">{props.judul}</p>
        <div class="break-words font-medium">{props.children}</div>
      </div>
    </div>
  );
}

function KartuTempatUsaha(props: { data: TempatUsaha; ubah: () => void; ganti: () => void }) {
  const isi = () => isiKartuTempatUsaha(props.data);
  const punyaGambar = () => (props.data.gambar?.sumber ?? "") !== "";
  return (
    <section class="flex flex-col gap-5 rounded-2xl bg-white p-5 shadow-sm dark:bg-slate-900" data-kartu-tempat-usaha="">
      <div class="flex flex-col gap-4 sm:flex-row sm:items-center">
        <div class="grid h-24 w-24 shrink-0 place-items-center overflow-hidden rounded-2xl bg-slate-100 text-terang-biru dark:bg-slate-800 dark:text-sky-400">
          <Show when={punyaGambar()} fallback={
              <span data-ikon-toko="">
                <Store size={48} />
              </span>
            }>
            <GambarMedia ni={props.data.ni} media={props.data.gambar} class="h-full w-full" />
          </Show>
        </div>
        <div class="min-w-0 flex-1">
          <h2 class="break-words text-2xl font-extrabold">{isi().nama}</h2>
          <span class="mt-1 inline-flex items-center gap-2 rounded-full bg-green-100 px-3 py-1 text-xs font-semibold text-green-700 dark:bg-green-950 dark:text-green-300">
            <span class="h-2 w-2 rounded-full bg-green-500" />
            <span data-status="">{isi().status}</span>
          </span>
          <p class="mt-2 text-slate-600 dark:text-slate-300" data-deskripsi="">
            {isi().deskripsi}
          </p>
        </div>
      </div>
      <div class="grid grid-cols-1 gap-3 sm:grid-cols-2">
        <Ubin ikon={<MapPin size={18} />} judul="Alamat Usaha" class="sm:col-span-2">
          <p data-alamat="">{isi().alamat}</p>
          <Show when={isi().kodePos}>{(k) => <p data-kode-pos="">{k()}</p>}</Show>
        </Ubin>
        <Ubin ikon={<Phone size={18} />} judul="Nomor Telepon">
          <p data-telepon="">{isi().telepon}</p>
        </Ubin>
        <Ubin ikon={<Mail size={18} />} judul="Alamat Surel (Email)">
          <p data-surel="">{isi().surel}</p>
        </Ubin>
      </div>
      <div class="flex flex-col gap-3 sm:flex-row sm:justify-end">
        <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={() => props.ubah()}>
          <Pencil size={18} />
          Ubah Informasi Tempat Usaha
        </Motion.button>
        <Motion.button {...tombolUtama()} type="button" class="tombol-merah" onClick={() => props.ganti()}>
          <ArrowRightLeft size={18} />
          Ganti Tempat Usaha
        </Motion.button>
      </div>
    </section>
  );
}

export default function TabTempatUsaha(props: { res: Accessor<HasilTempatUsaha | undefined>; ubah: () => void; ganti: () => void }) {
  const data = () => {
    const r = props.res();
    return Array.isArray(r) ? r[0] : undefined;
  };
  return (
    <ProsesRespon
      res={props.res}
      memuat={
        <div class="h-40">
          <Memuat M={() => ({ tipe: "lingkaran" })} />
        </div>
      }
    >
      {/* An empty list shows nothing. */}
      <Show when={data()}>{(t) => <KartuTempatUsaha data={t()} ubah={props.ubah} ganti={props.ganti} />}</Show>
    </ProsesRespon>
  );
}
