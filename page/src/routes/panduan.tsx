// The guide: three slides, moved by clicks on either half of the window or by a touch drag.
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { For, createSignal, onCleanup, onMount } from "solid-js";
import Lottie from "../komponen/Lottie";
import { gerakDikurangi, tombolUtama } from "../dasar/gerak";

export const SLIDE = [
  {
    animasi: "/panduan/Business financial and sales goals.lottie",
    judul: "Kelola Bisnis Lebih Mudah",
    teks: "Nikmati kemudahan mengatur penjualan, persediaan, dan laporan hanya dengan satu aplikasi. Bisnismu, lebih terorganisir setiap hari.",
  },
  {
    animasi: "/panduan/Business.lottie",
    judul: "Transaksi Cepat, Bisnis Hebat",
    teks: "Tingkatkan efisiensi bisnismu dengan sistem pembayaran cepat dan laporan otomatis yang siap kapan saja.",
  },
  {
    animasi: "/panduan/Isometric data analysis.lottie",
    judul: "Waktunya Bisnis Naik Level",
    teks: "Siap-siap! Mulai sekarang, semua transaksi bisa kamu kelola dengan lebih cepat dan praktis, langsung dari perangkatmu.",
  },
] as const;

/** A drag of at least this share of the window width turns the slide. */
export const AMBANG_SERET = 0.1;

/** The slide after a click at `x` in a window `lebar` wide. */
export function slideSetelahKlik(indeks: number, x: number, lebar: number): number {
  if (x >= lebar / 2) return Math.min(indeks + 1, SLIDE.length - 1);
  return Math.max(indeks - 1, 0);
}

/** The slide after a drag that ended `geser` pixels from where it began. */
export function slideSetelahSeret(indeks: number, geser: number, lebar: number): number {
  if (geser <= -AMBANG_SERET * lebar && indeks < SLIDE.length - 1) return indeks + 1;
  if (geser >= AMBANG_SERET * lebar && indeks > 0) return indeks - 1;
  return indeks;
}

export default function Panduan() {
  const navigasi = useNavigate();
  const [indeks, setIndeks] = createSignal(0);
  const [geser, setGeser] = createSignal(0);
  const [menyeret, setMenyeret] = createSignal(false);
  const [lebar, setLebar] = createSignal(window.innerWidth);
  let xAwal = 0;

  onMount(() => {
    const ubahUkuran = () => setLebar(window.innerWidth);
    window.addEventListener("resize", ubahUkuran);
    onCleanup(() => window.removeEventListener("resize", ubahUkuran));
  });

  const terakhir = () => indeks() === SLIDE.length - 1;

  return (
    <div
      class="flex h-full w-full select-none flex-col overflow-hidden bg-terang-biru py-6 text-white"
      data-uji="panduan"
      onClick={(e) => setIndeks((i) => slideSetelahKlik(i, e.clientX, lebar()))}
      onTouchStart={(e) => {
        xAwal = e.touches[0]?.clientX ?? 0;
        setMenyeret(true);
      }}
      onTouchMove={(e) => setGeser((e.touches[0]?.clientX ?? xAwal) - xAwal)}
      onTouchEnd={() => {
        setIndeks((i) => slideSetelahSeret(i, geser(), lebar()));
        setMenyeret(false);
        setGeser(0);
      }}
    >
      <img
        src="/teks-logo-tendara.png"
        alt="Tendara"
        draggable={false}
        class="mx-auto w-32 [@media(min-height:540px)]:w-44 md:[@media(min-height:540px)]:w-48"
      />
      <div class="min-h-0 flex-1">
        <div
          class="flex h-full"
          data-uji="jalur-slide"
          style={{
            transform: `translateX(${geser() - indeks() * lebar()}px)`,
            transition: menyeret() || gerakDikurangi() ? "none" : "transform 0.4s ease",
          }}
        >
          <For each={SLIDE}>
            {(s) => (
              <section
                class="flex h-full shrink-0 items-center justify-center gap-6 px-8 [@media(min-height:540px)]:flex-col"
                style={{ width: `${lebar()}px` }}
              >
                <Lottie sumber={s.animasi} class="aspect-square h-auto max-h-[45vh] w-[45vh] max-w-[45%] [@media(min-height:540px)]:max-w-full" />
                <div class="max-w-xl [@media(min-height:540px)]:text-center">
                  <h2 class="mb-2 text-2xl font-bold md:text-3xl">{s.judul}</h2>
                  <p class="text-base md:text-lg">{s.teks}</p>
                </div>
              </section>
            )}
          </For>
        </div>
      </div>
      <div class="flex items-center px-8">
        <div class="hidden flex-1 md:block" />
        <div class="flex flex-1 items-center md:justify-center gap-2" data-uji="titik-posisi">
          <For each={SLIDE}>
            {(_, i) => (
              <span
                class="block rounded-sm bg-yellow-400"
                data-aktif={i() === indeks() ? "" : undefined}
                style={{
                  width: i() === indeks() ? "2rem" : "0.5rem",
                  height: i() === indeks() ? "0.2rem" : "0.5rem",
                  transition: gerakDikurangi() ? "none" : "width 0.3s ease-out, height 0.3s ease-out",
                }}
              />
            )}
          </For>
        </div>
        <div class="flex flex-1 justify-end">
          <Motion.button
            {...tombolUtama()}
            type="button"
            class="tombol-emas font-bold"
            onClick={(e) => {
              e.stopPropagation();
              navigasi("/masuk", { replace: true });
            }}
          >
            {terakhir() ? "Lanjut" : "Lewati"}
          </Motion.button>
        </div>
      </div>
    </div>
  );
}
