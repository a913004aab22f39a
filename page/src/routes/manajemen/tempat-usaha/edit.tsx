// Business location editor: image, status, name, description, e-mail and the region chain
// (province → regency or city → district → village), walked one level at a time.
import { NI_WILAYAH_AKAR, type TempatUsaha, type TempatUsahaUnggah, type Wilayah } from "@tendara/contract";
import { useNavigate, useSearchParams } from "@solidjs/router";
import { Show, createEffect, createSignal, on, onMount, type JSX } from "solid-js";
import { createStore } from "solid-js/store";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import type { CatatanNotifikasi, Pilihan, StatusMemuat } from "../../../komponen/jenis";
import KolomIsian from "../../../komponen/KolomIsian";
import KolomIsianGambar, { type NilaiGambar } from "../../../komponen/KolomIsianGambar";
import Memuat from "../../../komponen/Memuat";
import Notifikasi from "../../../komponen/Notifikasi";
import PilihanKeBawah from "../../../komponen/PilihanKeBawah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import TombolForm from "../../../komponen/TombolForm";
import { GAGAL, bacaPenyimpanan, permintaan } from "../../../penyimpanan";
import { LapisanMemuat, LapisanNotifikasi } from "../../../shell/lapisan";

export const PESAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

export interface FormTempatUsaha {
  "ni-wilayah": string;
  nama: string;
  deskripsi: string;
  "alamat-surel": string;
  "nomor-telepon": string;
  "detail-alamat": string;
  gambar: NilaiGambar | null;
  tipe: string;
}

/** The checks of saving, in their order; the first failure's message, or null. */
export function periksaForm(niAkun: string, f: Pick<FormTempatUsaha, "nama" | "alamat-surel" | "ni-wilayah">): string | null {
  if (niAkun === "") return "Sesi tidak valid";
  if (f.nama.length < 3) return "Nama tempat usaha minimum 3 karakter";
  if (f["alamat-surel"] === "") return "Alamat surel tidak boleh kosong";
  if (f["ni-wilayah"] === "") return "Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)";
  return null;
}

/** The upload request of a form. */
export function muatanUnggah(ni: string, niAkun: string, f: FormTempatUsaha): TempatUsahaUnggah {
  return {
    ni,
    "ni-akun": niAkun,
    "ni-wilayah": f["ni-wilayah"],
    nama: f.nama,
    deskripsi: f.deskripsi,
    "alamat-surel": f["alamat-surel"],
    "nomor-telepon": f["nomor-telepon"],
    "detail-alamat": f["detail-alamat"],
    gambar: f.gambar,
    tipe: f.tipe === "" ? "None" : f.tipe,
  };
}

const keOpsi = (daftar: unknown): Pilihan[] =>
  Array.isArray(daftar) ? (daftar as Wilayah[]).map((w) => ({ nilai: w.ni, nama: w.nama })) : [];

