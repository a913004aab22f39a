// Data directories and the containment rule for page file access.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "direktori_sementara.h"
#include "jalur.h"

namespace fs = std::filesystem;
using tendara::dalamAkar;

namespace {

// Restores one environment variable when the test ends.
class Lingkungan {
 public:
  // A set but empty variable is stored as an empty string, while an unset one leaves `lama_`
  // without a value, so the destructor can put either state back exactly. The value is copied
  // because a later setenv may invalidate the pointer getenv returned.
  explicit Lingkungan(const char* nama) : nama_(nama) {
    if (const char* v = std::getenv(nama)) lama_ = v;
  }
  ~Lingkungan() {
    if (lama_) ::setenv(nama_, lama_->c_str(), 1);
    else ::unsetenv(nama_);
  }
  // nullptr removes the variable, whereas "" leaves it set but empty; the tests need both cases.
  void atur(const char* nilai) { nilai ? ::setenv(nama_, nilai, 1) : ::unsetenv(nama_); }

 private:
  // Only the pointer is kept and the destructor reads it again, so the name must outlive this
  // object, as a string literal does.
  const char* nama_;
  std::optional<std::string> lama_;
};

TEST(DirektoriData, MengikutiXdgAtauRumah) {
  Lingkungan xdg("XDG_DATA_HOME"), rumah("HOME");
  rumah.atur("/home/kasir");

  xdg.atur("/data/xdg");
  EXPECT_EQ(tendara::direktoriData(), fs::path("/data/xdg/com.vormel.tendara"));
  EXPECT_EQ(tendara::direktoriDataLokal(), tendara::direktoriData());

  xdg.atur(nullptr);
  EXPECT_EQ(tendara::direktoriData(), fs::path("/home/kasir/.local/share/com.vormel.tendara"));
  // Set but empty counts as unset: the path falls back to HOME instead of starting from an empty
  // base.
  xdg.atur("");
  EXPECT_EQ(tendara::direktoriData(), fs::path("/home/kasir/.local/share/com.vormel.tendara"));
  // A relative XDG_DATA_HOME is invalid and must not make the directory depend on the working directory.
  xdg.atur("relatif/data");
  EXPECT_EQ(tendara::direktoriData(), fs::path("/home/kasir/.local/share/com.vormel.tendara"));
}

class DalamAkar : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path& t = tmp_.jalur();
    akar_ = t / "akar";
    fs::create_directories(akar_ / "gambar");
    fs::create_directories(t / "luar");
    // Shares the leading text "akar" with the root, so comparing paths as plain strings would
    // wrongly take it for a child.
    fs::create_directories(t / "akar-lain");
    std::ofstream(akar_ / "gambar" / "a") << "a";
    std::ofstream(t / "luar" / "rahasia") << "r";
    fs::create_directory_symlink(t / "luar", akar_ / "tautan-luar");
    // A relative target is resolved from the link's own directory, so this one leads to `luar`
    // beside the root.
    fs::create_directory_symlink("../luar", akar_ / "tautan-relatif");
    fs::create_directory_symlink("gambar", akar_ / "tautan-dalam");
    // The target is never created: the link dangles, and creating a file through it would land
    // outside the root.
    fs::create_symlink(t / "luar" / "baru", akar_ / "gantung");
    // These two links point at each other, so resolving either never reaches a real file.
    fs::create_symlink("putar2", akar_ / "putar1");
    fs::create_symlink("putar1", akar_ / "putar2");
    fs::create_directory_symlink(akar_, t / "tautan-akar");
  }

  DirektoriSementara tmp_;
  fs::path akar_;
};

TEST_F(DalamAkar, TabelJalur) {
  const fs::path& t = tmp_.jalur();
  struct Kasus {
    fs::path jalur;
    std::optional<fs::path> hasil;
  };
  // An accepted path comes back with links and dots resolved, even if its tail does not exist yet;
  // nullopt means refused. The last entry passes the length 14 (2 + 1 + 11 bytes) so that the text
  // after the NUL stays in the path.
  const std::vector<Kasus> tabel = {
      {akar_, akar_},
      {akar_ / "gambar" / "a", akar_ / "gambar" / "a"},
      {akar_ / "belum" / "ada" / "x.png", akar_ / "belum" / "ada" / "x.png"},
      {akar_ / "gambar" / ".." / "gambar" / "." / "a", akar_ / "gambar" / "a"},
      {akar_ / "belum" / ".." / "gambar", akar_ / "gambar"},
      {akar_ / "tautan-dalam" / "a", akar_ / "gambar" / "a"},
      {t / "tautan-akar" / "gambar", akar_ / "gambar"},
      // ".." after a link applies to the link's target, as the kernel does it.
      {akar_ / "tautan-luar" / ".." / "akar" / "gambar", akar_ / "gambar"},
      {akar_ / "..", std::nullopt},
      {akar_ / "gambar" / ".." / ".." / "luar" / "rahasia", std::nullopt},
      {akar_ / "belum" / ".." / ".." / "luar", std::nullopt},
      {akar_ / "tautan-luar", std::nullopt},
      {akar_ / "tautan-luar" / "rahasia", std::nullopt},
      {akar_ / "tautan-relatif" / "rahasia", std::nullopt},
      {akar_ / "tautan-luar" / "belum-ada", std::nullopt},
      {akar_ / "gantung", std::nullopt},
      {akar_ / "putar1", std::nullopt},
      {t / "akar-lain" / "x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"gambar/a", std::nullopt},
      {"", std::nullopt},
      {fs::path(akar_.string() + std::string("/a\0/../../luar", 14)), std::nullopt},
  };
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.jalur.string());
    EXPECT_EQ(dalamAkar(akar_, k.jalur), k.hasil);
  }
}

TEST_F(DalamAkar, AkarLewatTautanDanAkarRelatif) {
  // The root is resolved too, so a root given through a link matches a path given directly.
  EXPECT_EQ(dalamAkar(tmp_.jalur() / "tautan-akar", akar_ / "gambar"), akar_ / "gambar");
  EXPECT_EQ(dalamAkar("akar", akar_ / "gambar"), std::nullopt);
  // A root that does not exist yet (a fresh installation) still contains its future files.
  EXPECT_EQ(dalamAkar(akar_ / "baru", akar_ / "baru" / "tendara.json"), akar_ / "baru" / "tendara.json");
}

}  // namespace
