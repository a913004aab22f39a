import { Motion } from "solid-motionone";
import { Show, type Accessor } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import type { StatusMemuat } from "./jenis";
import Memuat from "./Memuat";

/** Back and submit; while busy both give way to one indicator, so a form cannot be sent twice. */
export default function TombolForm(props: { M: Accessor<StatusMemuat>; "teks-setuju"?: string; "fungsi-kembali"?: () => void }) {
  const kembali = () => {
    const f = props["fungsi-kembali"];
    if (f) f();
    else history.back();
  };

  return (
    <div class="flex w-full justify-end gap-3">
      <Show
        when={props.M()}
        fallback={
          <>
            <Motion.button {...tombolUtama()} type="button" class="tombol-merah" data-tur="tombol-kembali" onClick={kembali}>
              Kembali
            </Motion.button>
            <Motion.button {...tombolUtama()} type="submit" class="tombol-terang-biru" data-tur="tombol-simpan">
              {props["teks-setuju"] ?? "Simpan"}
            </Motion.button>
          </>
        }
      >
        {(m) => (
          <div class="tombol-memuat">
            <Memuat M={m} />
          </div>
        )}
      </Show>
    </div>
  );
}
