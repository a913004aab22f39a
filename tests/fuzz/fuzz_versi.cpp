// Version parsing and ordering. An independent reading of the semantic-version grammar and
// precedence rules is the oracle: the parser accepts exactly that grammar (numbers within 64
// bits), the order agrees with the reference and is antisymmetric and transitive, and the
// build part never changes a comparison.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "pembaruan_versi.h"
#include "periksa.h"

using namespace tendara;

namespace {

// The grammar as semver.org writes it.
const std::regex SEMVER(
    R"(^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*))"
    R"((?:-((?:0|[1-9]\d*|\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\.(?:0|[1-9]\d*|\d*[a-zA-Z-][0-9a-zA-Z-]*))*))?)"
    R"((?:\+([0-9a-zA-Z-]+(?:\.[0-9a-zA-Z-]+)*))?$)");

bool muat64(const std::string& angka) { return angka.size() < 20 || (angka.size() == 20 && angka <= "18446744073709551615"); }

struct Rujukan {
  std::string inti[3];
  std::vector<std::string> prarilis;
};

std::optional<Rujukan> rujukan(const std::string& s) {
  std::smatch m;
  if (!std::regex_match(s, m, SEMVER)) return std::nullopt;
  Rujukan r{{m[1], m[2], m[3]}, {}};
  for (const auto& a : r.inti)
    if (!muat64(a)) return std::nullopt;
  if (m[4].matched) {
    std::string p = m[4];
    std::size_t awal = 0;
    for (;;) {
      auto titik = p.find('.', awal);
      r.prarilis.push_back(p.substr(awal, titik - awal));
      if (titik == std::string::npos) break;
      awal = titik + 1;
    }
  }
  return r;
}

bool semuaAngka(const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; }

int bandingAngka(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// Precedence, semver.org section 11.
int banding(const Rujukan& a, const Rujukan& b) {
  for (int i = 0; i < 3; ++i)
    if (int c = bandingAngka(a.inti[i], b.inti[i])) return c;
  if (a.prarilis.empty() || b.prarilis.empty()) return a.prarilis.empty() == b.prarilis.empty() ? 0 : a.prarilis.empty() ? 1 : -1;
  for (std::size_t i = 0; i < a.prarilis.size() && i < b.prarilis.size(); ++i) {
    const auto &x = a.prarilis[i], &y = b.prarilis[i];
    const bool nx = semuaAngka(x), ny = semuaAngka(y);
    int c = nx && ny ? bandingAngka(x, y) : nx != ny ? (nx ? -1 : 1) : (x < y ? -1 : x > y ? 1 : 0);
    if (c) return c;
  }
  return a.prarilis.size() == b.prarilis.size() ? 0 : a.prarilis.size() < b.prarilis.size() ? -1 : 1;
}

int tanda(std::strong_ordering o) { return o < 0 ? -1 : o > 0 ? 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  // The reference's regex recurses per character: long texts prove nothing more.
  if (n > 200) return 0;
  // Up to three versions, apart by newlines.
  std::vector<std::string> teks;
  std::string_view sisa(reinterpret_cast<const char*>(data), n);
  for (int i = 0; i < 3; ++i) {
    auto p = sisa.find('\n');
    teks.emplace_back(sisa.substr(0, p));
    if (p == std::string_view::npos) break;
    sisa.remove_prefix(p + 1);
  }

  std::vector<Versi> versi;
  std::vector<Rujukan> ruj;
  for (const auto& t : teks) {
    auto v = uraiVersi(t);
    auto r = rujukan(t);
    PERIKSA(v.has_value() == r.has_value());
    if (!v) continue;
    PERIKSA(*v == *v);
    PERIKSA(v->prarilis == r->prarilis);
    PERIKSA(std::to_string(v->mayor) == r->inti[0] && std::to_string(v->minor) == r->inti[1] &&
            std::to_string(v->patch) == r->inti[2]);
    // The build part is ignored: dropping it, or putting another, compares equal.
    const std::string tanpaBuild = t.substr(0, t.find('+'));
    auto polos = uraiVersi(tanpaBuild);
    PERIKSA(polos && *polos == *v);
    auto lain = uraiVersi(tanpaBuild + "+build.7");
    PERIKSA(lain && *lain == *v && !lebihBaru(tanpaBuild + "+build.7", t) && !lebihBaru(t, tanpaBuild));
    versi.push_back(*v);
    ruj.push_back(*r);
  }
  for (std::size_t i = 0; i < versi.size(); ++i) {
    for (std::size_t j = 0; j < versi.size(); ++j) {
      const int c = tanda(versi[i] <=> versi[j]);
      PERIKSA(c == banding(ruj[i], ruj[j]));
      PERIKSA(c == -tanda(versi[j] <=> versi[i]));
      for (std::size_t k = 0; k < versi.size(); ++k)
        if (c <= 0 && tanda(versi[j] <=> versi[k]) <= 0) PERIKSA(tanda(versi[i] <=> versi[k]) <= 0);
    }
  }
  if (teks.size() >= 2) {
    auto a = uraiVersi(teks[0]), b = uraiVersi(teks[1]);
    PERIKSA(lebihBaru(teks[0], teks[1]) == (a && b && *a > *b));
  }
  return 0;
}
