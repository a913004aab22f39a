import { Motion } from "solid-motionone";
import { tombolUtama } from "../dasar/gerak";

/** The bottom of a small form window: "Lanjutkan" submits, the plain "Kembali" closes. */
export default function TombolLanjutkanKembali(props: { "atur-ulang": () => void }) {
  return (
    <>
      <Motion.button {...tombolUtama()} type="submit" class="tombol-terang-biru w-full">
        Lanjutkan
      </Motion.button>
      <button type="button" class="mx-auto px-4 py-1 text-slate-600 hover:underline dark:text-slate-300" onClick={() => props["atur-ulang"]()}>
        Kembali
      </button>
    </>
  );
}
