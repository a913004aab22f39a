// Sign-in: the form, or the web sign-in whose one-time key comes back as a deep link.
import { useNavigate } from "@solidjs/router";
import { Eye, EyeOff } from "lucide-solid";
import { Motion } from "solid-motionone";
import { Show, createSignal, onCleanup, onMount } from "solid-js";
import KolomIsian from "../komponen/KolomIsian";
import Lottie from "../komponen/Lottie";
import TombolKirim from "../komponen/TombolKirim";
import type { StatusMemuat } from "../komponen/jenis";
import { buatNotifikasi, pesanGagal } from "../layar-bersama";
import {
  ALAMAT_MASUK_AKUN,
  bacaPenyimpanan,
  hapusPenyimpanan,
  invoke,
  konfigurasiAplikasi,
  listen,
  permintaan,
  tulisPenyimpanan,
  versiAplikasi,
} from "../penyimpanan";
import { ambilKataSandi, hapusKataSandi, simpanKataSandi } from "../rahasia";
import { tombolUtama } from "../shell/gerak";

export const LAYANAN = "Tendara";
export const JALUR_MASUK_WEB = "/tendara/masuk";

export type HasilMasuk = { ni: string } | { pesan: string };

/** The sign-in reply as the screen uses it: the account's `ni`, or the message to show. */
export function petakanBalasanMasuk(hasil: unknown): HasilMasuk {
  if (hasil === null) return { pesan: "Akun tidak ditemukan" };
  const pesan = pesanGagal(hasil);
  if (pesan !== null) return { pesan };
  const akun: unknown = Array.isArray(hasil) ? hasil[0] : undefined;
  if (akun && typeof akun === "object" && typeof (akun as { ni?: unknown }).ni === "string") return { ni: (akun as { ni: string }).ni };
  // A success that names no account cannot be used.
  return { pesan: pesanGagal("G")! };
}

/** The web sign-in page with the address the website hands the key back to. */
export function alamatMasukWeb(hostMasukWeb: string, domain: string): string {
  const kembali = `tendara://${domain}${JALUR_MASUK_WEB}?km=`;
  return `${hostMasukWeb}/pendaftaran?td=${encodeURIComponent(kembali)}`;
}

/** The sign-in key of a deep link, or null when the link is not a web sign-in. */
export function kunciDariTautan(url: string | undefined): string | null {
  if (!url) return null;
  let u: URL;
  try {
    u = new URL(url);
  } catch {
    return null;
  }
  if (u.pathname !== JALUR_MASUK_WEB) return null;
  return u.searchParams.get("km");
}

async function coba<T>(p: Promise<T>): Promise<T | undefined> {
  try {
    return await p;
  } catch {
    return undefined;
  }
}

export default function Masuk() {
  const navigasi = useNavigate();
  const notifikasi = buatNotifikasi();
  const [nama, setNama] = createSignal("");
  const [sandi, setSandi] = createSignal("");
  const [ingat, setIngat] = createSignal(false);
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [terlihat, setTerlihat] = createSignal(false);
  const [versi, setVersi] = createSignal("...");
  let namaTersimpan = "";

  onMount(async () => {
    namaTersimpan = await bacaPenyimpanan({ kunci: "NamaAkunAtauAlamatSurel" });
    // Without a keyring the password is simply not remembered.
    const sandiTersimpan = namaTersimpan === "" ? "" : ((await coba(ambilKataSandi(namaTersimpan))) ?? "");
    setNama(namaTersimpan);
    setSandi(sandiTersimpan);
    if (sandiTersimpan !== "") setIngat(true);
  });

  onMount(() => {
    versiAplikasi().then(setVersi, (e: unknown) => console.error(e));
  });

  const ingatKredensial = async (namaBaru: string, sandiBaru: string) => {
    const akunLama = namaTersimpan;
    if (ingat()) {
      await tulisPenyimpanan([{ kunci: "NamaAkunAtauAlamatSurel", nilai: namaBaru }]);
      if (akunLama !== "" && akunLama !== namaBaru) await coba(hapusKataSandi(akunLama));
      if (namaBaru !== "") await coba(simpanKataSandi(namaBaru, sandiBaru));
    } else {
      await hapusPenyimpanan({ kunci: ["NamaAkunAtauAlamatSurel"] });
      for (const akun of new Set([akunLama, namaBaru])) if (akun !== "") await coba(hapusKataSandi(akun));
    }
  };

  const masuk = async (muatan: { nama: string; sandi: string; kunci: string | null }) => {
    setMemuat({ tipe: "lingkaran" });
    const hasil = petakanBalasanMasuk(
      await permintaan({
        alamat: ALAMAT_MASUK_AKUN,
        muatan: { layanan: LAYANAN, "nama-akun-atau-alamat-surel": muatan.nama, "kata-sandi": muatan.sandi, "kunci-masuk": muatan.kunci },
      }),
    );
    if ("pesan" in hasil) {
      setSandi("");
      setMemuat(null);
      notifikasi.gagal(hasil.pesan);
      return;
    }
    setMemuat(null);
    if (muatan.kunci === null) await ingatKredensial(muatan.nama, muatan.sandi);
    await tulisPenyimpanan([{ kunci: "Ni", nilai: hasil.ni }]);
    navigasi("/pembuatan-admin", { replace: true });
  };

  onMount(() => {
    let aktif = true;
    let lepas: (() => void) | undefined;
    onCleanup(() => {
      aktif = false;
      lepas?.();
    });
    listen("deep-link://new-url", (urls) => {
      const kunci = kunciDariTautan(urls?.[0]);
      if (kunci !== null) void masuk({ nama: "_", sandi: "_", kunci });
    }).then((f) => {
      if (aktif) lepas = f;
      else f();
    });
  });

  const buka = async (pilih: (k: Awaited<ReturnType<typeof konfigurasiAplikasi>>) => string) => {
    try {
      await invoke("opener.open_url", { url: pilih(await konfigurasiAplikasi()) });
    } catch (e) {
      console.error(e);
    }
  };

  return (
    <div class="grid h-full w-full overflow-auto md:grid-cols-2">
      <div class="hidden items-center justify-center p-6 md:flex">
        <Lottie sumber="/panduan/Isometric data analysis.lottie" class="aspect-square max-h-[75vh] w-full max-w-[75vh]" />
      </div>
      <div class="flex items-center justify-center p-6">
        <form
          class="flex w-full max-w-md flex-col gap-4"
          onSubmit={(e) => {
            e.preventDefault();
            if (memuat()) return;
            void masuk({ nama: nama(), sandi: sandi(), kunci: null });
          }}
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
            <button type="button" class="tautan text-sm" onClick={() => void buka((k) => `${k.hostMasukWeb}/atur-ulang-kata-sandi`)}>
              Lupa kata sandi?
            </button>
          </div>
          <TombolKirim M={memuat} teks="Masuk" />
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
      <notifikasi.Tampilan />
    </div>
  );
}
