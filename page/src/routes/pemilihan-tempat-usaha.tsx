// Business location choice: the account's locations as cards, an empty state with a template
// shortcut, and "Kembali" which signs the account out.
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { Show, createSignal, onMount } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import DaftarPilihan from "../komponen/DaftarPilihan";
import KosongDanTambah from "../komponen/KosongDanTambah";
import Memuat from "../komponen/Memuat";
import ProsesRespon from "../komponen/ProsesRespon";
import { PESAN_KESALAHAN_SERVER, buatLayar } from "../komponen/layar";
import { keluarAkun } from "../penyimpanan";
import { buatDariTemplat, masukiPemilihan, pilihTempatUsaha, unduhDaftar, type HasilDaftarTempatUsaha } from "./pemilihan-tempat-usaha.data";

export const ALAMAT_EDITOR_TEMPAT_USAHA = "/manajemen/tempat-usaha/edit";

export default function PemilihanTempatUsaha() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [res, setRes] = createSignal<HasilDaftarTempatUsaha>();
  let niAkun = "";

  onMount(async () => {
    niAkun = await masukiPemilihan();
    if (niAkun !== "") setRes(await unduhDaftar(niAkun));
  });
  const daftar = () => {
    const r = res();
    return Array.isArray(r) ? r : [];
  };

  const pilih = async (ni: string) => navigasi(await pilihTempatUsaha(ni), { replace: true });

  const kembali = async () => {
    await keluarAkun();
    navigasi("/masuk", { replace: true });
  };

  const tambah = () => navigasi(ALAMAT_EDITOR_TEMPAT_USAHA);

  const templat = () =>
    layar.jalankan(async () => {
      layar.sibuk("logo");
      const dibuat = await buatDariTemplat();
      layar.bebas();
      if (!dibuat) return PESAN_KESALAHAN_SERVER;
      setRes(await unduhDaftar(niAkun));
    });

  // The two buttons stand at the same corner in the empty view and over the list.
  const tombolKembali = () => (
    <Motion.button {...tombolUtama()} type="button" class="tombol-merah" onClick={() => void kembali()}>
      Kembali
    </Motion.button>
  );

  const kosong = () => (
    <Show
      when={layar.memuat()}
      fallback={
        <>
          <KosongDanTambah
            judul="Wah, belum ada tempat usaha nih!"
            deskripsi="Bisnis yang besar dimulai dari tempat usaha yang pertama. Yuk, buat sekarang."
            fungsi={tambah}
          />
          <div class="fixed bottom-6 right-6 flex gap-4 min-[960px]:bottom-16 min-[960px]:right-16">
            {tombolKembali()}
            <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={() => void templat()}>
              Buat dari Templat
            </Motion.button>
          </div>
        </>
      }
    >
      {(m) => <Memuat M={m} />}
    </Show>
  );

  return (
    <div class="h-full w-full">
      <ProsesRespon res={res} kosong={kosong()}>
        <DaftarPilihan
          daftar={daftar()}
          judul="Pilih Tempat Usaha"
          deskripsi="Pilih tempat usaha untuk memulai kasir"
          satuan="gerai"
          teks-cari="Cari tempat usaha..."
          teks-kosong="Tempat usaha"
          fungsi-pilih={(t) => void pilih(t.ni)}
          tombol={
            <>
              {tombolKembali()}
              <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={tambah}>
                Tambah Tempat Usaha
              </Motion.button>
            </>
          }
        />
      </ProsesRespon>
      <layar.Tampilan />
    </div>
  );
}
