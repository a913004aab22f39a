// The page's folders are its layers: each may import only the layers below it (see README.md here).
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";
import { describe, expect, it } from "vitest";

const AKAR = dirname(fileURLToPath(import.meta.url));

/** Folder → the page folders its modules may import (besides their own). */
const BOLEH: Record<string, readonly string[]> = {
  jembatan: [],
  penyimpanan: ["jembatan"],
  dasar: [],
  layanan: ["jembatan", "penyimpanan", "dasar"],
  komponen: ["dasar", "layanan", "penyimpanan"],
  routes: ["dasar", "layanan", "penyimpanan", "komponen"],
  tur: ["dasar", "layanan", "penyimpanan", "komponen"],
  shell: ["dasar", "layanan", "penyimpanan", "komponen", "routes", "tur"],
};

function berkas(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = join(dir, e.name);
    if (e.isDirectory()) return berkas(p);
    return /\.(ts|tsx)$/.test(e.name) && !/\.test\.tsx?$/.test(e.name) ? [p] : [];
  });
}

/** The page folder of a source file or an import target ("" for the source root). */
function folder(p: string): string {
  const r = relative(AKAR, p).split(/[\\/]/);
  return r.length > 1 ? r[0]! : "";
}

const MODUL = berkas(AKAR).map((p) => ({
  p,
  folder: folder(p),
  teks: readFileSync(p, "utf8"),
}));

describe("page layers", () => {
  it("every module lives in a known layer", () => {
    const lain = MODUL.filter((m) => m.folder !== "" && !(m.folder in BOLEH)).map((m) => relative(AKAR, m.p));
    expect(lain).toEqual([]);
  });

  it("each layer imports only the layers below it", () => {
    const langgar: string[] = [];
    for (const m of MODUL) {
      if (m.folder === "") continue; // the entry point puts the page together
      const impor = ts.preProcessFile(m.teks, true, true).importedFiles.map((f) => f.fileName);
      for (const spesifikasi of impor.filter((s) => s.startsWith("."))) {
        // A folder's own name ("../jembatan") is its index module: that folder too.
        const tujuan = relative(AKAR, resolve(dirname(m.p), spesifikasi)).split(/[\\/]/)[0]!;
        if (tujuan !== m.folder && !BOLEH[m.folder]!.includes(tujuan)) langgar.push(`${relative(AKAR, m.p)} → ${spesifikasi}`);
      }
    }
    expect(langgar).toEqual([]);
  });

  it("no module reaches itself through its imports", () => {
    const modul = new Set(MODUL.map((m) => m.p));
    // "./x" names x.ts, x.tsx or the folder's index module.
    const berkasImpor = (dari: string, spesifikasi: string): string | undefined => {
      const dasar = resolve(dirname(dari), spesifikasi);
      return [dasar, dasar + ".ts", dasar + ".tsx", join(dasar, "index.ts"), join(dasar, "index.tsx")].find((c) => modul.has(c) && existsSync(c));
    };
    const tepi = new Map(
      MODUL.map((m) => [
        m.p,
        ts.preProcessFile(m.teks, true, true).importedFiles.flatMap((f) => (f.fileName.startsWith(".") ? [berkasImpor(m.p, f.fileName)] : [])).filter((t): t is string => t !== undefined),
      ]),
    );
    const lingkaran: string[] = [];
    const selesai = new Set<string>();
    const jalur: string[] = [];
    const kunjungi = (p: string): void => {
      const di = jalur.indexOf(p);
      if (di >= 0) {
        lingkaran.push([...jalur.slice(di), p].map((x) => relative(AKAR, x)).join(" → "));
        return;
      }
      if (selesai.has(p)) return;
      jalur.push(p);
      for (const t of tepi.get(p) ?? []) kunjungi(t);
      jalur.pop();
      selesai.add(p);
    };
    for (const m of MODUL) kunjungi(m.p);
    expect(lingkaran).toEqual([]);
  });

  it("only the settings store module talks to the relay and the store commands", () => {
    const luar = MODUL.filter((m) => m.folder !== "penyimpanan" && /invoke\(\s*"(api|store\.[a-z]+)"/.test(m.teks)).map((m) => relative(AKAR, m.p));
    expect(luar).toEqual([]);
  });
});
