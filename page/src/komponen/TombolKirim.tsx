import { Motion } from "solid-motionone";
import { Show } from "solid-js";
import { tombolUtama } from "../dasar/gerak";
import Memuat from "./Memuat";
import type { StatusMemuat } from "./jenis";

/** A form's one submit button; while the form is busy it becomes the grey box with its indicator. */
export default function TombolKirim(props: { M: () => StatusMemuat; teks: string }) {
  return (
    <Show
      when={props.M()}
      fallback={
        <Motion.button {...tombolUtama()} type="submit" class="tombol-terang-biru w-full">
          {props.teks}
        </Motion.button>
      }
    >
      {(m) => (
        <div class="tombol-memuat w-full">
          <Memuat M={m} />
        </div>
      )}
    </Show>
  );
}