/** Downloads the children of a region whenever the parent changes; a late reply of an old parent is dropped. */
function anakWilayah(induk: () => string) {
  const [res, setRes] = createSignal<unknown>(undefined);
  createEffect(
    on(induk, (ni) => {
      setRes(undefined);
      if (ni === "") return;
      void permintaan({ alamat: "/tendara/manajemen/unduh-wilayah", muatan: ni }).then((r) => {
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
function TingkatWilayah(props: { induk: string; res: () => unknown; teks: string; teksNonaktif: string; nilai: string; atur: (v: string) => void }): JSX.Element {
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
  const ni = () => (typeof param.ni === "string" ? param.ni : "");
  const [form, setForm] = createStore<FormTempatUsaha>({
    "ni-wilayah": "",
    nama: "",
    deskripsi: "",
    "alamat-surel": "",
    "nomor-telepon": "",
    "detail-alamat": "",
    gambar: null,
    tipe: "",
  });
  const [provinsi, setProvinsi] = createSignal("");
  const [kabupaten, setKabupaten] = createSignal("");
  const [kecamatan, setKecamatan] = createSignal("");
  const [siap, setSiap] = createSignal(ni() === "");
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [notifikasi, setNotifikasi] = createSignal<CatatanNotifikasi | null>(null);
  const [resStatus, setResStatus] = createSignal<unknown>(undefined);
  const [resProvinsi, setResProvinsi] = createSignal<unknown>(undefined);
  const resKabupaten = anakWilayah(provinsi);
  const resKecamatan = anakWilayah(kabupaten);
  const resDesa = anakWilayah(kecamatan);

  onMount(() => {
    void permintaan({ alamat: "/modul/tendara/unduh-status-umum" }).then((r) => setResStatus(() => r));
    void permintaan({ alamat: "/tendara/manajemen/unduh-wilayah", muatan: NI_WILAYAH_AKAR }).then((r) => setResProvinsi(() => r));
    if (ni() === "") return;
    void (async () => {
      const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
      const r = await permintaan({ alamat: "/tendara/manajemen/unduh-satu-tempat-usaha", muatan: { ni: ni(), "ni-akun": niAkun } });
      if (Array.isArray(r) && r.length > 0) {
        const t = r[0] as TempatUsaha;
        setForm({
          "ni-wilayah": t["ni-wilayah"] ?? "",
          nama: t.nama ?? "",
          deskripsi: t.deskripsi ?? "",
          "alamat-surel": t["alamat-surel"] ?? "",
          "nomor-telepon": t["nomor-telepon"] ?? "",
          "detail-alamat": t["detail-alamat"] ?? "",
          gambar: t.gambar ?? null,
          tipe: t.tipe ?? "",
        });
        setProvinsi(t["ni-provinsi"] ?? "");
        setKabupaten(t["ni-kabupaten-atau-kota"] ?? "");
        setKecamatan(t["ni-kecamatan"] ?? "");
      }
      setSiap(true);
    })();
  });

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

  const gagal = (teks: string) => {
    setMemuat(null);
    setNotifikasi({ status: "G", teks, "atur-ulang": () => setNotifikasi(null) });
  };

  const simpan = async (e: SubmitEvent) => {
    e.preventDefault();
    setMemuat({ tipe: "lingkaran" });
    const niAkun = await bacaPenyimpanan({ kunci: "Ni" });
    const pesan = periksaForm(niAkun, form);
    if (pesan !== null) return gagal(pesan);
    const r = await permintaan({ alamat: "/tendara/manajemen/unggah-tempat-usaha", muatan: muatanUnggah(ni(), niAkun, form) });
    if (typeof r === "string") return gagal(r === GAGAL ? PESAN_SERVER : r);
    setMemuat(null);
    navigasi(-1);
  };

  return (
    <BingkaiManajemen judul="Tambah Tempat Usaha">
      <Show when={siap()} fallback={<Memuat M={() => ({ tipe: "logo" })} />}>
        <form class="lebar-maks flex flex-col gap-4 p-6" onSubmit={(e) => void simpan(e)}>
          <KolomIsianGambar nilai={form.gambar} atur-nilai={(g) => setForm("gambar", g)} />
          <ProsesRespon res={resStatus} memuat={<Spinner />}>
            <PilihanKeBawah
              teks="Pilih status tempat usaha *"
              pilihan={(Array.isArray(resStatus()) ? (resStatus() as string[]) : []).map((s) => ({ nilai: s, nama: s }))}
              nilai={form.tipe}
              atur-nilai={(v) => setForm("tipe", v)}
            />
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
          <TombolForm M={memuat} />
        </form>
      </Show>
      <LapisanMemuat>
        <Show when={memuat()}>{(m) => <Memuat M={m} />}</Show>
      </LapisanMemuat>
      <LapisanNotifikasi>
        <Show when={notifikasi()}>{(n) => <Notifikasi N={n} />}</Show>
      </LapisanNotifikasi>
    </BingkaiManajemen>
  );
}
