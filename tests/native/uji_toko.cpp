// The settings store file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "direktori_sementara.h"
#include "lib/layanan/toko.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tendara::BerkasToko;
using tendara::DaftarToko;

namespace {

std::string baca(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

unsigned mode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

std::vector<fs::path> isiDirektori(const fs::path& d) {
  std::vector<fs::path> hasil;
  for (const auto& e : fs::directory_iterator(d)) hasil.push_back(e.path().filename());
  std::sort(hasil.begin(), hasil.end());
  return hasil;
}

TEST(BerkasToko, SimpanLaluMuatKembali) {
  DirektoriSementara tmp;
  const auto dir = tmp.jalur() / "com.vormel.tendara";
  const auto jalur = dir / "tendara.json";
  {
    BerkasToko toko(jalur);
    toko.muat();
    EXPECT_EQ(toko.ambil("Tema"), nullptr);
    toko.atur("Tema", {{"value", "gelap"}});
    toko.atur("_koak", {{"value", "abc"}});
    toko.atur("Lain", json::array({1, "dua", nullptr}));
    EXPECT_TRUE(toko.hapus("_koak"));
    EXPECT_FALSE(toko.hapus("_koak"));
    ASSERT_EQ(toko.simpan(), "");
  }
  EXPECT_EQ(mode(dir), 0700u);
  EXPECT_EQ(mode(jalur), 0600u);
  // The file is a plain JSON object of the stored members, and no temporary file is left behind.
  EXPECT_EQ(json::parse(baca(jalur)), (json{{"Tema", {{"value", "gelap"}}}, {"Lain", {1, "dua", nullptr}}}));
  EXPECT_EQ(isiDirektori(dir), std::vector<fs::path>{"tendara.json"});

  BerkasToko lagi(jalur);
  lagi.muat();
  EXPECT_EQ(lagi.ambil("Tema"), (json{{"value", "gelap"}}));
  EXPECT_EQ(lagi.ambil("_koak"), nullptr);
  EXPECT_EQ(lagi.ambil("Lain"), json::array({1, "dua", nullptr}));
}

TEST(BerkasToko, MuatHanyaSekali) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "tendara.json";
  std::ofstream(jalur) << R"({"Tema":{"value":"terang"}})";
  BerkasToko toko(jalur);
  toko.muat();
  toko.atur("Tema", {{"value", "gelap"}});
  toko.muat();  // the page loads again: unsaved changes stay
  EXPECT_EQ(toko.ambil("Tema"), (json{{"value", "gelap"}}));
}

TEST(BerkasToko, BerkasRusakDipindahkan) {
  const std::vector<std::string> rusak = {"{\"Tema\": {\"value\": \"gel", "[1,2]", "", "\"teks\""};
  for (const auto& isi : rusak) {
    SCOPED_TRACE(isi);
    DirektoriSementara tmp;
    const auto jalur = tmp.jalur() / "tendara.json";
    std::ofstream(jalur) << isi;

    testing::internal::CaptureStderr();
    BerkasToko toko(jalur);
    toko.muat();
    const std::string pesan = testing::internal::GetCapturedStderr();

    EXPECT_EQ(toko.ambil("Tema"), nullptr);
    EXPECT_FALSE(fs::exists(jalur));
    auto isiDir = isiDirektori(tmp.jalur());
    ASSERT_EQ(isiDir.size(), 1u);
    EXPECT_EQ(isiDir[0].string().rfind("tendara.json.rusak-", 0), 0u) << isiDir[0];
    EXPECT_EQ(baca(tmp.jalur() / isiDir[0]), isi);
    EXPECT_NE(pesan.find(isiDir[0].string()), std::string::npos) << pesan;

    // The store works on: a save writes a fresh file beside the kept one.
    toko.atur("Tema", {{"value", "terang"}});
    ASSERT_EQ(toko.simpan(), "");
    EXPECT_EQ(json::parse(baca(jalur)), (json{{"Tema", {{"value", "terang"}}}}));
  }
}

TEST(BerkasToko, PesanRusakTidakMembocorkanIsi) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "tendara.json";
  std::ofstream(jalur) << R"({"KataSandi":{"value":"rahasia-sekali"},)";
  testing::internal::CaptureStderr();
  BerkasToko toko(jalur);
  toko.muat();
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("rahasia-sekali"), std::string::npos);
}

TEST(BerkasToko, SimpanMelaporkanKegagalan) {
  DirektoriSementara tmp;
  std::ofstream(tmp.jalur() / "berkas") << "x";
  // The directory path runs through a regular file: the save must say it failed.
  BerkasToko toko(tmp.jalur() / "berkas" / "tendara.json");
  toko.muat();
  toko.atur("a", 1);
  EXPECT_NE(toko.simpan(), "");
}

TEST(TulisAtomik, MenggantiIsiDenganMode) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "a.bin";
  std::ofstream(jalur) << "lama";
  ::chmod(jalur.c_str(), 0644);
  ASSERT_EQ(tendara::tulisAtomik(jalur, std::string("b\0ru", 4)), "");
  EXPECT_EQ(baca(jalur), std::string("b\0ru", 4));
  EXPECT_EQ(mode(jalur), 0600u);
  ASSERT_EQ(tendara::tulisAtomik(jalur, "", 0644), "");
  EXPECT_EQ(baca(jalur), "");
  EXPECT_EQ(mode(jalur), 0644u);
  EXPECT_EQ(isiDirektori(tmp.jalur()), std::vector<fs::path>{"a.bin"});
}

TEST(DaftarToko, NamaRelatifDiDalamDirektoriData) {
  DirektoriSementara tmp;
  const auto data = tmp.jalur() / "data";
  fs::create_directories(tmp.jalur() / "luar");
  std::ofstream(tmp.jalur() / "luar" / "x.json") << R"({"a":1})";
  DaftarToko daftar(data);

  auto a = daftar.buka("tendara.json");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->jalur(), data / "tendara.json");
  EXPECT_EQ(daftar.buka("./tendara.json"), a) << "one shared handle per file";
  EXPECT_EQ(daftar.buka((data / "tendara.json").string()), a);
  auto sub = daftar.buka("sub/lain.json");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->jalur(), data / "sub" / "lain.json");

  for (const char* nama : {"", ".", "../luar/x.json", "sub/../../luar/x.json", "/etc/passwd"}) {
    EXPECT_EQ(daftar.buka(nama), nullptr) << nama;
  }
  EXPECT_EQ(daftar.buka((tmp.jalur() / "luar" / "x.json").string()), nullptr);
}

TEST(DaftarToko, TautanKeLuarDitolak) {
  DirektoriSementara tmp;
  const auto data = tmp.jalur() / "data";
  fs::create_directories(data);
  fs::create_directories(tmp.jalur() / "luar");
  fs::create_symlink(tmp.jalur() / "luar" / "x.json", data / "tendara.json");
  DaftarToko daftar(data);
  EXPECT_EQ(daftar.buka("tendara.json"), nullptr);
  EXPECT_FALSE(fs::exists(tmp.jalur() / "luar" / "x.json"));
}

}  // namespace
