// Business location choice: the account's locations as cards, an empty state with a template
// shortcut, and "Kembali" which signs the account out.
import type { TempatUsahaRingkas } from "@tendara/contract";
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { Show, createSignal, onMount } from "solid-js";
import DaftarPilihan from "../komponen/DaftarPilihan";
import type { CatatanNotifikasi, StatusMemuat } from "../komponen/jenis";
import KosongDanTambah from "../komponen/KosongDanTambah";
import Memuat from "../komponen/Memuat";
import Notifikasi from "../komponen/Notifikasi";
import ProsesRespon from "../komponen/ProsesRespon";
import { GAGAL, bacaPenyimpanan, hapusPenyimpanan, keluarAkun, permintaan, tulisPenyimpanan } from "../penyimpanan";
import { tombolUtama } from "../shell/gerak";
import { LapisanNotifikasi } from "../shell/lapisan";

export const PESAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";
export const ALAMAT_EDITOR_TEMPAT_USAHA = "/manajemen/tempat-usaha/edit";

export default function PemilihanTempatUsaha() {
  const navigasi = useNavigate();
  const [res, setRes] = createSignal<unknown>(undefined);
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [notifikasi, setNotifikasi] = createSignal<CatatanNotifikasi | null>(null);
  let niAkun = "";

  const unduhDaftar = async () => {
    const r = await permintaan({ alamat: "/tendara/manajemen/unduh-tempat-usaha", muatan: niAkun });
    setRes(() => r);
  };

  onMount(async () => {
    await hapusPenyimpanan({ kunci: ["PosisiNavigasi"] });
    niAkun = await bacaPenyimpanan({ kunci: "Ni" });
    if (niAkun !== "") await unduhDaftar();
  });

  const pilih = async (tempat: TempatUsahaRingkas) => {
    await tulisPenyimpanan([{ kunci: "NiTempatUsaha", nilai: tempat.ni }]);
    const sesi = await bacaPenyimpanan({ kunci: "NiSesi" });
    navigasi(sesi === "" ? "/pemilihan-pengguna" : "/utama", { replace: true });
  };

  const kembali = async () => {
    await keluarAkun();
    navigasi("/masuk", { replace: true });
  };

  const tambah = () => navigasi(ALAMAT_EDITOR_TEMPAT_USAHA);

  const buatDariTemplat = async () => {
    setMemuat({ tipe: "logo" });
    const r = await permintaan({ alamat: "/modul/tendara/buat-templat-tempat-usaha", muatan: await bacaPenyimpanan({ kunci: "Ni" }) });
    setMemuat(null);
    if (r !== null && r !== GAGAL) {
      await unduhDaftar();
      return;
    }
    setNotifikasi({ status: "G", teks: PESAN_SERVER, "atur-ulang": () => setNotifikasi(null) });
  };

  const tombolKembali = () => (
    <Motion.button {...tombolUtama()} type="button" class="tombol-merah" onClick={() => void kembali()}>
      Kembali
    </Motion.button>
  );

  const kosong = () => (
    <Show when={memuat()} fallback={
      <>
        <KosongDanTambah
          judul="Wah, belum ada tempat usaha nih!"
          deskripsi="Bisnis yang besar dimulai dari tempat usaha yang pertama. Yuk, buat sekarang."
          fungsi={tambah}
        />
        {/* Above the empty state's bottom hint, which it would cover on small windows. */}
        <div class="fixed bottom-12 right-6 flex gap-4 min-[960px]:bottom-16 min-[960px]:right-16">
          {tombolKembali()}
          <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={() => void buatDariTemplat()}>
            Buat dari Templat
          </Motion.button>
        </div>
      </>
    }>
      {(m) => <Memuat M={m} />}
    </Show>
  );

  return (
    <div class="h-full w-full">
      <ProsesRespon res={res} kosong={kosong()}>
        <DaftarPilihan
          daftar={res() as TempatUsahaRingkas[]}
          judul="Pilih Tempat Usaha"
          deskripsi="Pilih tempat usaha untuk memulai kasir"
          satuan="gerai"
          teks-cari="Cari tempat usaha..."
          teks-kosong="Tempat usaha"
          fungsi-pilih={(t) => void pilih(t)}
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
      <LapisanNotifikasi>
        <Show when={notifikasi()}>{(n) => <Notifikasi N={n} />}</Show>
      </LapisanNotifikasi>
    </div>
  );
}
