// The main screen: the header, the view the navigation position names, and the menu with the
// two ways out (ending the session, signing the account out), both after the closing cash.
import { useNavigate } from "@solidjs/router";
import { Presence } from "solid-motionone";
import { Show, createEffect, createMemo, createResource, createSignal, on, onCleanup, onMount } from "solid-js";
import { LapisanJendela } from "../dasar/lapisan";
import JendelaMasukanUangTunai from "../komponen/JendelaMasukanUangTunai";
import Memuat from "../komponen/Memuat";
import ProsesRespon from "../komponen/ProsesRespon";
import { konfigurasiAplikasi } from "../layanan/konfigurasi";
import { probeKoneksi } from "../layanan/koneksi";
import { daftarkanLayarUtama, lepasLayarUtama, siapTur } from "../layanan/tur";
import { akhiriSesi, keluarAkun } from "../penyimpanan";
import JendelaBelumTerkirim from "./utama/JendelaBelumTerkirim";
import JendelaDitolak from "./utama/JendelaDitolak";
import { jumlahBelumTerkirim, jumlahDitolak, kirimAntrean, perbaruiJumlahAntrean } from "./utama/kasir/antrean";
import { hapusDraf } from "./utama/kasir/draf";
import Header from "./utama/Header";
import MenuNavigasi, { LatarMenu } from "./utama/MenuNavigasi";
import { POSISI_AWAL, analisisTersedia, daftarMenu, jenisKeluar } from "./utama/navigasi";
import { tampilanPosisi } from "./utama/tampilan";
import {
  bacaKunciUtama,
  kirimSesiSelesai,
  simpanPosisi,
  tujuanPemeriksaan,
  unduhPengguna,
  unduhTempatUsaha,
  type HasilPengguna,
  type HasilTempatUsaha,
  type KunciUtama,
} from "./utama.data";

export const SELANG_PROBE_MS = 8000;

