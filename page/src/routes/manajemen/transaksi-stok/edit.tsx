// Stock transaction editor: the kind of movement, an optional supplier, and the products and raw
// materials moved, each with its amount, unit and price. It always records a new transaction.
import { useNavigate } from "@solidjs/router";
import { For, Show, createSignal, onMount } from "solid-js";
import { createStore } from "solid-js/store";
import { LapisanJendela } from "../../../dasar/lapisan";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import Memuat from "../../../komponen/Memuat";
import PilihanKeBawah from "../../../komponen/PilihanKeBawah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import SvgAnakPanah from "../../../komponen/SvgAnakPanah";
import TombolForm from "../../../komponen/TombolForm";
import { buatLayar } from "../../../komponen/layar";
import { unduhPilihanSatuan, type PilihanSatuanTersedia } from "../../../komponen/unduh-satuan";
import { ikutiUnduhan } from "../../../dasar/unduhan";
import { unduhDaftarPenyedia, type HasilPenyedia } from "../bahan-baku/edit.data";
import {
  FORM_KOSONG,
  kelompokTipe,
  simpanTransaksiStok,
  tawaranDari,
  unduhBarangStok,
  unduhTipeTransaksi,
  type FormTransaksiStok,
  type HasilTipe,
} from "./edit.data";
import JendelaPilihBarangStok, { type CatatanPilihBarangStok } from "./JendelaPilihBarangStok";

const JENIS_BARANG = {
  produk: { tombol: "Produk", judul: "Pilih Produk", kosong: "Tidak ada produk yang tersedia" },
  "bahan-baku": { tombol: "Bahan baku", judul: "Pilih Bahan Baku", kosong: "Tidak ada bahan baku yang tersedia" },
} as const;
type JenisBarang = keyof typeof JENIS_BARANG;

function Lingkaran() {
  return (
    <div class="flex h-13 items-center justify-center">
      <Memuat M={() => ({ tipe: "lingkaran" })} />
    </div>
  );
}

export default function EditTransaksiStok() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [form, setForm] = createStore<FormTransaksiStok>({ ...FORM_KOSONG, produk: [], "bahan-baku": [] });
  const [tipe, setTipe] = createSignal<HasilTipe>();
  const [penyedia, setPenyedia] = createSignal<HasilPenyedia>();
  const [satuan, setSatuan] = createSignal<PilihanSatuanTersedia>();
  const [jendela, setJendela] = createSignal<CatatanPilihBarangStok | null>(null);
  // Follows the supplier: a reply for a supplier since replaced is dropped, never shown.
  const tawaran = ikutiUnduhan(() => form["ni-penyedia"], unduhBarangStok);

  onMount(() => {
    void unduhTipeTransaksi().then((r) => setTipe(() => r));
    void unduhDaftarPenyedia().then(
      (r) => setPenyedia(() => r),
      (e: unknown) => (console.error(e), setPenyedia("G")),
    );
    void unduhPilihanSatuan().then(setSatuan, (e: unknown) => console.error(e));
  });

  // Items chosen for one supplier never carry over to another.
  const gantiPenyedia = (ni: string) => setForm({ "ni-penyedia": ni, produk: [], "bahan-baku": [] });

  const bukaJendela = (jenis: JenisBarang) => {
    const teks = JENIS_BARANG[jenis];
    const daftar = tawaranDari(tawaran(), jenis);
    if (daftar === null) return layar.gagal(teks.kosong);
    setJendela({
      judul: teks.judul,
      tawaran: daftar,
      entri: form[jenis].map((e) => ({ ...e })),
      "atur-form": (entri) => setForm(jenis, entri),
      "atur-ulang": () => setJendela(null),
    });
  };

  const simpan = layar.kirim(async () => {
    const pesan = await simpanTransaksiStok(form);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi(-1);
  });

  return (
    <BingkaiManajemen judul="Tambah Stok">
      <form class="lebar-maks flex flex-col gap-8 p-6" onSubmit={simpan}>
        <ProsesRespon res={tipe} memuat={<Lingkaran />}>
          {(() => {
            const grup = () => kelompokTipe(Array.isArray(tipe()) ? (tipe() as string[]) : []);
            return (
              <div class="relative w-full">
                <select
                  aria-label="Tipe transaksi"
                  class="tombol-terang-biru w-full appearance-none pr-9"
                  value={form["tipe-transaksi"]}
                  onChange={(e) => setForm("tipe-transaksi", e.currentTarget.value)}
                >
                  <option value="">Pilih tipe transaksi *</option>
                  <optgroup label="(+)">
                    <For each={grup().tambah}>{(t) => <option value={t} selected={t === form["tipe-transaksi"]}>{t}</option>}</For>
                  </optgroup>
                  <optgroup label="(-)">
                    <For each={grup().kurang}>{(t) => <option value={t} selected={t === form["tipe-transaksi"]}>{t}</option>}</For>
                  </optgroup>
                </select>
                <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2 text-white" />
              </div>
            );
          })()}
        </ProsesRespon>
        <ProsesRespon res={penyedia} memuat={<Lingkaran />} kosong={<></>}>
          <PilihanKeBawah
            teks="Pilih penyedia"
            pilihan={Array.isArray(penyedia()) ? (penyedia() as { ni: string; nama: string }[]).map((p) => ({ nilai: p.ni, nama: p.nama })) : []}
            nilai={form["ni-penyedia"]}
            atur-nilai={gantiPenyedia}
          />
        </ProsesRespon>
        <Show when={tawaran() !== undefined} fallback={<Lingkaran />}>
          <div class="grid grid-cols-2 gap-4">
            <For each={Object.keys(JENIS_BARANG) as JenisBarang[]}>
              {(jenis) => (
                <button type="button" class="tombol-terang-biru flex items-center justify-between" onClick={() => bukaJendela(jenis)}>
                  <span>{JENIS_BARANG[jenis].tombol}</span>
                  <span data-jumlah={jenis}>{form[jenis].length}</span>
                </button>
              )}
            </For>
          </div>
        </Show>
        <TombolForm M={layar.memuat} />
      </form>
      <LapisanJendela>
        <Show when={jendela()}>{(j) => <JendelaPilihBarangStok {...j()} daftar-satuan={satuan} />}</Show>
      </LapisanJendela>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
