// The update panel's phases and the figures of a running download, apart from the view.
import { createSignal, type Accessor } from "solid-js";
import { periksaPembaruan, unduhDanPasangPembaruan, type PembaruanDitemukan, type PeristiwaKemajuan } from "../../../layanan/pembaruan";

export type FasePembaruan = "siap" | "memeriksa" | "terbaru" | "tersedia" | "mengunduh" | "terpasang" | "galat";

export const GAGAL_MEMERIKSA = "Tidak dapat memeriksa pembaruan dari server.";
export const GAGAL_MEMASANG = "Gagal mengunduh atau memasang pembaruan.";
/** Shown in the error box when a failure left no text at all. */
export const GALAT_KOSONG = "Tidak dapat terhubung ke server pembaruan.";

const BITA_PER_MB = 1_048_576;

/** 0 while the total is unknown; otherwise rounded and never past 100. */
export function persenKemajuan(terunduh: number, total: number): number {
  if (total <= 0) return 0;
  return Math.min(100, Math.round((terunduh / total) * 100));
}

/** A just-started download still shows a sliver. */
export function lebarBatang(persen: number): number {
  return Math.max(5, persen);
}

/** Megabytes with one decimal digit and a full stop. */
export function teksUkuran(bita: number): string {
  if (bita <= 0) return "0 MB";
  return (bita / BITA_PER_MB).toFixed(1) + " MB";
}

/** A failure's own message, or the fallback when it carries none. */
export function pesanKegagalan(e: unknown, cadangan: string): string {
  if (e instanceof Error && e.message.trim() !== "") return e.message;
  if (typeof e === "string" && e.trim() !== "") return e;
  return cadangan;
}

export interface LayananPembaruan {
  periksa(): Promise<PembaruanDitemukan | null>;
  unduhDanPasang(padaKemajuan: (p: PeristiwaKemajuan) => void): Promise<void>;
}

export interface MesinPembaruan {
  fase: Accessor<FasePembaruan>;
  pembaruan: Accessor<PembaruanDitemukan | null>;
  total: Accessor<number>;
  terunduh: Accessor<number>;
  galat: Accessor<string>;
  /** From `siap`, `terbaru` or `galat`; ignored while something is already running. */
  periksa(): Promise<void>;
  /** Only from `tersedia`, with an update found that this program can install. */
  unduhDanPasang(): Promise<void>;
}

const LAYANAN_SHELL: LayananPembaruan = { periksa: periksaPembaruan, unduhDanPasang: unduhDanPasangPembaruan };

/** One panel's state, starting at `siap`; a panel shown again makes a new one. */
export function buatMesinPembaruan(layanan: LayananPembaruan = LAYANAN_SHELL): MesinPembaruan {
  const [fase, setFase] = createSignal<FasePembaruan>("siap");
  const [pembaruan, setPembaruan] = createSignal<PembaruanDitemukan | null>(null);
  const [total, setTotal] = createSignal(0);
  const [terunduh, setTerunduh] = createSignal(0);
  const [galat, setGalat] = createSignal("");

  const gagal = (teks: string) => {
    setGalat(teks);
    setFase("galat");
  };

  const periksa = async () => {
    const f = fase();
    if (f !== "siap" && f !== "terbaru" && f !== "galat") return;
    setFase("memeriksa");
    setGalat("");
    try {
      const ditemukan = await layanan.periksa();
      setPembaruan(ditemukan);
      setFase(ditemukan ? "tersedia" : "terbaru");
    } catch (e) {
      console.error(e);
      gagal(pesanKegagalan(e, GAGAL_MEMERIKSA));
    }
  };

  const padaKemajuan = (p: PeristiwaKemajuan) => {
    if (p.event === "Started") setTotal(p.data.contentLength ?? 0);
    else if (p.event === "Progress") setTerunduh((n) => n + (p.data.chunkLength ?? 0));
    else if (p.event === "Finished") setFase("terpasang");
  };

  const unduhDanPasang = async () => {
    const p = pembaruan();
    if (fase() !== "tersedia" || p === null || p["tidak-dapat-dipasang"] !== undefined) return;
    setFase("mengunduh");
    setTotal(0);
    setTerunduh(0);
    try {
      await layanan.unduhDanPasang(padaKemajuan);
      setFase("terpasang");
    } catch (e) {
      console.error(e);
      gagal(pesanKegagalan(e, GAGAL_MEMASANG));
    }
  };

  return { fase, pembaruan, total, terunduh, galat, periksa, unduhDanPasang };
}
