// The tour drawn over the running screens: the darkening with its click barrier, the ring round
// the one element to press next, and the card (or, minimised, a pill). The shell mounts it once.
import { useLocation } from "@solidjs/router";
import { ArrowRight, ChevronDown, ChevronUp, CircleCheck, Sparkles, X } from "lucide-solid";
import { Motion, Presence } from "solid-motionone";
import { Show, createEffect, createMemo, createSignal, on, onCleanup, onMount, untrack, type JSX } from "solid-js";
import { KURVA_GAYA, gerakDikurangi, naikMasuk, pegasJendela, tombolIkon, tombolUtama } from "../dasar/gerak";
import { adaJendelaTerbuka } from "../dasar/lapisan";
import {
  batangNavigasiTerbukaTur,
  langkahBerjalan,
  langkahTur,
  lanjutkanTur,
  nomorLangkah,
  posisiNavigasiTur,
  selesaikanTur,
  subLangkahEditProduk,
} from "../layanan/tur";
import { barisKonteks, deskripsiDari, instruksi, kemajuanDari, type DeskripsiTur, type Keadaan } from "./konteks";
import { cariTarget, letakKartu, perluDigulir, persenKemajuan, samaPersegi, ukurElemen, type Letak, type Persegi } from "./sorotan";

/** Measurements again after these delays, for targets still sliding or loading in. */
const UKUR_LAGI_MS = [60, 220, 420, 560];
const LAMA_GERAK_MS = 300;
/** About a second of frames: longer than any entrance the screens play. */
const BINGKAI_IKUT_GERAK = 60;

/** The tour is drawn only over the main screen and the back-office editors. */
export function jalurTur(jalur: string): boolean {
  return jalur === "/utama" || jalur.startsWith("/manajemen/");
}

const GAYA_LETAK: Record<Letak, JSX.CSSProperties> = {
  "kiri-bawah": { left: "1rem", top: "calc(100% - 1rem)", transform: "translate(0, -100%)" },
  "kanan-bawah": { left: "calc(100% - 1rem)", top: "calc(100% - 1rem)", transform: "translate(-100%, -100%)" },
  "kanan-atas": { left: "calc(100% - 1rem)", top: "1rem", transform: "translate(-100%, 0)" },
  "kiri-atas": { left: "1rem", top: "1rem", transform: "translate(0, 0)" },
};

const lintas = (sifat: string) => (gerakDikurangi() ? "none" : sifat.split(" ").map((s) => `${s} ${LAMA_GERAK_MS}ms ${KURVA_GAYA}`).join(", "));

function px(p: Persegi) {
  return { atas: `${p.atas}px`, kiri: `${p.kiri}px`, lebar: `${p.lebar}px`, tinggi: `${p.tinggi}px`, bawah: `${p.atas + p.tinggi}px`, kanan: `${p.kiri + p.lebar}px` };
}

/** The four transparent panels round the ring: every click outside it lands on one of them. */
function Penghalang(props: { p: Persegi }) {
  const g = () => px(props.p);
  const gaya = (s: JSX.CSSProperties): JSX.CSSProperties => ({ position: "fixed", transition: lintas("top left width height"), ...s });
  return (
    <>
      <div data-tur-panel="atas" class="z-[25]" style={gaya({ top: "0px", left: "0px", width: "100%", height: g().atas })} />
      <div data-tur-panel="bawah" class="z-[25]" style={gaya({ top: g().bawah, left: "0px", width: "100%", height: `calc(100% - ${g().bawah})` })} />
      <div data-tur-panel="kiri" class="z-[25]" style={gaya({ top: g().atas, left: "0px", width: g().kiri, height: g().tinggi })} />
      <div data-tur-panel="kanan" class="z-[25]" style={gaya({ top: g().atas, left: g().kanan, width: `calc(100% - ${g().kanan})`, height: g().tinggi })} />
    </>
  );
}

