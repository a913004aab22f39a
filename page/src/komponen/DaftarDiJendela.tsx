// A window's list of stored entries: heading and sub-heading, the loading circle while the list
// is read, a dashed box when there is nothing, else the rows. The window keeps its own buttons.
import { For, Show, type Accessor, type JSX } from "solid-js";
import Memuat from "./Memuat";

/** A list being read: a resource, or any accessor that says when it is still loading. */
export type DaftarDimuat<T> = Accessor<readonly T[] | undefined> & { loading: boolean };

export default function DaftarDiJendela<T>(props: {
  judul: string;
  subjudul: string;
  daftar: DaftarDimuat<T>;
  kosong: string;
  children: (entri: T, indeks: Accessor<number>) => JSX.Element;
}) {
  return (
    <>
      <div>
        <h2 class="text-2xl font-bold">{props.judul}</h2>
        <p class="text-slate-600 dark:text-slate-300">{props.subjudul}</p>
      </div>
      <Show when={!props.daftar.loading} fallback={<Memuat M={() => ({ tipe: "lingkaran" })} />}>
        <Show
          when={(props.daftar() ?? []).length > 0}
          fallback={<p class="rounded-xl border-2 border-dashed border-slate-300 p-5 text-center text-slate-500 dark:border-slate-700 dark:text-slate-400">{props.kosong}</p>}
        >
          <ul class="flex max-h-96 flex-col gap-2 overflow-auto">
            <For each={props.daftar()}>{(e, i) => props.children(e, i)}</For>
          </ul>
        </Show>
      </Show>
    </>
  );
}
