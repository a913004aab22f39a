/*
 * Turns version text into a Versi and orders two of them. uraiVersi cuts the build part off the
 * end, then the pre-release, and requires exactly three numbers in what remains; lebihBaru parses
 * both texts and hands the results to operator<=>. The comparison relies on the parser having
 * refused leading zeros, so a Versi filled in by hand must keep that rule too.
 */
#include "pembaruan_versi.h"

#include <charconv>

namespace tendara {

namespace {

bool angka(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A numeric part without leading zeros that fits in 64 bits.
std::optional<std::uint64_t> bilangan(std::string_view s) {
  if (!angka(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::uint64_t n = 0;
  auto [akhir, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  // Digits alone do not guarantee a fit: 18446744073709551616 is one past the largest 64-bit
  // value, and from_chars reports it as out of range.
  if (err != std::errc() || akhir != s.data() + s.size()) return std::nullopt;
  return n;
}

bool pengenalSah(std::string_view s, bool bolehNolDepan) {
  if (s.empty()) return false;
  for (char c : s) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    if (!ok) return false;
  }
  return bolehNolDepan || !angka(s) || s.size() == 1 || s[0] != '0';
}

std::vector<std::string_view> pisah(std::string_view s, char pemisah) {
  std::vector<std::string_view> bagian;
  for (;;) {
    auto p = s.find(pemisah);
    // With no separator left, p is npos and substr takes the whole rest. Empty parts are kept, so
    // "1..2" gives three parts and "" gives one empty part, which the callers' checks then refuse.
    bagian.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return bagian;
    s.remove_prefix(p + 1);
  }
}

// Pre-release identifiers: numbers compare as numbers and rank below words.
std::strong_ordering bandingkanPengenal(const std::string& a, const std::string& b) {
  bool na = angka(a), nb = angka(b);
  if (na && nb) {
    if (a.size() != b.size()) return a.size() <=> b.size();  // no leading zeros: longer is larger
    // At equal length, digit text sorts as its numbers do, so identifiers too long for 64 bits
    // still compare correctly.
    return a.compare(b) <=> 0;
  }
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::strong_ordering Versi::operator<=>(const Versi& lain) const {
  if (auto c = mayor <=> lain.mayor; c != 0) return c;
  if (auto c = minor <=> lain.minor; c != 0) return c;
  if (auto c = patch <=> lain.patch; c != 0) return c;
  if (prarilis.empty() != lain.prarilis.empty())
    return prarilis.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  for (std::size_t i = 0; i < prarilis.size() && i < lain.prarilis.size(); ++i) {
    if (auto c = bandingkanPengenal(prarilis[i], lain.prarilis[i]); c != 0) return c;
  }
  // All shared identifiers are equal here, so the longer list wins: "beta" ranks below "beta.2".
  return prarilis.size() <=> lain.prarilis.size();
}

std::optional<Versi> uraiVersi(std::string_view teks) {
  // The build part goes first because it may hold hyphens: "1.0.0+a-b" has no pre-release.
  if (auto plus = teks.find('+'); plus != std::string_view::npos) {
    for (auto b : pisah(teks.substr(plus + 1), '.')) {
      if (!pengenalSah(b, true)) return std::nullopt;
    }
    teks = teks.substr(0, plus);
  }
  std::string_view inti = teks, pra;
  // Tells "1.0.0-" from "1.0.0": the first has an empty pre-release, which pisah returns as one
  // empty identifier and pengenalSah refuses.
  bool adaPra = false;
  if (auto strip = teks.find('-'); strip != std::string_view::npos) {
    inti = teks.substr(0, strip);
    pra = teks.substr(strip + 1);
    adaPra = true;
  }
  auto angkaInti = pisah(inti, '.');
  if (angkaInti.size() != 3) return std::nullopt;
  Versi v;
  std::uint64_t* tujuan[] = {&v.mayor, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    auto n = bilangan(angkaInti[i]);
    if (!n) return std::nullopt;
    *tujuan[i] = *n;
  }
  if (adaPra) {
    for (auto b : pisah(pra, '.')) {
      if (!pengenalSah(b, false)) return std::nullopt;
      v.prarilis.emplace_back(b);
    }
  }
  return v;
}

bool lebihBaru(std::string_view calon, std::string_view kini) {
  auto a = uraiVersi(calon), b = uraiVersi(kini);
  return a && b && *a > *b;
}

}  // namespace tendara
