// Supplier editor: status, name and contact data.
import { useNavigate, useSearchParams } from "@solidjs/router";
import { createStore } from "solid-js/store";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import KolomIsian from "../../../komponen/KolomIsian";
import MuatRekaman from "../../../komponen/MuatRekaman";
import PilihanStatus from "../../../komponen/PilihanStatus";
import TombolForm from "../../../komponen/TombolForm";
import { buatLayar } from "../../../komponen/layar";
import { FORM_KOSONG, formDari, simpanPenyedia, unduhPenyedia, type FormPenyedia } from "./edit.data";

export default function EditPenyedia() {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = typeof param.ni === "string" ? param.ni : "";
  const [form, setForm] = createStore<FormPenyedia>({ ...FORM_KOSONG });

  const simpan = layar.kirim(async () => {
    const pesan = await simpanPenyedia(ni, form);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi(-1);
  });

  // The title reads "Tambah" for an existing supplier too.
  return (
    <BingkaiManajemen judul="Tambah Penyedia">
      <MuatRekaman ni={ni} unduh={unduhPenyedia} isi={(p) => setForm(formDari(p))}>
        <form class="lebar-maks flex flex-col gap-8 p-6" onSubmit={simpan}>
          <PilihanStatus teks="Pilih status penyedia *" nilai={form.tipe} atur-nilai={(v) => setForm("tipe", v)} />
          <div class="flex flex-col gap-4">
            <KolomIsian teks="Nama*" tipe="text" nilai={form.nama} atur-nilai={(v) => setForm("nama", v)} />
            <KolomIsian teks="Deskripsi" tipe="text" nilai={form.deskripsi} atur-nilai={(v) => setForm("deskripsi", v)} />
            <KolomIsian teks="Alamat surel" tipe="text" mode="email" nilai={form["alamat-surel"]} atur-nilai={(v) => setForm("alamat-surel", v)} />
            <KolomIsian teks="Nomor telepon" tipe="text" nilai={form["nomor-telepon"]} atur-nilai={(v) => setForm("nomor-telepon", v)} />
            <KolomIsian teks="Detail alamat" textarea class="kolom-isian-aktif h-32 resize-none" nilai={form["detail-alamat"]} atur-nilai={(v) => setForm("detail-alamat", v)} />
          </div>
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
