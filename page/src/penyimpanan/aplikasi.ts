// The companion application helper: the program's version.
import { invoke } from "../jembatan";

export function versiAplikasi(): Promise<string> {
  return invoke("app.version");
}
