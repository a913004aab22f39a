import { For, Show, createEffect, createSignal, createUniqueId, on, onMount, type JSX } from "solid-js";
import { KURVA_GAYA, gerakDikurangi } from "../dasar/gerak";
import type { Pilihan } from "./jenis";
import SvgAnakPanah from "./SvgAnakPanah";

export interface PropsKolomIsian {
  teks: string;
  nilai?: string;
  "atur-nilai"?: (nilai: string) => void;
  textarea?: boolean;
  tipe?: "text" | "password" | "number" | "date" | "time";
  mode?: "text" | "email" | "numeric";
  kapital?: "off" | "none" | "on" | "sentences" | "words" | "characters";
  pola?: string;
  min?: string;
  class?: string;
  satuan?: string;
  pilihan?: Pilihan[];
  "atur-nilai-pilihan"?: (nilai: string) => void;
  /** The unit selector's current value, when the owner can change it (a reset form). */
  "nilai-pilihan"?: string;
  "latar-belakang-label"?: string;
  ref?: (el: HTMLInputElement | HTMLTextAreaElement) => void;
}

/** Used when the field's height cannot be measured (not laid out yet). */
const TINGGI_BAWAAN = 52;

/** A label ending in "*" marks a required field: the first "*" gives way to a red mark. */
export function uraikanLabel(teks: string): { teks: string; wajib: boolean } {
  return teks.endsWith("*") ? { teks: teks.replace("*", ""), wajib: true } : { teks, wajib: false };
}

function namaPilihan(p: Pilihan): string {
  if (p.nilai === "Persen") return "%";
  if (p.nilai === "Rupiah") return "Rp";
  return p.nama;
}

/** Labelled field whose label rises out of the way once there is text. */
export default function KolomIsian(props: PropsKolomIsian) {
  const id = createUniqueId();
  let wadah!: HTMLDivElement;
  let tinggiAwal = 0;
  // The owner's value, replaced by what is typed until the owner hands a new one.
  const [teks, setTeks] = createSignal(props.nilai ?? "");
  createEffect(on(() => props.nilai, (v) => setTeks(v ?? ""), { defer: true }));

  onMount(() => {
    tinggiAwal = wadah.offsetHeight;
  });

  const label = () => uraikanLabel(props.teks);
  // Date and time fields draw their own format hint while empty: the label stays above it.
  const naik = () => teks() !== "" || props.tipe === "date" || props.tipe === "time";
  const geserNaik = () => (wadah?.offsetHeight || tinggiAwal || TINGGI_BAWAAN) / 2;
  const adaPilihan = () => props.pilihan !== undefined && props["atur-nilai-pilihan"] !== undefined;
  const satuanRp = () => props.satuan === "Rp";

  const padaInput = (e: InputEvent & { currentTarget: HTMLInputElement | HTMLTextAreaElement }) => {
    const v = e.currentTarget.value;
    setTeks(v);
    props["atur-nilai"]?.(v);
  };

  const kelasIsian = () =>
    [
      props.class ?? "kolom-isian-aktif",
      adaPilihan() ? "rounded-r-none" : "",
      satuanRp() ? "pl-10 text-right" : "",
      props.satuan && !satuanRp() ? "pr-12" : "",
    ].join(" ");

  const gayaLabel = (): JSX.CSSProperties => ({
    transform: naik() ? `translateY(calc(-50% - ${geserNaik()}px))` : "translateY(-50%)",
    transition: gerakDikurangi() ? "none" : `transform 200ms ${KURVA_GAYA}`,
  });

  return (
    <div class="flex w-full">
      <div ref={wadah} class="relative w-full">
        <Show
          when={props.textarea}
          fallback={
            <input
              id={id}
              ref={(el) => props.ref?.(el)}
              class={kelasIsian()}
              type={props.tipe ?? "text"}
              inputmode={props.mode}
              autocapitalize={props.kapital}
              pattern={props.pola}
              min={props.min}
              value={teks()}
              onInput={padaInput}
            />
          }
        >
          <textarea
            id={id}
            ref={(el) => props.ref?.(el)}
            class={props.class ?? "kolom-isian-aktif"}
            inputmode={props.mode}
            autocapitalize={props.kapital}
            value={teks()}
            onInput={padaInput}
          />
        </Show>
        <label
          for={id}
          class="pointer-events-none absolute left-3 top-1/2 rounded px-1"
          classList={{
            "text-slate-400 dark:text-slate-500": !naik(),
            [props["latar-belakang-label"] ?? "bg-slate-100 dark:bg-slate-900"]: naik(),
          }}
          style={gayaLabel()}
          data-naik={naik() ? "" : undefined}
        >
          {label().teks}
          <Show when={label().wajib}>
            <span class="text-red-500"> *</span>
          </Show>
        </label>
        <Show when={props.satuan}>
          {(satuan) => (
            <span
              class="pointer-events-none absolute top-1/2 -translate-y-1/2 text-slate-500 dark:text-slate-400"
              classList={{ "left-3": satuanRp(), "right-3": !satuanRp(), invisible: satuanRp() && teks() === "" }}
            >
              {satuan()}
            </span>
          )}
        </Show>
      </div>
      <Show when={adaPilihan()}>
        <div class="relative flex shrink-0">
          <select
            aria-label="Pilihan satuan"
            class="tombol-terang-biru appearance-none rounded-l-none pr-8"
            value={props["nilai-pilihan"]}
            onChange={(e) => props["atur-nilai-pilihan"]?.(e.currentTarget.value)}
          >
            <For each={props.pilihan}>
              {(p) => (
                <option value={p.nilai} selected={props["nilai-pilihan"] === p.nilai}>
                  {namaPilihan(p)}
                </option>
              )}
            </For>
          </select>
          <SvgAnakPanah class="absolute right-2 top-1/2 -translate-y-1/2 text-white" />
        </div>
      </Show>
    </div>
  );
}
