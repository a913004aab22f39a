#include "layanan/tautan_dalam.h"

#include <algorithm>

#include "layanan/antarmuka.h"
#include "skema_alamat.h"

namespace tendara {

std::optional<std::string> tautanDariArgumen(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& skema) {
  if (argv.size() != 2) return std::nullopt;
  const std::string& alamat = argv[1];
  auto namaSkema = skemaAlamat(alamat);
  if (!namaSkema) return std::nullopt;
  // White space and control characters never belong to an address handed over as one argument.
  for (unsigned char c : alamat) {
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  }
  bool dikenal = std::any_of(skema.begin(), skema.end(), [&](const std::string& s) { return skemaAlamat(s + ":") == namaSkema; });
  if (!dikenal) return std::nullopt;
  // Schemes are case-insensitive; the page sees the canonical lower-case form.
  return *namaSkema + alamat.substr(namaSkema->size());
}

void TautanDalam::terima(const std::vector<std::string>& argv, SaluranPeristiwa& peristiwa) {
  auto alamat = tautanDariArgumen(argv, skema_);
  if (!alamat) return;
  saatIni_ = *alamat;
  peristiwa.kirimPeristiwa("deep-link://new-url", Json::array({*alamat}));
}

void TautanDalam::daftarkan(Jembatan& j) {
  j.daftar("deep_link.get_current", [this](const Json&) -> Hasil<Json> {
    if (!saatIni_) return nullptr;
    return Json::array({*saatIni_});
  });
}

}  // namespace tendara
