// A record's picture from the media host, through the image cache.
import { Show, createSignal, onCleanup } from "solid-js";
import { resolusiGambar, type ReferensiMedia } from "../layanan/cache-gambar";
import Memuat from "./Memuat";

export type { ReferensiMedia };

function urlCss(alamat: string): string {
  return `url("${alamat.replace(/["\\\n]/g, (c) => "\\" + c)}")`;
}

/** Picture box; resolved once when created. */
export default function GambarMedia(props: { ni?: string; media?: ReferensiMedia | null; class?: string }) {
  const [alamat, setAlamat] = createSignal<string>();
  let hidup = true;
  onCleanup(() => {
    hidup = false;
  });
  void resolusiGambar(props.ni, props.media).then((a) => {
    if (hidup) setAlamat(a);
  });

  const kelas = () => props.class ?? "h-full w-full bg-white";
  return (
    <Show
      when={alamat()}
      fallback={
        <div class={kelas()}>
          {/* A slow picture is no reason to start the program over and drop an order on screen. */}
          <Memuat M={() => ({ tipe: "lingkaran" })} tanpa-muat-ulang />
        </div>
      }
    >
      {(a) => (
        <div
          class={kelas()}
          data-gambar={a()}
          style={{ "background-image": urlCss(a()), "background-size": "cover", "background-position": "center", "background-repeat": "no-repeat" }}
        />
      )}
    </Show>
  );
}
