// The glue script as the program ships it: src/jembatan/lem.js with the DOM event names
// of the contract put in. The page build emits it as /lem-jembatan.js, and the bridge's
// tests run this same text.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
// By path, not by package name: the config loader would leave a package import to Node, which cannot load TypeScript.
import { PERISTIWA_DOM } from "../../contract/src/perintah.ts";

export const NAMA_BERKAS_LEM = "lem-jembatan.js";

export function teksLemJembatan(): string {
  // A path, not a URL object: under the page tests the global URL is the DOM's, which Node's fs refuses.
  const sumber = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "../src/jembatan/lem.js"), "utf8");
  const bagian = sumber.split("__PERISTIWA_DOM__");
  if (bagian.length !== 2) throw new Error("lem.js must hold its event-name placeholder exactly once");
  return bagian.join(JSON.stringify(PERISTIWA_DOM));
}
