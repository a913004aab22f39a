// The receipt printer section: the active printer, and the serial ports to choose one from.
import { FileText, Printer, Unplug } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Show, createSignal, onMount } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import { susunHalamanUji } from "../../../dasar/struk-escpos";
import { cetakStruk, daftarPerangkat, lupakanMesinCetak, mesinCetakTersimpan, pilihMesinCetak, type PortSerial } from "../../../layanan/mesin-cetak";
import { GAGAL, type Gagal } from "../../../penyimpanan";
import { buatLayar } from "../../../komponen/layar";
import ProsesRespon from "../../../komponen/ProsesRespon";

/** Shown beside a port the shell says this user may not open (Debian gives serial ports to the group dialout). */
export const PESAN_TANPA_IZIN =
  "Tendara tidak punya izin membuka port ini. Tambahkan pengguna ke grup dialout: sudo usermod -aG dialout $USER, lalu keluar dan masuk lagi.";

function PetunjukIzin() {
  return (
    <p role="note" class="rounded-lg bg-amber-100 p-2 text-xs text-amber-900 dark:bg-amber-950 dark:text-amber-200">
      {PESAN_TANPA_IZIN}
    </p>
  );
}

export const PESAN_UJI_TERKIRIM = "Halaman uji terkirim ke mesin cetak";

/** The shop's name heads the test page; without it the page names the program. */
export default function BagianMesinCetak(props: { "nama-toko"?: string }) {
  const layar = buatLayar();
  const [perangkat, setPerangkat] = createSignal<PortSerial[] | Gagal>();
  const [aktif, setAktif] = createSignal("");
  const [mengujiCetak, setMengujiCetak] = createSignal(false);

  onMount(async () => {
    // Asked once: the list is not refreshed while the section stays open.
    const [daftar, tersimpan] = await Promise.all([
      daftarPerangkat().catch((e: unknown): Gagal => {
        console.error(e);
        return GAGAL;
      }),
      mesinCetakTersimpan(),
    ]);
    setPerangkat(daftar);
    if (!Array.isArray(daftar)) return;
    // A printer that is no longer listed is forgotten.
    if (tersimpan !== "" && daftar.some((p) => p.nama === tersimpan)) setAktif(tersimpan);
    else await lupakanMesinCetak();
  });

  const portAktif = () => {
    const d = perangkat();
    return Array.isArray(d) ? d.find((p) => p.nama === aktif()) : undefined;
  };

  const lain = () => {
    const d = perangkat();
    return Array.isArray(d) ? d.filter((p) => p.nama !== aktif()) : [];
  };

  const hubungkan = async (p: PortSerial) => {
    setAktif(p.nama);
    await pilihMesinCetak(p.alamat);
  };
  const putuskan = async () => {
    setAktif("");
    await lupakanMesinCetak();
  };
  // The port can take seconds to answer: one test page at a time.
  const cetakUji = async () => {
    if (mengujiCetak()) return;
    setMengujiCetak(true);
    const hasil = await cetakStruk(susunHalamanUji(props["nama-toko"] || "Tendara", Date.now()));
    setMengujiCetak(false);
    if (hasil.status === "tercetak") layar.berhasil(PESAN_UJI_TERKIRIM);
    else if (hasil.status === "gagal") layar.gagalBaru(`Struk gagal dicetak (${hasil.alamat})`);
    else layar.gagalBaru("Mesin cetak belum diatur");
  };

  return (
    <section class="flex flex-col gap-4 rounded-2xl bg-white p-5 shadow-sm dark:bg-slate-900" data-bagian="mesin-cetak">
      <div class="flex items-center gap-3">
        <div class="grid h-11 w-11 shrink-0 place-items-center rounded-xl bg-terang-biru text-white dark:bg-sky-800">
          <Printer size={22} />
        </div>
        <div class="min-w-0 flex-1">
          <h2 class="text-lg font-bold">Mesin Cetak Struk</h2>
          <p class="text-sm text-slate-500 dark:text-slate-400">Mesin cetak struk transaksi</p>
        </div>
        <Show
          when={aktif() !== ""}
          fallback={<span class="rounded-full bg-slate-200 px-3 py-1 text-xs font-semibold text-slate-600 dark:bg-slate-800 dark:text-slate-300">Belum Diatur</span>}
        >
          <span class="flex items-center gap-2 rounded-full bg-green-100 px-3 py-1 text-xs font-semibold text-green-700 dark:bg-green-950 dark:text-green-300">
            <span class="relative flex h-2 w-2">
              <span class="absolute inline-flex h-full w-full animate-ping rounded-full bg-green-500 opacity-75" />
              <span class="relative inline-flex h-2 w-2 rounded-full bg-green-500" />
            </span>
            Terhubung
          </span>
        </Show>
      </div>
      <ProsesRespon res={perangkat}>
        <Show when={aktif() !== ""}>
          <div class="flex flex-col gap-2 rounded-xl border border-green-300 bg-green-50 p-4 dark:border-green-800 dark:bg-green-950">
            <div class="flex items-center justify-between gap-3">
              <div class="min-w-0">
                <p class="text-xs text-slate-500 dark:text-slate-400">Printer Aktif</p>
                <p class="truncate font-mono font-semibold">{aktif()}</p>
              </div>
              <div class="flex shrink-0 gap-2">
                <Motion.button
                  {...tombolUtama()}
                  type="button"
                  class={`${mengujiCetak() ? "tombol-memuat" : "tombol-terang-biru"} text-sm`}
                  title="Cetak halaman uji pada mesin cetak ini"
                  disabled={mengujiCetak()}
                  onClick={() => void cetakUji()}
                >
                  <FileText size={16} /> Cetak Uji
                </Motion.button>
                <Motion.button {...tombolUtama()} type="button" class="tombol-merah text-sm" title="Putuskan sambungan mesin cetak" onClick={() => void putuskan()}>
                  <Unplug size={16} /> Putuskan
                </Motion.button>
              </div>
            </div>
            <Show when={portAktif()?.["tanpa-izin"]}>
              <PetunjukIzin />
            </Show>
          </div>
        </Show>
        <h3 class="font-semibold">{aktif() !== "" ? "Ganti ke Perangkat Lain" : "Perangkat Tersedia"}</h3>
        <Show
          when={lain().length > 0}
          fallback={
            <div class="rounded-xl border-2 border-dashed border-slate-300 p-5 text-center dark:border-slate-700">
              <p class="font-semibold">Tidak ada mesin cetak terdaftar</p>
              <p class="text-sm text-slate-500 dark:text-slate-400">
                Pastikan printer Bluetooth menyala dan sudah terpasang (<em>paired</em>) pada pengaturan Bluetooth sistem perangkat ini.
              </p>
            </div>
          }
        >
          <ul class="flex flex-col gap-2">
            <For each={lain()}>
              {(p) => (
                <li class="flex flex-col gap-2 rounded-xl bg-slate-100 p-3 dark:bg-slate-800">
                  <div class="flex items-center justify-between gap-3">
                    <div class="min-w-0">
                      <p class="truncate font-semibold">{p.nama}</p>
                      <p class="truncate font-mono text-xs text-slate-500 dark:text-slate-400">{p.alamat}</p>
                    </div>
                    <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru text-sm" onClick={() => void hubungkan(p)}>
                      Hubungkan
                    </Motion.button>
                  </div>
                  <Show when={p["tanpa-izin"]}>
                    <PetunjukIzin />
                  </Show>
                </li>
              )}
            </For>
          </ul>
        </Show>
      </ProsesRespon>
      <layar.Tampilan />
    </section>
  );
}
