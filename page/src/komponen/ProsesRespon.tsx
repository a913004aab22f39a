import { Motion } from "solid-motionone";
import { Match, Show, Switch, createEffect, createResource, createSignal, on, type Accessor, type JSX } from "solid-js";
import { mulaiUlangAplikasi } from "../layanan/proses";
import { tombolUtama } from "../dasar/gerak";
import { jenisPlatform } from "../layanan/platform";
import Memuat from "./Memuat";

export interface PropsProsesRespon {
  res: Accessor<unknown>;
  on?: unknown;
  memuat?: JSX.Element;
  galat?: JSX.Element;
  kosong?: JSX.Element;
  children?: JSX.Element;
}

function GalatBawaan() {
  const [jenis] = createResource(jenisPlatform);
  return (
    <div class="flex h-full w-full flex-col items-center justify-center gap-4 p-6 text-center">
      <p>Galat di {window.location.pathname}</p>
      <Show when={jenis() === "desktop"}>
        <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" onClick={() => mulaiUlangAplikasi().catch((e: unknown) => console.error(e))}>
          Mulai Ulang
        </Motion.button>
      </Show>
    </div>
  );
}

/** Shows loading, failure, nothing or the content, from the state of one backend reply. */
export default function ProsesRespon(props: PropsProsesRespon) {
  // After `on` changes, the reply on hand belongs to the old value until a new one arrives.
  const [usang, setUsang] = createSignal(false);
  createEffect(on(() => props.on, () => setUsang(true), { defer: true }));
  createEffect(on(props.res, () => setUsang(false), { defer: true }));

  const sedangMemuat = () => usang() || props.res() === undefined;

  return (
    <Switch fallback={props.children}>
      <Match when={sedangMemuat()}>{props.memuat ?? <Memuat M={() => ({ tipe: "logo" })} />}</Match>
      <Match when={typeof props.res() === "string"}>{props.galat ?? <GalatBawaan />}</Match>
      <Match when={props.res() === null}>{props.kosong ?? <p class="p-6 text-center">Tidak ada data</p>}</Match>
    </Switch>
  );
}
