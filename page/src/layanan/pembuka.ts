// Opens an address in the system's browser or mail program (the shell opens only http, https,
// mailto and tel). A failure is logged: there is nothing more a screen could do about it.
import { invoke } from "../jembatan";

export async function bukaAlamat(url: string): Promise<void> {
  try {
    await invoke("opener.open_url", { url });
  } catch (e) {
    console.error(e);
  }
}
