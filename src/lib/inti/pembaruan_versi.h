#pragma once
// Version order of the update channel: semantic versions, major.minor.patch with an optional
// pre-release ("1.0.0-beta.2") and build part ("+abc", ignored when comparing).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tendara {

struct Versi {
  std::uint64_t mayor = 0, minor = 0, patch = 0;
  std::vector<std::string> prarilis;  // empty: a release, which ranks above all its pre-releases

  std::strong_ordering operator<=>(const Versi& lain) const;
  bool operator==(const Versi& lain) const { return (*this <=> lain) == 0; }
};

// Nothing for anything that is not a semantic version (leading zeros, empty parts, a "v"
// prefix, white space, numbers too large).
std::optional<Versi> uraiVersi(std::string_view teks);

// Whether `calon` is strictly newer than `kini`; false when either is no version.
bool lebihBaru(std::string_view calon, std::string_view kini);

}  // namespace tendara
