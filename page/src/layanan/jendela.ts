// The window's own operations.
import { invoke } from "../jembatan";

/** Flips the native window's fullscreen state (F11). */
export async function alihLayarPenuh(): Promise<void> {
  const penuh = await invoke("window.is_fullscreen");
  await invoke("window.set_fullscreen", { fullscreen: !penuh });
}
