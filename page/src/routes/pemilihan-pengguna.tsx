// An employee picks their name and schedule, verifies their PIN and counts the opening cash.
import { A, useNavigate } from "@solidjs/router";
import type { Jadwal, NamaDanDeskripsi, PegawaiRingkas } from "@tendara/contract";
import { Motion } from "solid-motionone";
import { For, Match, Show, Switch, createMemo, createSignal, onMount } from "solid-js";
import JendelaMulaiSesi, { type TahapSesi } from "../komponen/JendelaMulaiSesi";
import KosongDanTambah from "../komponen/KosongDanTambah";
import Memuat from "../komponen/Memuat";
import PilihanKeBawah from "../komponen/PilihanKeBawah";
import ProsesRespon from "../komponen/ProsesRespon";
import SvgAnakPanah from "../komponen/SvgAnakPanah";
import TombolKirim from "../komponen/TombolKirim";
import type { StatusMemuat } from "../komponen/jenis";
import { jadwalBerlaku, teksPilihanJadwal } from "../jadwal";
import { buatNotifikasi } from "../layar-bersama";
import { mulaiSesi, verifikasiPin, type DataPengguna } from "../mulai-sesi";
import { bacaAkun, bacaPenyimpanan, permintaan, tulisPenyimpanan } from "../penyimpanan";
import { tombolUtama } from "../shell/gerak";

/** The schedules offered at `saat`, as dropdown options. */
export function pilihanJadwal(daftar: Jadwal[], saat: Date) {
  return daftar.filter((j) => jadwalBerlaku(j, saat)).map((j) => ({ nilai: j.ni, nama: teksPilihanJadwal(j) }));
}

export default function PemilihanPengguna() {
  const navigasi = useNavigate();
  const notifikasi = buatNotifikasi();
  const [pegawai, setPegawai] = createSignal<unknown>(undefined);
  const [jadwal, setJadwal] = createSignal<unknown>(undefined);
  const [judul, setJudul] = createSignal<unknown>(undefined);
  const [form, setForm] = createSignal({ ni: "", "nama-pengguna": "", pin: "", jadwal: "" });
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [jendela, setJendela] = createSignal<TahapSesi>(null);

  onMount(async () => {
    const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
    const minta = (alamat: string) => permintaan({ alamat, muatan: niTempatUsaha });
    void minta("/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha").then(setJudul);
    void minta("/tendara/manajemen/unduh-jadwal").then(setJadwal);
    setPegawai(await minta("/tendara/manajemen/unduh-pegawai"));
  });

  const daftarPegawai = () => (Array.isArray(pegawai()) ? (pegawai() as PegawaiRingkas[]) : []);
  const kepala = () => (Array.isArray(judul()) ? (judul() as NamaDanDeskripsi[])[0] : undefined);
  // Which schedules apply is decided when they arrive.
  const opsiJadwal = createMemo(() => (Array.isArray(jadwal()) ? pilihanJadwal(jadwal() as Jadwal[], new Date()) : null));

  const gagal = (teks: string) => {
    setMemuat(null);
    notifikasi.gagal(teks);
  };

  let data: DataPengguna | undefined;

  const setelahPin = async (pin: string) => {
    setForm((f) => ({ ...f, pin }));
    setJendela(null);
    if (!(await bacaAkun()).ni) return gagal("Sesi tidak valid");
    const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
    if (niTempatUsaha === "") return gagal("Tempat usaha tidak valid");
    if (pin === "") return gagal("Pin tidak boleh kosong");
    const f = form();
    data = { ni: f.ni, "ni-tempat-usaha": niTempatUsaha, "nama-pengguna": f["nama-pengguna"], pin, tipe: "Kasir" };
    const pesan = await verifikasiPin(data);
    if (pesan !== null) return gagal(pesan);
    setJendela("uang");
  };

  const setelahUang = async (jumlah: number) => {
    if (!(await bacaAkun()).ni || !data) {
      setMemuat(null);
      notifikasi.gagal("Sesi tidak valid");
      return;
    }
    setJendela(null);
    const hasil = await mulaiSesi(data, form().jadwal, jumlah);
    if ("pesan" in hasil) return gagal(hasil.pesan);
    setMemuat(null);
    await tulisPenyimpanan([
      { kunci: "NiPengguna", nilai: data.ni },
      { kunci: "TipePengguna", nilai: "Kasir" },
      { kunci: "NiSesi", nilai: hasil.niSesi },
    ]);
    navigasi("/utama", { replace: true });
  };

  const tutupJendela = () => {
    setJendela(null);
    setMemuat(null);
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
            <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru fixed bottom-12 right-6 min-[960px]:bottom-16 min-[960px]:right-16" onClick={() => navigasi("/masuk-admin")}>
              Masuk Sebagai Admin
            </Motion.button>
          </>
        }
      >
        <div class="flex min-h-full items-center justify-center p-6">
          <form
            class="lebar-maks flex w-full flex-col gap-5"
            onSubmit={(e) => {
              e.preventDefault();
              if (memuat()) return;
              if (form().ni === "") {
                notifikasi.gagal("Belum ada pegawai yang dipilih");
                return;
              }
              setMemuat({ tipe: "lingkaran" });
              setJendela("pin");
            }}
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
            <TombolKirim M={memuat} teks="Masuk" />
            <A href="/masuk-admin" class="tautan self-center">
              Masuk sebagai admin
            </A>
          </form>
        </div>
      </ProsesRespon>
      <JendelaMulaiSesi
        tahap={jendela}
        deskripsi-pin="Untuk melanjutkan, silakan masukkan PIN pegawai. Hal ini diperlukan untuk mengetahui bahwa ini memang Anda."
        setelah-pin={(pin) => void setelahPin(pin)}
        setelah-uang={(n) => void setelahUang(n)}
        atur-ulang={tutupJendela}
      />
      <notifikasi.Tampilan />
    </div>
  );
}
