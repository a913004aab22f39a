// Pieces every onboarding screen repeats: the failure notification and the server message.
import { Show, createSignal } from "solid-js";
import Notifikasi from "./komponen/Notifikasi";
import type { CatatanNotifikasi } from "./komponen/jenis";
import { GAGAL } from "./penyimpanan";
import { LapisanNotifikasi } from "./shell/lapisan";

export const PESAN_KESALAHAN_SERVER = "Kesalahan server, silakan coba beberapa saat lagi";

/** The failure text of a reply, or null when the reply is a success (a record, a list or null). */
export function pesanGagal(hasil: unknown): string | null {
  if (hasil === GAGAL) return PESAN_KESALAHAN_SERVER;
  if (typeof hasil === "string") return hasil;
  return null;
}

/** One screen's notification: `gagal(teks)` raises a red one; the view goes into the notification layer. */
export function buatNotifikasi() {
  const [catatan, setCatatan] = createSignal<CatatanNotifikasi | null>(null);
  const tutup = () => setCatatan(null);
  const gagal = (teks: string) => setCatatan({ status: "G", teks, "atur-ulang": tutup });
  const Tampilan = () => (
    <LapisanNotifikasi>
      <Show when={catatan()}>{(n) => <Notifikasi N={n} />}</Show>
    </LapisanNotifikasi>
  );
  return { gagal, Tampilan };
}
