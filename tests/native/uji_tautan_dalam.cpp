// The deep-link rule for a second start's arguments.
#include <gtest/gtest.h>

#include "layanan/tautan_dalam.h"

namespace {

// Checks that tautanDariArgumen gives back a link only when the program name is followed by
// exactly one argument with a configured scheme, and gives nullopt otherwise.
TEST(TautanDalam, TabelArgumen) {
  const std::vector<std::string> skema = {"tendara"};
  struct Kasus {
    std::vector<std::string> argv;
    std::optional<std::string> hasil;
  };
  const std::vector<Kasus> tabel = {
      {{"tendara", "tendara://tendara/masuk?km=abc"}, "tendara://tendara/masuk?km=abc"},
      {{"/usr/bin/tendara", "tendara:/tendara/masuk"}, "tendara:/tendara/masuk"},
      {{"tendara", "TENDARA://tendara/masuk?km=Ab"}, "tendara://tendara/masuk?km=Ab"},
      {{"tendara", "tendara:"}, "tendara:"},
      {{"tendara"}, std::nullopt},
      {{}, std::nullopt},
      {{"tendara", "tendara://a", "tendara://b"}, std::nullopt},
      {{"tendara", "tendara://a", ""}, std::nullopt},
      {{"tendara", "https://tendara.example/masuk"}, std::nullopt},
      {{"tendara", "tendarax://a"}, std::nullopt},
      {{"tendara", "xtendara://a"}, std::nullopt},
      {{"tendara", "tendara"}, std::nullopt},
      {{"tendara", "/tmp/tendara://a"}, std::nullopt},
      {{"tendara", "://tendara"}, std::nullopt},
      {{"tendara", "--tendara://a"}, std::nullopt},
      {{"tendara", ""}, std::nullopt},
      {{"tendara", " tendara://a"}, std::nullopt},
      {{"tendara", "tendara://a b"}, std::nullopt},
      {{"tendara", "tendara://a\nb"}, std::nullopt},
  };
  for (const auto& k : tabel) {
    std::string jejak;
    // Brackets make empty arguments and stray spaces visible in a failure message.
    for (const auto& a : k.argv) jejak += "[" + a + "]";
    SCOPED_TRACE(jejak);
    EXPECT_EQ(tendara::tautanDariArgumen(k.argv, skema), k.hasil);
  }
}

TEST(TautanDalam, SkemaTerkonfigurasiSaja) {
  EXPECT_EQ(tendara::tautanDariArgumen({"p", "tendara://a"}, {}), std::nullopt);
  // The configured spelling is compared without regard to case too, and a plus sign may be part of
  // a scheme.
  EXPECT_EQ(tendara::tautanDariArgumen({"p", "kasir+uji://a"}, {"tendara", "Kasir+Uji"}), "kasir+uji://a");
}

}  // namespace
