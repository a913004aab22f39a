import { LoaderCircle } from "lucide-solid";
import { Match, Switch, createEffect, onCleanup, type Accessor } from "solid-js";
import { adaJendelaTerbuka } from "../dasar/lapisan";
import { halaman } from "../layanan/platform";
import type { DeskriptorMemuat } from "./jenis";

/** A lost reply must not leave the program spinning for ever: start over at "/". */
export const BATAS_MEMUAT_MS = 20_000;

/**
 * `tanpa-muat-ulang`: for a wait that must never end in a reload (a sale being uploaded: the
 * backend may already have recorded it, and a reload would drop the order on screen).
 */
export default function Memuat(props: { M: Accessor<DeskriptorMemuat>; "tanpa-muat-ulang"?: boolean }) {
  // The limit counts only while the user is waiting on the indicator. While a window is open
  // (a PIN or the opening cash being typed) nothing is lost to a reload, and the wait starts
  // again when the window closes.
  let pewaktu: ReturnType<typeof setTimeout> | undefined;
  createEffect(() => {
    clearTimeout(pewaktu);
    if (!props["tanpa-muat-ulang"] && !adaJendelaTerbuka()) pewaktu = setTimeout(() => halaman.muatUlangDi("/"), BATAS_MEMUAT_MS);
  });
  onCleanup(() => clearTimeout(pewaktu));

  return (
    <Switch>
      <Match when={props.M().tipe === "logo"}>
        <div class="fixed inset-0 flex items-center justify-center bg-slate-100 dark:bg-slate-950" role="status" aria-label="Memuat">
          <img src="/logo-tendara.png" alt="logo-tendara" width={240} height={240} class="h-60 w-60" />
        </div>
      </Match>
      <Match when={props.M().tipe === "lingkaran"}>
        <div class="flex h-full w-full items-center justify-center" role="status" aria-label="Memuat">
          <LoaderCircle size={24} class="putar-langkah" />
        </div>
      </Match>
    </Switch>
  );
}
