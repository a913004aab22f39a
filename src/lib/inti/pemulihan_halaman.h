#pragma once
// Starting the page again after its web process died (a crash, or the system taking its memory):
// the till comes back with the order its draft kept instead of a blank window. A page that dies
// again and again is left down rather than reloaded in a loop that takes the machine's cores.
#include <chrono>
#include <cstddef>
#include <deque>

namespace tendara {

class PemulihanHalaman {
 public:
  using Waktu = std::chrono::steady_clock::time_point;

  // At most this many starts within JENDELA.
  static constexpr std::size_t MAKS = 3;
  static constexpr std::chrono::seconds JENDELA{60};

  // The web process died at `kini`: whether to load the page again.
  bool bolehMuatUlang(Waktu kini);

 private:
  std::deque<Waktu> dimuatUlang_;
};

}  // namespace tendara
