// Product editor: image, status, prices, the unit of sale, stock figures, the five relations
// (categories, variants with extra prices, suppliers, raw materials, raw materials per option),
// where it is kept and its codes.
import type { GrupSubManajemen } from "@tendara/contract";
import { useNavigate, useSearchParams } from "@solidjs/router";
import { For, Show, createSignal, onMount } from "solid-js";
import { createStore } from "solid-js/store";
import { LapisanJendela } from "../../../dasar/lapisan";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import KolomIsian from "../../../komponen/KolomIsian";
import KolomIsianAngka from "../../../komponen/KolomIsianAngka";
import KolomIsianGambar from "../../../komponen/KolomIsianGambar";
import IsianLokasiDanKode from "../../../komponen/IsianLokasiDanKode";
import IsianStok from "../../../komponen/IsianStok";
import Memuat from "../../../komponen/Memuat";
import MuatRekaman from "../../../komponen/MuatRekaman";
import PilihanSatuanKeBawah from "../../../komponen/PilihanSatuanKeBawah";
import PilihanStatus from "../../../komponen/PilihanStatus";
import TombolForm from "../../../komponen/TombolForm";
import { buatLayar } from "../../../komponen/layar";
import { unduhPilihanSatuan, type PilihanSatuanTersedia } from "../../../komponen/unduh-satuan";
import { produkDisimpan } from "../../../layanan/tur";
import { FORM_KOSONG, formDari, salinan, simpanProduk, unduhDaftarRelasi, unduhProduk, type FormProduk, type UnduhanRelasi } from "./edit.data";
import { isiDaftar } from "./relasi";
import { TABEL_RELASI, type JendelaSiap, type KonteksRelasi } from "./relasi-tabel";
import { ikutiSubLangkahTur } from "./sub-langkah-tur";

/** Unit lists that could not be read offer nothing. */
const TANPA_SATUAN: PilihanSatuanTersedia = {
  jenis: [],
  "daftar-satuan-jumlah": [],
  "daftar-satuan-berat": [],
  "daftar-satuan-volume": [],
  "daftar-satuan-panjang": [],
};

function Memutar() {
  return (
    <div class="flex h-13 items-center justify-center">
      <Memuat M={() => ({ tipe: "lingkaran" })} />
    </div>
  );
}

function TombolRelasi(props: { teks: string; jumlah: number; kunci: string; tur?: string; "saat-klik": () => void }) {
  return (
    <button type="button" class="tombol-terang-biru flex items-center justify-between" data-tur={props.tur} onClick={() => props["saat-klik"]()}>
      <span>{props.teks}</span>
      <span data-jumlah={props.kunci}>{props.jumlah}</span>
    </button>
  );
}

