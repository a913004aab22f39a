// Sign-in: the form, or the web sign-in whose one-time key comes back as a deep link.
import { useNavigate } from "@solidjs/router";
import { Eye, EyeOff } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show, createSignal, onCleanup, onMount } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import KolomIsian from "../komponen/KolomIsian";
import Lottie from "../komponen/Lottie";
import TombolKirim from "../komponen/TombolKirim";
import { buatLayar } from "../komponen/layar";
import { konfigurasiAplikasi, type KonfigurasiAplikasi } from "../layanan/konfigurasi";
import { bukaAlamat } from "../layanan/pembuka";
import { dengarTautanDalam } from "../layanan/tautan-dalam";
import { versiAplikasi } from "../penyimpanan";
import { alamatAturUlangKataSandi, alamatMasukWeb, ingatKredensial, kredensialTersimpan, kunciDariTautan, masukAkun, simpanAkun } from "./masuk.data";

export default function Masuk() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [nama, setNama] = createSignal("");
  const [sandi, setSandi] = createSignal("");
  const [ingat, setIngat] = createSignal(false);
  const [terlihat, setTerlihat] = createSignal(false);
  const [versi, setVersi] = createSignal("...");
  let namaTersimpan = "";

  onMount(async () => {
    const tersimpan = await kredensialTersimpan();
    namaTersimpan = tersimpan.nama;
    setNama(tersimpan.nama);
    setSandi(tersimpan.sandi);
    if (tersimpan.sandi !== "") setIngat(true);
  });

  onMount(() => {
    versiAplikasi().then(setVersi, (e: unknown) => console.error(e));
  });

  /** Both ways in end here; `kunci` is null for the form. */
  const masuk = async (namaMasuk: string, sandiMasuk: string, kunci: string | null) => {
    const hasil = await masukAkun(namaMasuk, sandiMasuk, kunci);
    if ("pesan" in hasil) {
      setSandi("");
      return hasil.pesan;
    }
    layar.bebas();
    if (kunci === null) await ingatKredensial(ingat(), namaTersimpan, namaMasuk, sandiMasuk);
    await simpanAkun(hasil.ni);
    navigasi("/pembuatan-admin", { replace: true });
  };

  onMount(() => {
    onCleanup(
      dengarTautanDalam((url) => {
        const kunci = kunciDariTautan(url);
        if (kunci === null) return;
        layar.sibuk();
        void layar.jalankan(() => masuk("_", "_", kunci));
      }),
    );
  });

  const buka = async (pilih: (k: KonfigurasiAplikasi) => string) => bukaAlamat(pilih(await konfigurasiAplikasi()));

  return (
    <div class="grid h-full w-full overflow-auto md:grid-cols-2">
      <div class="hidden items-center justify-center p-6 md:flex">
        <Lottie sumber="/panduan/Isometric data analysis.lottie" class="aspect-square max-h-[75vh] w-full max-w-[75vh]" />
      </div>
      <div class="flex items-center justify-center p-6">
        <form
          class="flex w-full max-w-md flex-col gap-4"
          onSubmit={layar.kirim(() => masuk(nama(), sandi(), null))}
        >
          <h1 class="mb-2 text-3xl font-bold">Masuk</h1>
          <KolomIsian teks="Nama pengguna/Alamat surel" mode="email" kapital="off" nilai={nama()} atur-nilai={setNama} />
          <div class="flex">
            <KolomIsian
              teks="Kata sandi"
              tipe={terlihat() ? "text" : "password"}
              class="kolom-isian-aktif rounded-r-none"
              nilai={sandi()}
              atur-nilai={setSandi}
            />
            <button
              type="button"
              class="tombol-terang-biru rounded-none px-3"
              aria-label={terlihat() ? "Sembunyikan kata sandi" : "Tampilkan kata sandi"}
              onClick={() => setTerlihat((t) => !t)}
            >
              <Show when={terlihat()} fallback={<EyeOff size={20} />}>
                <Eye size={20} />
              </Show>
            </button>
          </div>
          <div class="flex items-center justify-between text-sm">
            <label class="flex cursor-pointer items-center gap-2">
              <input id="ingat-saya" type="checkbox" class="h-4 w-4 accent-terang-biru" checked={ingat()} onChange={(e) => setIngat(e.currentTarget.checked)} />
              Ingat saya
            </label>
            <button type="button" class="tautan text-sm" onClick={() => void buka((k) => alamatAturUlangKataSandi(k.situsWeb))}>
              Lupa kata sandi?
            </button>
          </div>
          <TombolKirim M={layar.memuat} teks="Masuk" />
          <div class="flex items-center gap-3 text-sm text-slate-500 dark:text-slate-400">
            <span class="h-px flex-1 bg-slate-300 dark:bg-slate-700" />
            atau
            <span class="h-px flex-1 bg-slate-300 dark:bg-slate-700" />
          </div>
          <Motion.button
            {...tombolUtama()}
            type="button"
            class="tombol-terang-biru w-full"
            onClick={() => void buka((k) => alamatMasukWeb(k.hostMasukWeb, k.domainProduksi))}
          >
            Masuk lewat Web
          </Motion.button>
          <p class="text-center text-xs text-slate-500 dark:text-slate-400">Tendara v{versi()}</p>
        </form>
      </div>
      <layar.Tampilan />
    </div>
  );
}
