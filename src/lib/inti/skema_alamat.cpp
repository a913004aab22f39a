/*
 * Takes the text before the first colon as the scheme, checking characters by ASCII ranges so that
 * the locale plays no part.
 */
#include "skema_alamat.h"

namespace tendara {

namespace {

bool huruf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool angka(char c) { return c >= '0' && c <= '9'; }
char kecil(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> skemaAlamat(std::string_view alamat) {
  auto titikDua = alamat.find(':');
  if (titikDua == std::string_view::npos || titikDua == 0 || !huruf(alamat[0])) return std::nullopt;
  std::string skema;
  for (std::size_t i = 0; i < titikDua; ++i) {
    char c = alamat[i];
    // Also refuses a colon that comes later in a path: "a/b:c" stops at the slash.
    if (!huruf(c) && !angka(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    skema += kecil(c);
  }
  return skema;
}

}  // namespace tendara