export default function EditProduk() {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = typeof param.ni === "string" ? param.ni : "";
  const [form, setForm] = createStore<FormProduk>(salinan(FORM_KOSONG));
  const [satuan, setSatuan] = createSignal<PilihanSatuanTersedia>();
  // The downloaded variants for the "Varian" count: undefined while downloading.
  const [varian, setVarian] = createSignal<readonly GrupSubManajemen[] | null>();
  const tandaiTur = ikutiSubLangkahTur(form);

  // Objects (the unit, the image) are set from the top: a store merges an object set at its own
  // path into the old one, so the placeholder's {} would leave the old unit in place.

  // Started on entry; each button waits for what it needs.
  let unduhan!: UnduhanRelasi;
  let satuanSiap: Promise<PilihanSatuanTersedia> = Promise.resolve(TANPA_SATUAN);

  onMount(() => {
    unduhan = unduhDaftarRelasi();
    satuanSiap = unduhPilihanSatuan().catch((e: unknown) => (console.error(e), TANPA_SATUAN));
    void satuanSiap.then(setSatuan);
    void unduhan.varian.then((r) => setVarian(isiDaftar(r)));
  });

  // The downloads start on mount, so the rows read them when a button is pressed.
  const konteks: KonteksRelasi = {
    form,
    get unduhan() {
      return unduhan;
    },
    get satuan() {
      return satuanSiap;
    },
    varian,
  };
  // One slot per choice window, each null while closed.
  const jendela = TABEL_RELASI.map(() => createSignal<JendelaSiap | null>(null));
  const buka = async (i: number) => {
    const siap = await TABEL_RELASI[i]!.buka(konteks);
    if (typeof siap === "string") return layar.gagal(siap);
    jendela[i]![1](() => siap);
  };

  // Left alone, the stock field saves the stock as it is then (sales go on while the editor is open).
  let stokDiubah = false;

  const simpan = layar.kirim(async () => {
    const punya = { punyaKategori: form["relasi-kategori-produk"].length > 0, punyaVarian: form["relasi-varian"].length > 0 };
    const pesan = await simpanProduk(ni, form, stokDiubah);
    if (pesan !== null) return pesan;
    layar.bebas();
    await produkDisimpan(punya);
    navigasi(-1);
  });

  return (
    <BingkaiManajemen judul={ni === "" ? "Tambah Produk" : "Edit Produk"}>
      <MuatRekaman ni={ni} unduh={unduhProduk} isi={(p) => setForm(formDari(p))}>
        <form class="lebar-maks flex flex-col gap-8 p-6" data-tur="form-edit-produk" onSubmit={simpan}>
          <KolomIsianGambar nilai={form.gambar} atur-nilai={(v) => setForm({ gambar: v })} />
          <PilihanStatus teks="Pilih status produk *" nilai={form.tipe} atur-nilai={(v) => setForm("tipe", v)} />
          <div class="grid grid-cols-1 gap-4 md:grid-cols-2">
            <div class="flex flex-col gap-4">
              <KolomIsian teks="SKU" tipe="text" nilai={form.sku} atur-nilai={(v) => setForm("sku", v)} />
              <KolomIsian teks="Nama*" tipe="text" nilai={form.nama} atur-nilai={(v) => setForm("nama", v)} />
              <KolomIsian teks="Deskripsi" tipe="text" nilai={form.deskripsi} atur-nilai={(v) => setForm("deskripsi", v)} />
              <KolomIsianAngka teks="Harga modal*" nilai={form["harga-modal"]} atur-nilai={(v) => setForm("harga-modal", v)} />
              <KolomIsianAngka teks="Harga jual*" nilai={form["harga-jual"]} atur-nilai={(v) => setForm("harga-jual", v)} />
            </div>
            <div class="flex flex-col gap-4">
              <Show when={satuan()} fallback={<Memutar />}>
                {(s) => <PilihanSatuanKeBawah {...s()} nilai={form.satuan} atur-nilai={(v) => setForm({ satuan: v })} />}
              </Show>
              <KolomIsianAngka teks="Pembelian minimum*" nilai={form["pembelian-minimum"]} atur-nilai={(v) => setForm("pembelian-minimum", v)} />
              <IsianStok nilai={form} atur-nilai={(k, v) => setForm(k, v)} stok-diubah={() => (stokDiubah = true)} />
              <KolomIsianAngka
                teks="Target penjualan harian"
                nilai={form["target-penjualan-harian"]}
                atur-nilai={(v) => setForm("target-penjualan-harian", v)}
              />
            </div>
          </div>
          <div class="grid grid-cols-1 gap-4 md:grid-cols-3">
            <For each={TABEL_RELASI}>
              {(r, i) => (
                <TombolRelasi teks={r.teks} kunci={r.kunci} tur={r.tur ?? undefined} jumlah={r.jumlah(konteks)} saat-klik={() => void buka(i())} />
              )}
            </For>
          </div>
          <IsianLokasiDanKode nilai={form} atur-nilai={(k, v) => setForm(k, v)} />
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      {/* One layer mount per window: each plays its own exit. */}
      <For each={TABEL_RELASI}>
        {(r, i) => (
          <LapisanJendela>
            <Show when={jendela[i()]![0]()}>
              {(gambar) =>
                gambar()({
                  "atur-form": (ubah) => {
                    setForm(ubah);
                    if (r.tandaTur !== null) tandaiTur(r.tandaTur);
                  },
                  "atur-ulang": () => jendela[i()]![1](null),
                })
              }
            </Show>
          </LapisanJendela>
        )}
      </For>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
