// Deep-link arguments and the scheme check. An address is taken exactly when a second start
// passes one argument that begins with a configured scheme (any letter case) and holds no white
// space or control character; it comes back with the scheme in lower case and nothing else changed.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "layanan/tautan_dalam.h"
#include "periksa.h"
#include "skema_alamat.h"

using namespace tendara;

namespace {

bool skemaSah(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
  return true;
}

std::string kecil(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  // Arguments apart by NUL bytes, as the kernel hands them over.
  std::vector<std::string> argv = {"tendara"};
  std::string kini;
  for (std::size_t i = 0; i < n; ++i) {
    if (data[i] == 0) {
      argv.push_back(kini);
      kini.clear();
    } else {
      kini += static_cast<char>(data[i]);
    }
  }
  argv.push_back(kini);
  const std::vector<std::string> skema = {"tendara", "tendara-uji"};

  // The scheme reader on every argument: the RFC's grammar, lower-cased.
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const auto& a = argv[i];
    const auto titikDua = a.find(':');
    auto s = skemaAlamat(a);
    const bool diharap = titikDua != std::string::npos && skemaSah(a.substr(0, titikDua));
    PERIKSA(s.has_value() == diharap);
    if (s) PERIKSA(*s == kecil(a.substr(0, titikDua)));
  }

  auto tautan = tautanDariArgumen(argv, skema);
  bool diharap = false;
  std::string bentuk;
  if (argv.size() == 2) {
    const auto& a = argv[1];
    const auto titikDua = a.find(':');
    bool bersih = true;
    for (unsigned char c : a) bersih = bersih && c > 0x20 && c != 0x7f;
    if (titikDua != std::string::npos && bersih) {
      const std::string nama = kecil(a.substr(0, titikDua));
      diharap = nama == "tendara" || nama == "tendara-uji";
      bentuk = nama + a.substr(titikDua);
    }
  }
  PERIKSA(tautan.has_value() == diharap);
  if (tautan) PERIKSA(*tautan == bentuk);
  return 0;
}
