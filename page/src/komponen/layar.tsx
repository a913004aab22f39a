// One screen's busy state, its notification and the failure texts of its replies: the form and
// editor patterns in a few calls.
import { Show, createSignal, type Accessor, type JSX } from "solid-js";
import { LapisanMemuat, LapisanNotifikasi } from "../dasar/lapisan";
import { PESAN_KESALAHAN_SERVER, pesanGagal } from "../dasar/pesan";
import type { CatatanNotifikasi, DeskriptorMemuat, StatusMemuat } from "./jenis";
import Memuat from "./Memuat";
import Notifikasi from "./Notifikasi";

export { PESAN_KESALAHAN_SERVER, pesanGagal };

/** What a step of a form or an editor ends in: a failure text, or nothing when it went on. */
export type HasilLangkah = string | null | void;

export interface Layar {
  /** The busy state: null when idle. */
  memuat: Accessor<StatusMemuat>;
  sibuk(tipe?: DeskriptorMemuat["tipe"]): void;
  bebas(): void;
  /** Clears busy and raises a red notification. */
  gagal(teks: string): void;
  /** Raises a green notification. */
  berhasil(teks: string): void;
  /**
   * Clears busy and raises a red notification with its own full display time: one that comes
   * late (a receipt that did not print) must not inherit what is left of the one it replaces.
   */
  gagalBaru(teks: string): void;
  /**
   * Runs a step of a busy flow: a text it returns is its failure (busy cleared, red notification);
   * a thrown error is logged and shown as the server failure, so the screen never stays busy.
   */
  jalankan(langkah: () => Promise<HasilLangkah>): Promise<void>;
  /** A form's submit handler: ignored while busy, otherwise busy (`lingkaran`) and `jalankan`. */
  kirim(langkah: () => Promise<HasilLangkah>): (e?: Event) => void;
  /** The notification, and with `memuat-di-lapisan` the busy indicator in the loading layer. */
  Tampilan(props: { "memuat-di-lapisan"?: boolean }): JSX.Element;
}

export function buatLayar(): Layar {
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [catatan, setCatatan] = createSignal<CatatanNotifikasi | null>(null);
  // Bumped to give the notification shown a fresh display time.
  const [putaran, setPutaran] = createSignal(1);
  const beriTahu = (status: CatatanNotifikasi["status"], teks: string) => setCatatan({ status, teks, "atur-ulang": () => setCatatan(null) });

  const gagal = (teks: string) => {
    setMemuat(null);
    beriTahu("G", teks);
  };

  const jalankan = async (langkah: () => Promise<HasilLangkah>) => {
    try {
      const pesan = await langkah();
      if (typeof pesan === "string") gagal(pesan);
    } catch (e) {
      console.error(e);
      gagal(PESAN_KESALAHAN_SERVER);
    }
  };

  return {
    memuat,
    sibuk: (tipe = "lingkaran") => setMemuat({ tipe }),
    bebas: () => setMemuat(null),
    gagal,
    berhasil: (teks) => beriTahu("B", teks),
    gagalBaru: (teks) => {
      setPutaran((p) => p + 1);
      gagal(teks);
    },
    jalankan,
    kirim: (langkah) => (e) => {
      e?.preventDefault();
      if (memuat()) return;
      setMemuat({ tipe: "lingkaran" });
      void jalankan(langkah);
    },
    Tampilan: (props) => (
      <>
        <Show when={props["memuat-di-lapisan"]}>
          <LapisanMemuat>
            <Show when={memuat()}>
              {(m) => (
                <div class="fixed inset-0">
                  <Memuat M={m} />
                </div>
              )}
            </Show>
          </LapisanMemuat>
        </Show>
        <LapisanNotifikasi>
          <Show when={catatan()}>{(n) => <Notifikasi N={n} putaran={putaran} />}</Show>
        </LapisanNotifikasi>
      </>
    ),
  };
}
