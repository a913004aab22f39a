// The stock overview: suppliers, products and raw materials of the location as read-only cards,
// and the button that records a stock transaction.
import type { IkhtisarStok, KartuStok as RekamanKartuStok } from "@tendara/contract";
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { For, Match, Switch } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import Lottie from "../../../komponen/Lottie";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { EDITOR_TRANSAKSI_STOK, alamatEditor, bagianIkhtisar, type BagianIkhtisar } from "./daftar-manajemen";
import KartuStok, { KartuPenyedia } from "./KartuStok";
import { unduhIkhtisarStok } from "./manajemen.data";
import { ikutiUnduhan } from "../../../dasar/unduhan";

function Kosong() {
  return (
    <div class="relative flex h-full w-full flex-col items-center justify-start gap-3 p-6 text-center" data-ikhtisar-kosong="">
      <Lottie sumber="/panduan/Discover.lottie" class="h-[50vh] w-full" />
      <h2 class="text-2xl font-bold">Belum ada produk dan bahan baku yang tersedia</h2>
      <p class="max-w-xl">Gunakan fitur ini untuk menambah, mengurangi, atau menyesuaikan stok sesuai kondisi aktual.</p>
      <p class="absolute bottom-8 left-0 w-full text-sm text-slate-400">Kamu bisa buat produk atau bahan baku terlebih dahulu</p>
    </div>
  );
}

function Bagian(props: { bagian: BagianIkhtisar }) {
  return (
    <section class="flex flex-col gap-4" data-bagian={props.bagian.judul}>
      <h2 class="border-b border-slate-300 pb-2 text-xl font-bold dark:border-slate-700">{props.bagian.judul}</h2>
      {/* Five a row where there is room; fewer on a narrow window, where five would break every e-mail address. */}
      <div class="grid grid-cols-2 gap-4 sm:grid-cols-3 lg:grid-cols-5">
        <Switch>
          <Match when={props.bagian.judul === "Penyedia"}>
            <For each={props.bagian.isi as IkhtisarStok["penyedia"]}>{(p) => <KartuPenyedia item={p} />}</For>
          </Match>
          <Match when={props.bagian.judul !== "Penyedia"}>
            <For each={props.bagian.isi as RekamanKartuStok[]}>{(b) => <KartuStok item={b} />}</For>
          </Match>
        </Switch>
      </div>
    </section>
  );
}

export default function TampilanTransaksiStok(props: { "ni-tempat-usaha": string }) {
  const navigasi = useNavigate();
  const res = ikutiUnduhan(() => props["ni-tempat-usaha"], unduhIkhtisarStok);

  return (
    <ProsesRespon res={res} kosong={<Kosong />}>
      <div class="h-full w-full overflow-y-auto">
        {/* Room at the bottom so the fixed button never hides the last row. */}
        <div class="flex flex-col gap-8 p-6 pb-32">
          <For each={bagianIkhtisar(res())}>{(b) => <Bagian bagian={b} />}</For>
        </div>
      </div>
      <Motion.button
        {...tombolUtama()}
        type="button"
        class="tombol-terang-biru fixed bottom-16 right-16"
        onClick={() => navigasi(alamatEditor(EDITOR_TRANSAKSI_STOK))}
      >
        Tambah Transaksi Stok
      </Motion.button>
    </ProsesRespon>
  );
}
