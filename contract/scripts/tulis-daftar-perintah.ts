// Writes the built command names of PERINTAH as a C++ header, so the native
// table can be checked against the contract. Run by the native build:
//   node --import tsx contract/scripts/tulis-daftar-perintah.ts OUT.h
import { writeFileSync, readFileSync, existsSync } from "node:fs";
import { perintahDibangun } from "../src/perintah.ts";

const keluar = process.argv[2];
if (!keluar) {
  console.error("usage: tulis-daftar-perintah.ts OUT.h");
  process.exit(2);
}

const daftar = (nama: string[]) => nama.map((n) => `    ${JSON.stringify(n)},`).join("\n");
const semua = perintahDibangun(true);
const biasa = perintahDibangun(false);
const teks = `// Generated from contract/src/perintah.ts: do not edit.
#pragma once
#include <array>
#include <string_view>

namespace tendara::daftar_perintah {

// Built in every build, sorted.
inline constexpr std::array<std::string_view, ${biasa.length}> BIASA = {
${daftar(biasa)}
};

// Built in automation builds only, sorted.
inline constexpr std::array<std::string_view, ${semua.length - biasa.length}> OTOMASI = {
${daftar(semua.filter((n) => !biasa.includes(n)))}
};

}  // namespace tendara::daftar_perintah
`;
// Rewritten only on change, so the native build does not recompile for nothing.
if (!existsSync(keluar) || readFileSync(keluar, "utf8") !== teks) writeFileSync(keluar, teks);
