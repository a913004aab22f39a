// Employee editor: position, name and contact; every save asks for the employee's PIN.
import { useNavigate, useSearchParams } from "@solidjs/router";
import { Show, createSignal, onMount } from "solid-js";
import { createStore } from "solid-js/store";
import { LapisanJendela } from "../../../dasar/lapisan";
import BingkaiManajemen from "../../../komponen/BingkaiManajemen";
import JendelaPin from "../../../komponen/JendelaPin";
import KolomIsian from "../../../komponen/KolomIsian";
import Memuat from "../../../komponen/Memuat";
import MuatRekaman from "../../../komponen/MuatRekaman";
import PilihanKeBawah from "../../../komponen/PilihanKeBawah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import TombolForm from "../../../komponen/TombolForm";
import { buatLayar } from "../../../komponen/layar";
import { FORM_KOSONG, formDari, periksaForm, simpanPegawai, unduhPegawai, unduhTipePengguna, type FormPegawai } from "./edit.data";

const DESKRIPSI_PIN =
  "Untuk melanjutkan, silakan masukkan PIN pegawai. PIN ini menjaga keamanan akun pegawai ketika lapor masuk (check-in).";

export default function EditPegawai() {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = typeof param.ni === "string" ? param.ni : "";
  const [form, setForm] = createStore<FormPegawai>({ ...FORM_KOSONG });
  const [tipe, setTipe] = createSignal<Awaited<ReturnType<typeof unduhTipePengguna>>>();
  const [jendelaPin, setJendelaPin] = createSignal(false);
  const opsiTipe = () => {
    const r = tipe();
    return Array.isArray(r) ? r.map((t) => ({ nilai: t, nama: t })) : [];
  };

  onMount(() => {
    unduhTipePengguna().then(
      (r) => setTipe(() => r),
      (e: unknown) => {
        console.error(e);
        setTipe("G");
      },
    );
  });

  // The fields are checked before the PIN is asked for; busy lasts from the PIN window to the reply.
  const kirim = (e: Event) => {
    e.preventDefault();
    if (layar.memuat()) return;
    const salah = periksaForm(form);
    if (salah !== null) return layar.gagal(salah);
    layar.sibuk();
    setJendelaPin(true);
  };

  const simpan = async (pin: string) => {
    setJendelaPin(false);
    const pesan = await simpanPegawai(ni, form, pin);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi(-1);
  };

  return (
    <BingkaiManajemen judul={ni === "" ? "Tambah Pegawai" : "Edit Pegawai"}>
      <MuatRekaman ni={ni} unduh={unduhPegawai} isi={(p) => setForm(formDari(p))}>
        <form class="lebar-maks flex flex-col gap-4 p-8" onSubmit={kirim}>
          <ProsesRespon
            res={tipe}
            memuat={
              <div class="flex h-13 items-center justify-center">
                <Memuat M={() => ({ tipe: "lingkaran" })} />
              </div>
            }
          >
            <PilihanKeBawah
              teks="Pilih posisi pegawai *"
              pilihan={opsiTipe()}
              nilai={form.tipe}
              atur-nilai={(v) => setForm("tipe", v)}
            />
          </ProsesRespon>
          <KolomIsian teks="Nama*" tipe="text" nilai={form["nama-pengguna"]} atur-nilai={(v) => setForm("nama-pengguna", v)} />
          <KolomIsian teks="Alamat surel*" tipe="text" mode="email" nilai={form["alamat-surel"]} atur-nilai={(v) => setForm("alamat-surel", v)} />
          <KolomIsian teks="Nomor telepon" tipe="text" nilai={form["nomor-telepon"]} atur-nilai={(v) => setForm("nomor-telepon", v)} />
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      <LapisanJendela>
        <Show when={jendelaPin()}>
          <JendelaPin
            judul="Masukkan PIN keamanan"
            deskripsi={DESKRIPSI_PIN}
            fungsi={(pin) => void layar.jalankan(() => simpan(pin))}
            atur-ulang={() => {
              setJendelaPin(false);
              layar.bebas();
            }}
          />
        </Show>
      </LapisanJendela>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