export default function Utama() {
  const navigasi = useNavigate();
  const [kunci, setKunci] = createSignal<KunciUtama>();
  // "" until the stored position has been read: nothing is mirrored before that.
  const [posisi, setPosisi] = createSignal("");
  const [koneksi, setKoneksi] = createSignal(false);
  const [menuTerbuka, setMenuTerbuka] = createSignal(false);
  const [pengguna, setPengguna] = createSignal<HasilPengguna>();
  const [tempatUsaha, setTempatUsaha] = createSignal<HasilTempatUsaha>();
  // The exit position waiting for the closing cash.
  const [menungguTunai, setMenungguTunai] = createSignal<string | null>(null);
  // The exit and closing cash waiting for the cashier to accept that unsent sales stay behind.
  const [menungguKonfirmasi, setMenungguKonfirmasi] = createSignal<{ posisi: string; uangTunai: number } | null>(null);
  const [konfigurasi] = createResource(konfigurasiAplikasi);
  const [ditolakTerbuka, setDitolakTerbuka] = createSignal(false);

  onMount(async () => {
    const k = await bacaKunciUtama();
    setKunci(k);
    setPosisi(k.posisi !== "" ? k.posisi : POSISI_AWAL);
    if (tujuanPemeriksaan(k) !== null) return;
    void unduhTempatUsaha(k.niTempatUsaha).then((r) => setTempatUsaha(() => r));
    if (k.niPengguna !== "" && k.tipePengguna !== "") void unduhPengguna(k.niPengguna, k.tipePengguna).then((r) => setPengguna(() => r));
  });

  onMount(() => {
    let aktif = true;
    let berjalan = false;
    const probe = async () => {
      // A probe still waiting for its answer is not doubled.
      if (berjalan) return;
      berjalan = true;
      const hasil = await probeKoneksi();
      berjalan = false;
      if (aktif && hasil !== null) setKoneksi(hasil);
      // A sale kept offline between two probes leaves the indicator green, with no turn to wait for.
      if (aktif && hasil === true && jumlahBelumTerkirim() > 0) void kirimAntrean();
    };
    void probe();
    const pewaktu = setInterval(() => void probe(), SELANG_PROBE_MS);
    void perbaruiJumlahAntrean().catch((e: unknown) => console.error(e));
    onCleanup(() => {
      aktif = false;
      clearInterval(pewaktu);
    });
  });

  // Unsent sales go whenever the indicator turns green, the first probe after start-up included.
  createEffect(
    on(koneksi, (hijau, tadi) => {
      if (hijau && !tadi) void kirimAntrean();
    }),
  );

  // Entry checks, the position's mirror, and the exits.
  createEffect(
    on([kunci, posisi], ([k, p]) => {
      if (!k || p === "") return;
      const tujuan = tujuanPemeriksaan(k);
      if (tujuan !== null) {
        navigasi(tujuan, { replace: true });
        return;
      }
      void (async () => {
        await simpanPosisi(p);
        const keluar = jenisKeluar(p);
        if (keluar !== null) await hapusDraf().catch((e: unknown) => console.error(e));
        if (keluar === "akhiri-sesi") {
          await akhiriSesi();
          navigasi("/pemilihan-pengguna", { replace: true });
        } else if (keluar === "keluarkan-akun") {
          await keluarAkun();
          navigasi("/masuk", { replace: true });
        }
      })().catch((e: unknown) => console.error(e));
    }),
  );

  const penggunaTerpilih = () => {
    const r = pengguna();
    return Array.isArray(r) ? r[0] : undefined;
  };

  const menu = createMemo(() => {
    const k = konfigurasi();
    const tipe = penggunaTerpilih()?.tipe ?? "";
    return daftarMenu(tipe, k ? analisisTersedia(k.asalBackend, k.domainProduksi) : false);
  });

  const pilihPosisi = (p: string) => {
    if (jenisKeluar(p) !== null) {
      setMenungguTunai(p);
      return;
    }
    setPosisi(p);
    setMenuTerbuka(false);
  };

  // The feature tour follows the position and the menu once the stored position has been restored.
  createEffect(() => {
    const p = posisi();
    if (p === "") return;
    siapTur();
    daftarkanLayarUtama({ posisi: p, batangNavigasiTerbuka: menuTerbuka(), aturPosisi: setPosisi });
    onCleanup(lepasLayarUtama);
  });

  /** "Lanjutkan" of the closing cash: the upload starts (it reads the session first), then the exit. */
  const setelahTunai = (uangTunai: number) => {
    const p = menungguTunai();
    setMenungguTunai(null);
    if (p === null) return;
    if (jumlahBelumTerkirim() > 0) {
      setMenungguKonfirmasi({ posisi: p, uangTunai });
      return;
    }
    keluarDengan(p, uangTunai);
  };

  /** The session-end upload starts (it reads the session first), then the exit. */
  const keluarDengan = (p: string, uangTunai: number) => {
    void kirimSesiSelesai(uangTunai);
    setPosisi(p);
    setMenuTerbuka(false);
  };

  return (
    <Show when={kunci() && tujuanPemeriksaan(kunci()!) === null} fallback={<Memuat M={() => ({ tipe: "logo" })} />}>
      <ProsesRespon res={pengguna}>
        <Show when={penggunaTerpilih()} fallback={<p class="p-6 text-center">Tidak ada data</p>}>
          {(p) => (
            <div class="flex h-full w-full flex-col">
              <Header
                status-koneksi={koneksi()}
                belum-terkirim={jumlahBelumTerkirim()}
                ditolak={jumlahDitolak()}
                buka-ditolak={() => setDitolakTerbuka(true)}
                pengguna={p()}
                posisi-navigasi={posisi()}
                atur-posisi-navigasi={pilihPosisi}
                atur-batang-navigasi={() => setMenuTerbuka(true)}
              />
              <main class="relative min-h-0 flex-1">
                <Show when={tampilanPosisi(posisi())} keyed>
                  {(tampil) =>
                    tampil({
                      get niTempatUsaha() {
                        return kunci()!.niTempatUsaha;
                      },
                      get pengguna() {
                        return p();
                      },
                      get koneksi() {
                        return koneksi();
                      },
                      get namaTempatUsaha() {
                        const r = tempatUsaha();
                        return (Array.isArray(r) ? r[0]?.nama : undefined) ?? "";
                      },
                    })
                  }
                </Show>
              </main>
              <Presence>
                <Show when={menuTerbuka()}>
                  <LatarMenu atur-ulang={() => setMenuTerbuka(false)} />
                </Show>
              </Presence>
              <Presence>
                <Show when={menuTerbuka()}>
                  <MenuNavigasi
                    menu={menu()}
                    tipe-pengguna={p().tipe}
                    tempat-usaha={tempatUsaha}
                    posisi-navigasi={posisi()}
                    atur-posisi-navigasi={pilihPosisi}
                    atur-ulang={() => setMenuTerbuka(false)}
                  />
                </Show>
              </Presence>
              <LapisanJendela>
                <Show when={menungguTunai() !== null}>
                  <JendelaMasukanUangTunai fungsi={setelahTunai} atur-ulang={() => setMenungguTunai(null)} />
                </Show>
              </LapisanJendela>
              <LapisanJendela>
                <Show when={ditolakTerbuka()}>
                  <JendelaDitolak atur-ulang={() => setDitolakTerbuka(false)} />
                </Show>
              </LapisanJendela>
              <LapisanJendela>
                <Show when={menungguKonfirmasi()}>
                  {(k) => (
                    <JendelaBelumTerkirim
                      jumlah={jumlahBelumTerkirim()}
                      lanjutkan={() => {
                        const { posisi: p, uangTunai } = k();
                        setMenungguKonfirmasi(null);
                        keluarDengan(p, uangTunai);
                      }}
                      atur-ulang={() => setMenungguKonfirmasi(null)}
                    />
                  )}
                </Show>
              </LapisanJendela>
            </div>
          )}
        </Show>
      </ProsesRespon>
    </Show>
  );
}
