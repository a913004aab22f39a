// The backend's folders as layers: route files stand alone and reach the
// database only through the record modules, which reach nothing above them.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import ts from "typescript";

const SRC = resolve(dirname(fileURLToPath(import.meta.url)), "../src");

function berkas(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = join(dir, e.name);
    return e.isDirectory() ? berkas(p) : e.name.endsWith(".ts") ? [p] : [];
  });
}

/** Each source file (relative to src/, without ".ts") with its text and the local modules it imports. */
const MODUL = berkas(SRC).map((p) => {
  const teks = readFileSync(p, "utf8");
  const impor = ts.preProcessFile(teks, true, true).importedFiles.map((f) => f.fileName).filter((s) => s.startsWith("."))
    .map((s) => relative(SRC, resolve(dirname(p), s)).replace(/\.ts$/, ""));
  return { nama: relative(SRC, p).replace(/\.ts$/, ""), teks, impor };
});

const di = (folder: string) => (nama: string) => nama.startsWith(`${folder}/`);

describe("backend layers", () => {
  it("finds the route files and the record modules", () => {
    assert.ok(MODUL.filter((m) => di("rute")(m.nama)).length >= 5);
    assert.ok(MODUL.filter((m) => di("rekaman")(m.nama)).length >= 5);
  });

  it("no route file imports another route file", () => {
    const langgar = MODUL.filter((m) => di("rute")(m.nama)).flatMap((m) => m.impor.filter(di("rute")).map((i) => `${m.nama} → ${i}`));
    assert.deepEqual(langgar, []);
  });

  it("only the handler table imports route files", () => {
    const langgar = MODUL.filter((m) => m.nama !== "penangan" && !di("rute")(m.nama))
      .flatMap((m) => m.impor.filter(di("rute")).map((i) => `${m.nama} → ${i}`));
    assert.deepEqual(langgar, []);
  });

  it("record modules import only each other, the database and units", () => {
    const boleh = (i: string) => di("rekaman")(i) || i === "db" || i === "satuan";
    const langgar = MODUL.filter((m) => di("rekaman")(m.nama)).flatMap((m) => m.impor.filter((i) => !boleh(i)).map((i) => `${m.nama} → ${i}`));
    assert.deepEqual(langgar, []);
  });

  it("SQL statements are prepared only in the record modules", () => {
    const luar = MODUL.filter((m) => !di("rekaman")(m.nama) && /\.prepare\s*\(/.test(m.teks)).map((m) => m.nama);
    assert.deepEqual(luar, []);
  });

  it("no module imports itself through a circle", () => {
    const peta = new Map(MODUL.map((m) => [m.nama, m.impor.map((i) => (MODUL.some((x) => x.nama === i) ? i : `${i}/index`))]));
    const lingkaran: string[] = [];
    const keadaan = new Map<string, "jalan" | "selesai">();
    const jalur: string[] = [];
    const kunjungi = (n: string): void => {
      if (keadaan.get(n) === "selesai") return;
      if (keadaan.get(n) === "jalan") {
        lingkaran.push([...jalur.slice(jalur.indexOf(n)), n].join(" → "));
        return;
      }
      keadaan.set(n, "jalan");
      jalur.push(n);
      for (const i of peta.get(n) ?? []) kunjungi(i);
      jalur.pop();
      keadaan.set(n, "selesai");
    };
    for (const n of peta.keys()) kunjungi(n);
    assert.deepEqual(lingkaran, []);
  });
});