/** The card: where the tour stands, what to do, and the ways on. */
function KartuTur(props: {
  deskripsi: DeskripsiTur;
  nomor: number;
  sekarang: number;
  total: number;
  instruksi: string;
  perkecil: () => void;
  lewati: () => void;
  aksi: () => void;
}) {
  const persen = () => persenKemajuan(props.nomor, props.sekarang, props.total);
  const tombolKecil = "grid h-8 w-8 place-items-center rounded-full hover:bg-slate-100 dark:hover:bg-slate-800";
  let akar: HTMLElement | undefined;
  // A card playing its exit takes no more clicks: the pill or the next card is already there.
  onCleanup(() => akar?.setAttribute("inert", ""));
  return (
    <Motion.section
      ref={akar}
      {...naikMasuk()}
      transition={pegasJendela()}
      data-tur-kartu=""
      class="flex w-[calc(100vw-2rem)] flex-col gap-3 rounded-2xl border border-slate-200 bg-white p-4 text-slate-900 shadow-2xl sm:w-96 dark:border-slate-700 dark:bg-slate-900 dark:text-slate-100"
    >
      <div class="flex items-center gap-3">
        <span class="grid h-9 w-9 shrink-0 place-items-center rounded-xl bg-amber-100 text-amber-600 dark:bg-amber-950 dark:text-amber-300">
          <Sparkles size={18} />
        </span>
        <p class="min-w-0 flex-1 text-xs font-semibold text-slate-500 dark:text-slate-400" data-tur-tahap="">
          {`Tahap ${props.nomor}/8 • Langkah ${props.sekarang}/${props.total}`}
        </p>
        <Motion.button {...tombolIkon()} type="button" class={tombolKecil} title="Perkecil panduan" aria-label="Perkecil panduan" onClick={() => props.perkecil()}>
          <ChevronDown size={18} />
        </Motion.button>
        <Motion.button {...tombolIkon()} type="button" class={tombolKecil} title="Lewati tur" aria-label="Lewati tur" onClick={() => props.lewati()}>
          <X size={18} />
        </Motion.button>
      </div>
      <div class="h-1.5 overflow-hidden rounded-full bg-slate-100 dark:bg-slate-800">
        <div data-tur-kemajuan={persen()} class="h-full rounded-full bg-amber-400" style={{ width: `${persen()}%`, transition: lintas("width") }} />
      </div>
      <h2 class="text-lg font-bold leading-snug">{props.deskripsi.judul}</h2>
      <p class="text-sm text-slate-600 dark:text-slate-300" data-tur-instruksi="">
        {props.instruksi}
      </p>
      <div class="flex items-center justify-between gap-3 pt-1">
        <button
          type="button"
          class="text-sm font-semibold text-slate-500 hover:text-slate-700 dark:text-slate-400 dark:hover:text-slate-200"
          onClick={() => props.lewati()}
        >
          Lewati
        </button>
        <Show when={props.deskripsi.labelAksi !== undefined && props.deskripsi.aksi !== undefined}>
          <Motion.button
            {...tombolUtama()}
            type="button"
            data-tur-aksi=""
            class={props.deskripsi.tombolSelesai ? "tombol-dasar bg-green-600 text-white shadow-sm hover:bg-green-500" : "tombol-terang-biru"}
            onClick={() => props.aksi()}
          >
            {props.deskripsi.labelAksi}
            <Show when={props.deskripsi.tombolSelesai} fallback={<ArrowRight size={18} />}>
              <CircleCheck size={18} />
            </Show>
          </Motion.button>
        </Show>
      </div>
    </Motion.section>
  );
}

