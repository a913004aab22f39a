// Raw material editor: status, name and price, the unit it is counted in, stock figures, where it
// is kept, its suppliers and its codes.
import { useNavigate, useSearchParams } from "@solidjs/router";
import { Show, createSignal, onMount } from "solid-js";
import { createStore } from "solid-js/store";
import { LapisanJendela } from "../../../dasar/lapisan";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import JendelaPilihPilihan from "../../../komponen/JendelaPilihPilihan";
import KolomIsian from "../../../komponen/KolomIsian";
import KolomIsianAngka from "../../../komponen/KolomIsianAngka";
import IsianLokasiDanKode from "../../../komponen/IsianLokasiDanKode";
import IsianStok from "../../../komponen/IsianStok";
import Memuat from "../../../komponen/Memuat";
import MuatRekaman from "../../../komponen/MuatRekaman";
import PilihanSatuanKeBawah from "../../../komponen/PilihanSatuanKeBawah";
import PilihanStatus from "../../../komponen/PilihanStatus";
import TombolForm from "../../../komponen/TombolForm";
import type { CatatanPilihPilihan } from "../../../komponen/jenis";
import { buatLayar } from "../../../komponen/layar";
import { unduhPilihanSatuan, type PilihanSatuanTersedia } from "../../../komponen/unduh-satuan";
import { FORM_KOSONG, formDari, simpanBahanBaku, unduhBahanBaku, unduhDaftarPenyedia, type FormBahanBaku } from "./edit.data";

export default function EditBahanBaku() {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = typeof param.ni === "string" ? param.ni : "";
  const [form, setForm] = createStore<FormBahanBaku>({ ...FORM_KOSONG });
  const [satuan, setSatuan] = createSignal<PilihanSatuanTersedia>();
  const [jendela, setJendela] = createSignal<CatatanPilihPilihan | null>(null);
  // Started on entry; "Penyedia" waits for it.
  let penyedia: ReturnType<typeof unduhDaftarPenyedia> = Promise.resolve(undefined);

  onMount(() => {
    penyedia = unduhDaftarPenyedia().catch((e: unknown) => (console.error(e), "G" as const));
    void unduhPilihanSatuan().then(setSatuan, (e: unknown) => console.error(e));
  });

  const pilihPenyedia = async () => {
    const daftar = await penyedia;
    if (!Array.isArray(daftar)) return layar.gagal("Tidak ada penyedia yang tersedia");
    setJendela({
      judul: "Pilih Penyedia",
      pilihan: daftar.map((p) => ({ ni: p.ni, nama: p.nama })),
      dipilih: [...form["relasi-penyedia"]],
      "atur-form": (dipilih) => setForm("relasi-penyedia", dipilih),
      "atur-ulang": () => setJendela(null),
    });
  };

  // Left alone, the stock field saves the stock as it is then (sales go on while the editor is open).
  let stokDiubah = false;

  const simpan = layar.kirim(async () => {
    const pesan = await simpanBahanBaku(ni, form, stokDiubah);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi(-1);
  });

  return (
    <BingkaiManajemen judul={ni === "" ? "Tambah Bahan Baku" : "Edit Bahan Baku"}>
      <MuatRekaman ni={ni} unduh={unduhBahanBaku} isi={(b) => setForm(formDari(b))}>
        <form class="lebar-maks flex flex-col gap-8 p-6" onSubmit={simpan}>
          <PilihanStatus teks="Pilih status bahan baku *" nilai={form.tipe} atur-nilai={(v) => setForm("tipe", v)} />
          <div class="grid grid-cols-1 gap-4 md:grid-cols-2">
            <div class="flex flex-col gap-4">
              <KolomIsian teks="SKU" tipe="text" nilai={form.sku} atur-nilai={(v) => setForm("sku", v)} />
              <KolomIsian teks="Nama*" tipe="text" nilai={form.nama} atur-nilai={(v) => setForm("nama", v)} />
              <KolomIsian teks="Deskripsi" tipe="text" nilai={form.deskripsi} atur-nilai={(v) => setForm("deskripsi", v)} />
              <KolomIsianAngka teks="Harga*" nilai={form.harga} atur-nilai={(v) => setForm("harga", v)} />
            </div>
            <div class="flex flex-col gap-4">
              <Show
                when={satuan()}
                fallback={
                  <div class="flex h-13 items-center justify-center">
                    <Memuat M={() => ({ tipe: "lingkaran" })} />
                  </div>
                }
              >
                {(s) => <PilihanSatuanKeBawah {...s()} nilai={form.satuan} atur-nilai={(v) => setForm({ satuan: v })} />}
              </Show>
              <IsianStok nilai={form} atur-nilai={(k, v) => setForm(k, v)} stok-diubah={() => (stokDiubah = true)} />
              <button type="button" class="tombol-terang-biru flex items-center justify-between" onClick={() => void pilihPenyedia()}>
                <span>Penyedia</span>
                <span data-jumlah-penyedia="">{form["relasi-penyedia"].length}</span>
              </button>
            </div>
          </div>
          <IsianLokasiDanKode nilai={form} atur-nilai={(k, v) => setForm(k, v)} />
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      <LapisanJendela>
        <Show when={jendela()}>{(j) => <JendelaPilihPilihan jendela-pilih-pilihan={j} />}</Show>
      </LapisanJendela>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
