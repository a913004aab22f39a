// The device identifier: platform, architecture and a value generated once per installation.
import { invoke } from "../jembatan";
import { bacaPenyimpanan, tulisPenyimpanan } from "./toko";

function uuidAcak(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  const b = crypto.getRandomValues(new Uint8Array(16));
  b[6] = (b[6]! & 0x0f) | 0x40;
  b[8] = (b[8]! & 0x3f) | 0x80;
  const h = Array.from(b, (x) => x.toString(16).padStart(2, "0")).join("");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

// Concurrent first calls share one generation, so only one value is ever stored.
let nilaiPerangkat: Promise<string> | undefined;

async function ambilAtauBuat(): Promise<string> {
  const ada = await bacaPenyimpanan({ kunci: "NiPerangkat" });
  if (ada !== "") return ada;
  const baru = uuidAcak();
  await tulisPenyimpanan([{ kunci: "NiPerangkat", nilai: baru }]);
  return baru;
}

export async function idPerangkat(): Promise<string> {
  if (!nilaiPerangkat) {
    nilaiPerangkat = ambilAtauBuat();
    nilaiPerangkat.catch(() => {
      nilaiPerangkat = undefined;
    });
  }
  const [platform, arsitektur, nilai] = await Promise.all([invoke("os.platform"), invoke("os.arch"), nilaiPerangkat]);
  return `${platform}-${arsitektur}-${nilai}`;
}

/** Forgets the in-page copy; the stored value stays. Only tests need this. */
export function lupakanIdPerangkatUntukUji(): void {
  nilaiPerangkat = undefined;
}