export default function TurKasir() {
  const lokasi = useLocation();
  const [minimal, setMinimal] = createSignal(false);
  const [sorotan, setSorotan] = createSignal("");
  const [persegi, setPersegi] = createSignal<Persegi | null>(null, { equals: samaPersegi });
  const [layar, setLayar] = createSignal({ lebar: window.innerWidth, tinggi: window.innerHeight });

  const langkah = () => langkahBerjalan(langkahTur());
  const aktif = () => langkah() !== null && jalurTur(lokasi.pathname);
  const jendela = () => adaJendelaTerbuka();
  const keadaan = (): Keadaan => ({
    jalur: lokasi.pathname,
    posisi: posisiNavigasiTur(),
    subLangkah: subLangkahEditProduk(),
    batangTerbuka: batangNavigasiTerbukaTur(),
    jendela: jendela(),
    sorotan: sorotan(),
  });
  // The row object stays the same while the context does, so the description only changes with it.
  const baris = createMemo(() => {
    const l = langkah();
    return l === null ? null : barisKonteks(l, keadaan());
  });
  const deskripsi = createMemo(() => {
    const b = baris();
    return b === null ? null : deskripsiDari(b);
  });
  const kemajuan = () => {
    const b = baris();
    return b === null ? { sekarang: 0, total: 0 } : kemajuanDari(b, keadaan());
  };
  const nomor = () => {
    const l = langkah();
    return l === null ? null : nomorLangkah(l);
  };

  // Every change of step brings the card back.
  createEffect(on(langkahTur, () => setMinimal(false), { defer: true }));

  onMount(() => {
    const ubahUkuran = () => setLayar({ lebar: window.innerWidth, tinggi: window.innerHeight });
    // Capture on the window runs before the menu's own Escape closes it, so "menu open" is still true here.
    const lepasTombol = (e: KeyboardEvent) => {
      if (e.key === "Escape" && aktif() && !minimal() && !batangNavigasiTerbukaTur()) setMinimal(true);
    };
    window.addEventListener("resize", ubahUkuran);
    window.addEventListener("keyup", lepasTombol, true);
    onCleanup(() => {
      window.removeEventListener("resize", ubahUkuran);
      window.removeEventListener("keyup", lepasTombol, true);
    });
  });

  /** Follows the target of one description until the description changes or the tour steps aside. */
  function ikuti(d: DeskripsiTur) {
    let pertama = true;
    let bingkai = 0;
    let diamati: Element | null = null;
    // A target that slides in (a menu entry, a card) moves by transforms no watcher sees: while it
    // still moves, it is measured again next frame, for a bounded number of frames per trigger.
    let kotakTerakhir = "";
    let ikutGerak = 0;
    const kosongkan = () => {
      setSorotan("");
      setPersegi(null);
    };
    const ukur = () => {
      if (adaJendelaTerbuka() || d.selector === "") return kosongkan();
      const t = cariTarget(d.selector);
      if (!t) return kosongkan();
      if (t.el !== diamati) {
        pengamatUkuran?.disconnect();
        pengamatUkuran?.observe(t.el);
        if (t.el.parentElement) pengamatUkuran?.observe(t.el.parentElement);
        diamati = t.el;
      }
      // Scrolled once per description, never for a whole form: the user may be scrolling it.
      if (pertama && !d.formPenuh) {
        const r = t.el.getBoundingClientRect();
        if (perluDigulir({ atas: r.top, bawah: r.bottom, kiri: r.left, kanan: r.right }, window.innerHeight)) {
          t.el.scrollIntoView({ behavior: gerakDikurangi() ? "auto" : "smooth", block: "center" });
        }
      }
      pertama = false;
      setSorotan(t.selector);
      setPersegi(ukurElemen(t.el, d.formPenuh));
      const r = t.el.getBoundingClientRect();
      const kotak = `${r.left},${r.top},${r.width},${r.height}`;
      if (kotak !== kotakTerakhir && ikutGerak-- > 0) minta();
      kotakTerakhir = kotak;
    };
    const minta = () => {
      if (bingkai !== 0) return;
      bingkai = requestAnimationFrame(() => {
        bingkai = 0;
        ukur();
      });
    };
    const jadwalkan = () => {
      ikutGerak = BINGKAI_IKUT_GERAK;
      minta();
    };
    const pengamatUkuran = typeof ResizeObserver === "function" ? new ResizeObserver(jadwalkan) : null;
    const pengamatDokumen = new MutationObserver(jadwalkan);
    pengamatDokumen.observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ["data-tur", "class"] });
    window.addEventListener("resize", jadwalkan);
    document.addEventListener("scroll", jadwalkan, { capture: true, passive: true });
    jadwalkan();
    const pewaktu = UKUR_LAGI_MS.map((ms) => setTimeout(jadwalkan, ms));
    onCleanup(() => {
      cancelAnimationFrame(bingkai);
      pewaktu.forEach(clearTimeout);
      pengamatDokumen.disconnect();
      pengamatUkuran?.disconnect();
      window.removeEventListener("resize", jadwalkan);
      document.removeEventListener("scroll", jadwalkan, { capture: true });
    });
  }

  createEffect(() => {
    const d = deskripsi();
    if (!aktif() || d === null || minimal()) {
      setSorotan("");
      setPersegi(null);
      return;
    }
    untrack(() => ikuti(d));
  });

  const letak = () =>
    letakKartu({
      minimal: minimal(),
      jendela: jendela(),
      formPenuh: deskripsi()?.formPenuh ?? false,
      persegi: persegi(),
      lebarJendela: layar().lebar,
      tinggiJendela: layar().tinggi,
    });
  const digelapkan = () => aktif() && deskripsi() !== null && !minimal() && !jendela();
  const jalankanAksi = (d: DeskripsiTur) => {
    const ke = d.aksi;
    if (ke === undefined) return;
    void (ke === "selesai" ? selesaikanTur() : lanjutkanTur(ke)).catch((e: unknown) => console.error(e));
  };
  const lewati = () => void selesaikanTur().catch((e: unknown) => console.error(e));

  return (
    <>
      <Show when={digelapkan()}>
        <Show when={persegi()} fallback={<div data-tur-gelap="" class="fixed inset-0 z-[25] bg-slate-900/70" />}>
          {(p) => (
            <>
              <Show when={!deskripsi()?.formPenuh}>
                <Penghalang p={p()} />
              </Show>
              <div
                data-tur-cincin=""
                data-sorotan={sorotan()}
                class="pointer-events-none fixed z-[25] rounded-xl border-2 border-amber-400"
                style={{
                  top: px(p()).atas,
                  left: px(p()).kiri,
                  width: px(p()).lebar,
                  height: px(p()).tinggi,
                  "box-shadow": "0 0 0 4px rgb(251 191 36 / 0.35), 0 0 22px 6px rgb(251 191 36 / 0.55), 0 0 0 200vmax rgb(15 23 42 / 0.72)",
                  transition: lintas("top left width height"),
                }}
              />
            </>
          )}
        </Show>
      </Show>

      {/* Always mounted, so the card plays its exit when the tour ends. */}
      <div data-tur-letak={letak()} class="fixed z-[26]" style={{ ...GAYA_LETAK[letak()], transition: lintas("left top transform") }}>
        <Presence>
          <Show when={aktif() && !minimal() ? deskripsi() : null}>
            {(d) => (
              <KartuTur
                deskripsi={d()}
                nomor={nomor() ?? 0}
                sekarang={kemajuan().sekarang}
                total={kemajuan().total}
                instruksi={instruksi(d(), sorotan())}
                perkecil={() => setMinimal(true)}
                lewati={lewati}
                aksi={() => jalankanAksi(d())}
              />
            )}
          </Show>
        </Presence>
        <Show when={aktif() && deskripsi() !== null && minimal()}>
          <Motion.button
            {...tombolUtama()}
            type="button"
            data-tur-pil=""
            class="flex items-center gap-2 rounded-full border border-slate-200 bg-white px-4 py-2 text-sm font-semibold text-slate-900 shadow-xl dark:border-slate-700 dark:bg-slate-900 dark:text-slate-100"
            onClick={() => setMinimal(false)}
          >
            <Sparkles size={16} class="text-amber-500" />
            {`Tur Fitur (${nomor()}/8)`}
            <ChevronUp size={16} />
          </Motion.button>
        </Show>
      </div>
    </>
  );
}
