#include "lib/tautan_dalam.h"

#include <algorithm>

namespace tendara {

namespace {

char kecil(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool huruf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool angka(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> tautanDariArgumen(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& skema) {
  if (argv.size() != 2) return std::nullopt;
  const std::string& alamat = argv[1];

  // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
  auto titikDua = alamat.find(':');
  if (titikDua == std::string::npos || titikDua == 0 || !huruf(alamat[0])) return std::nullopt;
  for (std::size_t i = 1; i < titikDua; ++i) {
    char c = alamat[i];
    if (!huruf(c) && !angka(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  // White space and control characters never belong to an address handed over as one argument.
  for (unsigned char c : alamat) {
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  }

  std::string namaSkema = alamat.substr(0, titikDua);
  std::transform(namaSkema.begin(), namaSkema.end(), namaSkema.begin(), kecil);
  bool dikenal = std::any_of(skema.begin(), skema.end(), [&](const std::string& s) {
    std::string k = s;
    std::transform(k.begin(), k.end(), k.begin(), kecil);
    return k == namaSkema;
  });
  if (!dikenal) return std::nullopt;
  // Schemes are case-insensitive; the page sees the canonical lower-case form.
  return namaSkema + alamat.substr(titikDua);
}

}  // namespace tendara
