// An employee picks their name and schedule, verifies their PIN and counts the opening cash.
import { A, useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { For, Match, Show, Switch, createMemo, createSignal, onMount } from "solid-js";
import JendelaMulaiSesi, { type TahapSesi } from "../komponen/JendelaMulaiSesi";
import KosongDanTambah from "../komponen/KosongDanTambah";
import Memuat from "../komponen/Memuat";
import PilihanKeBawah from "../komponen/PilihanKeBawah";
import ProsesRespon from "../komponen/ProsesRespon";
import SvgAnakPanah from "../komponen/SvgAnakPanah";
import TombolKirim from "../komponen/TombolKirim";
import { buatLayar } from "../komponen/layar";
import { mulaiSesi, verifikasiPin, type DataPengguna } from "../layanan/mulai-sesi";
import { bacaAkun, bacaPenyimpanan, tulisPenyimpanan } from "../penyimpanan";
import { tombolUtama } from "../dasar/gerak";
import { pilihanJadwal, unduhPemilihan, type UnduhanPemilihan } from "./pemilihan-pengguna.data";

export default function PemilihanPengguna() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [pegawai, setPegawai] = createSignal<Awaited<UnduhanPemilihan["pegawai"]>>();
  const [jadwal, setJadwal] = createSignal<Awaited<UnduhanPemilihan["jadwal"]>>();
  const [judul, setJudul] = createSignal<Awaited<UnduhanPemilihan["judul"]>>();
  const [form, setForm] = createSignal({ ni: "", "nama-pengguna": "", pin: "", jadwal: "" });
  const [jendela, setJendela] = createSignal<TahapSesi>(null);

  onMount(async () => {
    const unduhan = await unduhPemilihan();
    void unduhan.judul.then((r) => setJudul(() => r));
    void unduhan.jadwal.then((r) => setJadwal(() => r));
    const r = await unduhan.pegawai;
    setPegawai(() => r);
  });

  const daftarPegawai = () => {
    const r = pegawai();
    return Array.isArray(r) ? r : [];
  };
  const kepala = () => {
    const r = judul();
    return Array.isArray(r) ? r[0] : undefined;
  };
  // Which schedules apply is decided when they arrive.
  const opsiJadwal = createMemo(() => {
    const r = jadwal();
    return Array.isArray(r) ? pilihanJadwal(r, new Date()) : null;
  });

  let data: DataPengguna | undefined;

  const setelahPin = async (pin: string) => {
    setForm((f) => ({ ...f, pin }));
    setJendela(null);
    if (!(await bacaAkun()).ni) return "Sesi tidak valid";
    const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
    if (niTempatUsaha === "") return "Tempat usaha tidak valid";
    if (pin === "") return "Pin tidak boleh kosong";
    const f = form();
    data = { ni: f.ni, "ni-tempat-usaha": niTempatUsaha, "nama-pengguna": f["nama-pengguna"], pin, tipe: "Kasir" };
    const pesan = await verifikasiPin(data);
    if (pesan !== null) return pesan;
    setJendela("uang");
  };

  const setelahUang = async (jumlah: number) => {
    if (!(await bacaAkun()).ni || !data) return "Sesi tidak valid";
    setJendela(null);
    const hasil = await mulaiSesi(data, form().jadwal, jumlah);
    if ("pesan" in hasil) return hasil.pesan;
    layar.bebas();
    await tulisPenyimpanan([
      { kunci: "NiPengguna", nilai: data.ni },
      { kunci: "TipePengguna", nilai: "Kasir" },
      { kunci: "NiSesi", nilai: hasil.niSesi },
    ]);
    navigasi("/utama", { replace: true });
  };

  const tutupJendela = () => {
    setJendela(null);
    layar.bebas();
  };

  return (
    <div class="h-full w-full overflow-auto">
      <ProsesRespon
        res={pegawai}
        kosong={
          <>
            <KosongDanTambah
              judul="Wah, belum ada pegawai nih!"
              deskripsi="Kamu tidak perlu jalan sendiri. Tambahkan pegawai untuk membantumu mengelola usaha agar semakin berkembang."
              fungsi={() => navigasi("/manajemen/pegawai/edit")}
            />
            <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru fixed bottom-6 right-6 min-[960px]:bottom-16 min-[960px]:right-16" onClick={() => navigasi("/masuk-admin")}>
              Masuk Sebagai Admin
            </Motion.button>
          </>
        }
      >
        <div class="flex min-h-full items-center justify-center p-6">
          <form
            class="lebar-maks flex w-full flex-col gap-5"
            onSubmit={layar.kirim(async () => {
              if (form().ni === "") return "Belum ada pegawai yang dipilih";
              setJendela("pin");
            })}
          >
            <div class="text-center">
              <Show when={judul() !== undefined} fallback={<Memuat M={() => ({ tipe: "lingkaran" })} />}>
                <h1 class="text-3xl font-bold">{kepala()?.nama}</h1>
                <p class="text-sm text-slate-500 dark:text-slate-400">{kepala()?.deskripsi}</p>
              </Show>
            </div>
            <div class="flex gap-3">
              <div class="relative w-full">
                <select
                  aria-label="Pegawai"
                  class="tombol-terang-biru w-full appearance-none pr-9"
                  value={form().ni}
                  onChange={(e) => {
                    const el = e.currentTarget;
                    const ni = el.value;
                    setForm((f) => ({ ...f, ni, "nama-pengguna": ni === "" ? "" : (el.selectedOptions[0]?.textContent ?? "") }));
                  }}
                >
                  <option value="">Pilih pegawai *</option>
                  <For each={daftarPegawai()}>{(p) => <option value={p.ni}>{p["nama-pengguna"]}</option>}</For>
                </select>
                <SvgAnakPanah class="absolute right-3 top-1/2 -translate-y-1/2 text-white" />
              </div>
              <Switch>
                <Match when={jadwal() === undefined}>
                  <div class="w-full">
                    <Memuat M={() => ({ tipe: "lingkaran" })} />
                  </div>
                </Match>
                <Match when={opsiJadwal()}>
                  {(opsi) => (
                    <PilihanKeBawah teks="Pilih jadwal" pilihan={opsi()} nilai={form().jadwal} atur-nilai={(v) => setForm((f) => ({ ...f, jadwal: v }))} />
                  )}
                </Match>
              </Switch>
            </div>
            <TombolKirim M={layar.memuat} teks="Masuk" />
            <A href="/masuk-admin" class="tautan self-center">
              Masuk sebagai admin
            </A>
          </form>
        </div>
      </ProsesRespon>
      <JendelaMulaiSesi
        tahap={jendela}
        deskripsi-pin="Untuk melanjutkan, silakan masukkan PIN pegawai. Hal ini diperlukan untuk mengetahui bahwa ini memang Anda."
        setelah-pin={(pin) => void layar.jalankan(() => setelahPin(pin))}
        setelah-uang={(n) => void layar.jalankan(() => setelahUang(n))}
        atur-ulang={tutupJendela}
      />
      <layar.Tampilan />
    </div>
  );
}
