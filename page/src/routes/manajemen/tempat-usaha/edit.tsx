// Business location editor: image, status, name, description, e-mail and the region chain
// (province → regency or city → district → village), walked one level at a time.
import { useNavigate, useSearchParams } from "@solidjs/router";
import type { TempatUsaha } from "@tendara/contract";
import { Show, createEffect, createSignal, on, onMount, type JSX } from "solid-js";
import { createStore } from "solid-js/store";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import KolomIsian from "../../../komponen/KolomIsian";
import KolomIsianGambar from "../../../komponen/KolomIsianGambar";
import Memuat from "../../../komponen/Memuat";
import MuatRekaman from "../../../komponen/MuatRekaman";
import PilihanKeBawah from "../../../komponen/PilihanKeBawah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import TombolForm from "../../../komponen/TombolForm";
import type { Pilihan } from "../../../komponen/jenis";
import { buatLayar } from "../../../komponen/layar";
import { FORM_KOSONG, formDari, simpanTempatUsaha, unduhStatus, unduhTempatUsaha, unduhWilayah, type FormTempatUsaha, type HasilWilayah } from "./edit.data";

const keOpsi = (daftar: HasilWilayah | undefined): Pilihan[] => (Array.isArray(daftar) ? daftar.map((w) => ({ nilai: w.ni, nama: w.nama })) : []);

/** Downloads the children of a region whenever the parent changes; a late reply of an old parent is dropped. */
function anakWilayah(induk: () => string) {
  const [res, setRes] = createSignal<HasilWilayah>();
  createEffect(
    on(induk, (ni) => {
      setRes(undefined);
      if (ni === "") return;
      void unduhWilayah(ni).then((r) => {
        if (induk() === ni) setRes(() => r);
      });
    }),
  );
  return res;
}

function Spinner() {
  return (
    <div class="flex h-13 items-center justify-center">
      <Memuat M={() => ({ tipe: "lingkaran" })} />
    </div>
  );
}

/** One level of the region chain: its drop-down while the level above has a value, a greyed box otherwise. */
function TingkatWilayah(props: { induk: string; res: () => HasilWilayah | undefined; teks: string; teksNonaktif: string; nilai: string; atur: (v: string) => void }): JSX.Element {
  const dropdown = () => <PilihanKeBawah teks={props.teks} pilihan={keOpsi(props.res())} nilai={props.nilai} atur-nilai={props.atur} />;
  return (
    <Show when={props.induk !== ""} fallback={<div class="kolom-isian-nonaktif flex items-center">{props.teksNonaktif}</div>}>
      <ProsesRespon res={props.res} on={props.induk} memuat={<Spinner />} kosong={dropdown()}>
        {dropdown()}
      </ProsesRespon>
    </Show>
  );
}

export default function EditTempatUsaha() {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = () => (typeof param.ni === "string" ? param.ni : "");
  const [form, setForm] = createStore<FormTempatUsaha>({ ...FORM_KOSONG });
  const [provinsi, setProvinsi] = createSignal("");
  const [kabupaten, setKabupaten] = createSignal("");
  const [kecamatan, setKecamatan] = createSignal("");
  const [resStatus, setResStatus] = createSignal<Awaited<ReturnType<typeof unduhStatus>>>();
  const [resProvinsi, setResProvinsi] = createSignal<HasilWilayah>();
  const resKabupaten = anakWilayah(provinsi);
  const resKecamatan = anakWilayah(kabupaten);
  const resDesa = anakWilayah(kecamatan);
  const daftarStatus = () => {
    const r = resStatus();
    return Array.isArray(r) ? r.map((s) => ({ nilai: s, nama: s })) : [];
  };

  onMount(() => {
    void unduhStatus().then((r) => setResStatus(() => r));
    void unduhWilayah().then((r) => setResProvinsi(() => r));
  });

  const isi = (t: TempatUsaha) => {
    setForm(formDari(t));
    setProvinsi(t["ni-provinsi"] ?? "");
    setKabupaten(t["ni-kabupaten-atau-kota"] ?? "");
    setKecamatan(t["ni-kecamatan"] ?? "");
  };

  const pilihProvinsi = (v: string) => {
    setProvinsi(v);
    setKabupaten("");
    setKecamatan("");
    setForm("ni-wilayah", "");
  };
  const pilihKabupaten = (v: string) => {
    setKabupaten(v);
    setKecamatan("");
    setForm("ni-wilayah", "");
  };
  const pilihKecamatan = (v: string) => {
    setKecamatan(v);
    setForm("ni-wilayah", "");
  };

  const simpan = layar.kirim(async () => {
    const pesan = await simpanTempatUsaha(ni(), form);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi(-1);
  });

  return (
    <BingkaiManajemen judul="Tambah Tempat Usaha">
      <MuatRekaman ni={ni()} unduh={unduhTempatUsaha} isi={isi}>
        <form class="lebar-maks flex flex-col gap-4 p-6" onSubmit={simpan}>
          <KolomIsianGambar nilai={form.gambar} atur-nilai={(g) => setForm({ gambar: g })} />
          <ProsesRespon res={resStatus} memuat={<Spinner />}>
            <PilihanKeBawah teks="Pilih status tempat usaha *" pilihan={daftarStatus()} nilai={form.tipe} atur-nilai={(v) => setForm("tipe", v)} />
          </ProsesRespon>
          <div class="grid grid-cols-1 gap-4 md:grid-cols-2">
            <div class="flex flex-col gap-4">
              <KolomIsian teks="Nama*" tipe="text" nilai={form.nama} atur-nilai={(v) => setForm("nama", v)} />
              <KolomIsian teks="Deskripsi" textarea class="kolom-isian-aktif h-28 resize-none" nilai={form.deskripsi} atur-nilai={(v) => setForm("deskripsi", v)} />
              <KolomIsian teks="Alamat surel*" mode="email" nilai={form["alamat-surel"]} atur-nilai={(v) => setForm("alamat-surel", v)} />
            </div>
            <div class="flex flex-col gap-4">
              <ProsesRespon res={resProvinsi} memuat={<Spinner />}>
                <PilihanKeBawah teks="Pilih Provinsi *" pilihan={keOpsi(resProvinsi())} nilai={provinsi()} atur-nilai={pilihProvinsi} />
              </ProsesRespon>
              <TingkatWilayah induk={provinsi()} res={resKabupaten} teks="Pilih Kabupaten atau Kota *" teksNonaktif="Pilih Kabupaten atau Kota*" nilai={kabupaten()} atur={pilihKabupaten} />
              <TingkatWilayah induk={kabupaten()} res={resKecamatan} teks="Pilih Kecamatan *" teksNonaktif="Pilih Kecamatan*" nilai={kecamatan()} atur={pilihKecamatan} />
              <TingkatWilayah induk={kecamatan()} res={resDesa} teks="Pilih Kelurahan atau Desa *" teksNonaktif="Pilih Kelurahan atau Desa*" nilai={form["ni-wilayah"]} atur={(v) => setForm("ni-wilayah", v)} />
            </div>
          </div>
          <KolomIsian teks="Detail alamat" textarea class="kolom-isian-aktif h-40 resize-none" nilai={form["detail-alamat"]} atur-nilai={(v) => setForm("detail-alamat", v)} />
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      <layar.Tampilan memuat-di-lapisan />
    </BingkaiManajemen>
  );
}
