// When a dead page is loaded again: each case is the times (seconds from start) its web process
// died and what was decided at each.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "pemulihan_halaman.h"

using namespace tendara;

TEST(PemulihanHalaman, MemuatUlangKecualiMatiBerulangDalamSemenit) {
  struct Kasus {
    const char* nama;
    std::vector<std::pair<int, bool>> mati;  // second, loaded again
  };
  const Kasus kasus[] = {
      {"one death", {{0, true}}},
      {"three within a minute", {{0, true}, {10, true}, {20, true}}},
      {"the fourth within a minute is left down", {{0, true}, {10, true}, {20, true}, {30, false}, {40, false}}},
      {"a minute after the first, one start is free again", {{0, true}, {10, true}, {20, true}, {59, false}, {60, true}, {61, false}}},
      {"deaths far apart always come back", {{0, true}, {100, true}, {200, true}, {300, true}, {400, true}}},
  };
  for (const auto& k : kasus) {
    PemulihanHalaman p;
    const auto awal = PemulihanHalaman::Waktu{} + std::chrono::hours(1);
    for (const auto& [detik, diharapkan] : k.mati) {
      EXPECT_EQ(p.bolehMuatUlang(awal + std::chrono::seconds(detik)), diharapkan) << k.nama << ", at " << detik << " s";
    }
  }
}
