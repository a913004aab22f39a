// The image field: a square button that opens a file chooser; the chosen picture is cut to its
// centre square, scaled down to at most 256 px, and handed back as base64 PNG (no data-URL prefix).
import { Motion } from "solid-motionone";
import { Show, createEffect, createSignal, createUniqueId } from "solid-js";
import type { Gambar } from "@tendara/contract";
import { tombolUtama } from "../dasar/gerak";
import { alamatMedia } from "../layanan/konfigurasi";

/** The field's value when it holds a picture: the contract's media reference. */
export type NilaiGambar = NonNullable<Gambar>;

export const SISI_MAKS = 256;

/** The centre square of a w × h picture and the side of the canvas it is drawn on (no enlargement). */
export function potonganTengah(lebar: number, tinggi: number): { sx: number; sy: number; s: number; sisi: number } {
  const s = Math.min(lebar, tinggi);
  return { sx: (lebar - s) / 2, sy: (tinggi - s) / 2, s, sisi: Math.min(SISI_MAKS, s) };
}

/** The base64 part of a data URL: the text after its first comma. */
export function base64DariDataUrl(dataUrl: string): string {
  return dataUrl.slice(dataUrl.indexOf(",") + 1);
}

/** Draws the centre square of a decoded picture onto a square canvas and encodes it as PNG. */
export function pangkasKePng(gambar: HTMLImageElement): string {
  const { sx, sy, s, sisi } = potonganTengah(gambar.naturalWidth, gambar.naturalHeight);
  const kanvas = document.createElement("canvas");
  kanvas.width = sisi;
  kanvas.height = sisi;
  const ctx = kanvas.getContext("2d");
  if (!ctx) throw new Error("canvas 2d tidak tersedia");
  ctx.drawImage(gambar, sx, sy, s, s, 0, 0, sisi, sisi);
  return kanvas.toDataURL("image/png");
}

/** A picture at its natural size, encoded as PNG. */
export function utuhKePng(gambar: HTMLImageElement): string {
  const kanvas = document.createElement("canvas");
  kanvas.width = gambar.naturalWidth;
  kanvas.height = gambar.naturalHeight;
  const ctx = kanvas.getContext("2d");
  if (!ctx) throw new Error("canvas 2d tidak tersedia");
  ctx.drawImage(gambar, 0, 0);
  return kanvas.toDataURL("image/png");
}

function muatGambar(alamat: string): Promise<HTMLImageElement> {
  return new Promise((selesai, gagal) => {
    const img = new Image();
    img.onload = () => selesai(img);
    img.onerror = () => gagal(new Error("gambar tidak dapat dibaca"));
    img.src = alamat;
  });
}

/** Reads a chosen file into a media reference; null when it cannot be decoded. */
export async function gambarDariBerkas(berkas: Blob & { name: string }): Promise<{ dataUrl: string; nilai: NilaiGambar } | null> {
  const sementara = URL.createObjectURL(berkas);
  try {
    const dataUrl = pangkasKePng(await muatGambar(sementara));
    return { dataUrl, nilai: { sumber: base64DariDataUrl(dataUrl), deskripsi: berkas.name } };
  } catch {
    return null;
  } finally {
    URL.revokeObjectURL(sementara);
  }
}

export default function KolomIsianGambar(props: { nilai: NilaiGambar | null | undefined; "atur-nilai": (nilai: NilaiGambar | null) => void }) {
  const id = createUniqueId();
  let masukan!: HTMLInputElement;
  const [src, setSrc] = createSignal("");
  const [namaBerkas, setNamaBerkas] = createSignal("");
  // The file chosen last; a later choice that finishes first must not be overwritten.
  let pilihanKe = 0;

  // An existing image (a stored record): show it from the media host, then carry the picture itself.
  createEffect(() => {
    const nilai = props.nilai;
    if (!nilai || namaBerkas() !== "" || src() !== "") return;
    const ke = pilihanKe;
    void (async () => {
      try {
        const alamat = await alamatMedia(nilai.sumber, SISI_MAKS);
        if (ke !== pilihanKe) return;
        setSrc(alamat);
        const r = await fetch(alamat);
        if (!r.ok) throw new Error(`HTTP ${r.status}`);
        const sementara = URL.createObjectURL(await r.blob());
        try {
          const png = utuhKePng(await muatGambar(sementara));
          if (ke !== pilihanKe || props.nilai !== nilai) return;
          props["atur-nilai"]({ sumber: base64DariDataUrl(png), deskripsi: nilai.deskripsi });
        } finally {
          URL.revokeObjectURL(sementara);
        }
      } catch (e) {
        // The loaded reference stays; the backend accepts a name it already stores.
        console.error(e);
      }
    })();
  });

  const padaPilih = async () => {
    const berkas = masukan.files?.[0];
    if (!berkas) return; // a cancelled chooser keeps the image there is
    const ke = ++pilihanKe;
    const hasil = await gambarDariBerkas(berkas);
    if (!hasil || ke !== pilihanKe) return;
    setNamaBerkas(berkas.name);
    setSrc(hasil.dataUrl);
    props["atur-nilai"](hasil.nilai);
  };

  const hapus = () => {
    pilihanKe++;
    masukan.value = "";
    setNamaBerkas("");
    setSrc("");
    props["atur-nilai"](null);
  };

  return (
    <div class="flex flex-col items-center gap-4">
      <label for={id} class="kolom-isian-gambar h-64 w-64 text-slate-500 active:bg-slate-200 dark:text-slate-400 dark:active:bg-slate-800" data-kolom-gambar="">
        <img src={src() || undefined} alt={namaBerkas() || "rupa-produk"} class="h-full w-full object-cover" classList={{ hidden: !props.nilai }} />
        <Show when={!props.nilai}>
          <span class="flex flex-col items-center text-center">
            <span>Pilih gambar</span>
            <span class="text-sm">Maks (256 x 256) px</span>
          </span>
        </Show>
      </label>
      <input ref={masukan} id={id} type="file" accept="image/*" class="hidden" onChange={() => void padaPilih()} />
      <Show when={props.nilai}>
        <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={hapus}>
          Hapus
        </Motion.button>
      </Show>
    </div>
  );
}
