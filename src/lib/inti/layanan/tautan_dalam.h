#pragma once
// The deep-link service: "tendara:" addresses handed over by a second start.
#include <optional>
#include <string>
#include <vector>

#include "jembatan.h"

namespace tendara {

struct SaluranPeristiwa;

// argv[0] is the program; exactly one more argument whose scheme is one of
// `skema` (compared case-insensitively) yields that address, anything else nothing.
std::optional<std::string> tautanDariArgumen(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& skema);

class TautanDalam {
 public:
  explicit TautanDalam(std::vector<std::string> skema) : skema_(std::move(skema)) {}

  // A second start's arguments: a single address of a configured scheme becomes the current
  // deep link and reaches the page as the new-address event; anything else does nothing.
  void terima(const std::vector<std::string>& argv, SaluranPeristiwa& peristiwa);
  const std::optional<std::string>& saatIni() const { return saatIni_; }

  void daftarkan(Jembatan& j);  // deep_link.get_current

 private:
  std::vector<std::string> skema_;
  std::optional<std::string> saatIni_;
};

}  // namespace tendara
