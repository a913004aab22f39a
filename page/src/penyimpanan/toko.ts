// The settings file "tendara.json" on the shell's store service: one handle, explicit saves.
import { invoke } from "../jembatan";

export const BERKAS_PENGATURAN = "tendara.json";

/** Settings keys; every value is text. */
export type KunciPengaturan =
  | "Tema"
  | "LayarSelaluMenyala"
  | "TurKasir"
  | "NiPerangkat"
  | "PosisiNavigasi"
  | "Ni"
  | "NiTempatUsaha"
  | "NiPengguna"
  | "TipePengguna"
  | "NamaAkunAtauAlamatSurel"
  | "NiSesi"
  | "MesinCetak"
  | "_koak"
  | "_kots";

export interface CatatanTulis {
  kunci: KunciPengaturan;
  nilai: string;
}

// Opened once when the module loads; every operation waits for it.
const siap: Promise<unknown> = invoke("store.load", { path: BERKAS_PENGATURAN });
siap.catch(() => {});

/** Sets each key in order to {value: nilai}, then saves once. */
export async function tulisPenyimpanan(catatan: CatatanTulis[]): Promise<void> {
  await siap;
  for (const c of catatan) {
    await invoke("store.set", { path: BERKAS_PENGATURAN, key: c.kunci, value: { value: c.nilai } });
  }
  await invoke("store.save", { path: BERKAS_PENGATURAN });
}

/** The key's text, or "" when it is absent. */
export async function bacaPenyimpanan({ kunci }: { kunci: KunciPengaturan }): Promise<string> {
  await siap;
  const isi = await invoke("store.get", { path: BERKAS_PENGATURAN, key: kunci });
  if (isi && typeof isi === "object" && "value" in isi) {
    const v = (isi as { value: unknown }).value;
    return typeof v === "string" ? v : v == null ? "" : String(v);
  }
  return "";
}

/** Deletes each key in order (absent keys are fine), then saves once. */
export async function hapusPenyimpanan({ kunci }: { kunci: KunciPengaturan[] }): Promise<void> {
  await siap;
  for (const k of kunci) {
    await invoke("store.delete", { path: BERKAS_PENGATURAN, key: k });
  }
  await invoke("store.save", { path: BERKAS_PENGATURAN });
}

/** The signed-in account; `ni` is absent when there is none. */
export async function bacaAkun(): Promise<{ ni?: string }> {
  await siap;
  const isi = await invoke("store.get", { path: BERKAS_PENGATURAN, key: "Ni" });
  if (isi && typeof isi === "object" && "value" in isi) {
    const v = (isi as { value: unknown }).value;
    if (typeof v === "string") return { ni: v };
  }
  return {};
}
