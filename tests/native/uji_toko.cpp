// The settings store file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "layanan/toko.h"
#include "tulis_atomik.h"

namespace fs = std::filesystem;
using json = tendara::Json;
using tendara::BerkasToko;
using tendara::DaftarToko;

namespace {

// Exercises the settings store from memory to disk and back, the registry that opens stores by
// name inside a data directory, and the atomic write. A store is bound to a path, loaded with
// muat, read and changed by key, and written with simpan; tests then parse the file themselves or
// load it through a second store. Each test works in its own temporary directory, and many end by
// listing it to show that nothing extra was left there.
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
  // This directory does not exist yet; saving has to create it, with the user-only mode checked
  // below.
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
    // The result tells whether the key was there, so the second removal returns false.
    EXPECT_FALSE(toko.hapus("_koak"));
    ASSERT_TRUE(toko.simpan().ok());
  }
  EXPECT_EQ(mode(dir), 0700u);
  EXPECT_EQ(mode(jalur), 0600u);
  // The file is a plain JSON object of the stored members, and no temporary file is left behind.
  EXPECT_EQ(json::parse(baca(jalur)), (json{{"Tema", {{"value", "gelap"}}}, {"Lain", {1, "dua", nullptr}}}));
  EXPECT_EQ(isiDirektori(dir), std::vector<fs::path>{"tendara.json"});

  // A second store on the same path has nothing in memory, so its values must come from the file.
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
  // The file still says terang, so a second real load would have brought that back.
  EXPECT_EQ(toko.ambil("Tema"), (json{{"value", "gelap"}}));
}

// For example, a depth of 2 gives [[]].
std::string bersarang(int kedalaman) { return std::string(kedalaman, '[') + std::string(kedalaman, ']'); }

TEST(BerkasToko, BerkasRusakDipindahkan) {
  // An array, a bare string and an empty file count as broken like cut-off text, because the store
  // needs an object at the top. The object around bersarang(128) makes 129 levels.
  const std::vector<std::string> rusak = {"{\"Tema\": {\"value\": \"gel", "[1,2]", "", "\"teks\"",
                                          // Nested past the bound, once just past and once far past.
                                          "{\"Tema\":" + bersarang(128) + "}", "{\"Tema\":" + bersarang(300'000) + "}"};
  for (const auto& isi : rusak) {
    SCOPED_TRACE(isi.substr(0, 40));
    DirektoriSementara tmp;
    const auto jalur = tmp.jalur() / "tendara.json";
    std::ofstream(jalur) << isi;

    // Capturing starts before the store is built, so a message from either the constructor or the
    // load is caught.
    testing::internal::CaptureStderr();
    BerkasToko toko(jalur);
    toko.muat();
    const std::string pesan = testing::internal::GetCapturedStderr();

    EXPECT_EQ(toko.ambil("Tema"), nullptr);
    EXPECT_FALSE(fs::exists(jalur));
    auto isiDir = isiDirektori(tmp.jalur());
    ASSERT_EQ(isiDir.size(), 1u);
    // rfind with position 0 tests for a prefix; what follows the last hyphen is not fixed here.
    EXPECT_EQ(isiDir[0].string().rfind("tendara.json.rusak-", 0), 0u) << isiDir[0];
    // The broken file is kept byte for byte under its new name, and the message names it so that
    // it can be found.
    EXPECT_EQ(baca(tmp.jalur() / isiDir[0]), isi);
    EXPECT_NE(pesan.find(isiDir[0].string()), std::string::npos) << pesan;

    // The store works on: a save writes a fresh file beside the kept one.
    toko.atur("Tema", {{"value", "terang"}});
    ASSERT_TRUE(toko.simpan().ok());
    EXPECT_EQ(json::parse(baca(jalur)), (json{{"Tema", {{"value", "terang"}}}}));
  }
}

// Pretty-printing indents every level, so a value nested D deep took about 2·D² bytes. The file
// now holds one member per line with each value compact: its size follows its content.
TEST(BerkasToko, UkuranBerkasMengikutiIsi) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "tendara.json";
  // The deepest value the bridge lets through: args is level 1, its "value" member starts at 2.
  json dalam = "daun";
  // Wraps the text in 127 objects, which fill levels 2 to 128 under args. The store's own outer
  // object also brings the file to 128 levels, one fewer than the broken-file test refuses.
  for (int i = 0; i < 127; ++i) dalam = json{{"a", dalam}};
  BerkasToko toko(jalur);
  toko.muat();
  toko.atur("Dalam", dalam);
  toko.atur("Tema", {{"value", "gelap"}});
  toko.atur("_koak", {{"value", "abc"}});
  ASSERT_TRUE(toko.simpan().ok());

  const std::string teks = baca(jalur);
  const json isi = {{"Dalam", dalam}, {"Tema", {{"value", "gelap"}}}, {"_koak", {{"value", "abc"}}}};
  EXPECT_EQ(json::parse(teks), isi);
  // The compact text of the whole object, plus a line break per member and around the braces.
  EXPECT_LE(teks.size(), isi.dump().size() + isi.size() + 3) << teks.substr(0, 200);
  // One break after the opening brace, one per member and one after the closing brace: three
  // members give five.
  EXPECT_EQ(std::count(teks.begin(), teks.end(), '\n'), static_cast<long>(isi.size()) + 2);

  // A store with no members must still write a readable object, not an empty file.
  BerkasToko kosong(tmp.jalur() / "kosong.json");
  kosong.muat();
  ASSERT_TRUE(kosong.simpan().ok());
  EXPECT_EQ(json::parse(baca(tmp.jalur() / "kosong.json")), json::object());
}

// A save killed between making its temporary file and renaming it leaves a user-only copy of
// the settings. Opening the store removes such leftovers of its own file, nothing else.
TEST(BerkasToko, SementaraLamaDibuangSaatDibuka) {
  DirektoriSementara tmp;
  const auto data = tmp.jalur() / "data";
  // This directory and the link below have names that fit the temporary pattern exactly, so only
  // their kind spares them.
  fs::create_directories(data / ".tendara.json.Direkt");
  fs::create_directories(tmp.jalur() / "luar");
  std::ofstream(data / "tendara.json") << R"({"Tema":{"value":"gelap"}})";
  std::ofstream(tmp.jalur() / "luar" / "sasaran") << "jangan dihapus";
  fs::create_symlink(tmp.jalur() / "luar" / "sasaran", data / ".tendara.json.Tautan");
  const std::vector<std::string> sisa = {".tendara.json.Ab12Cd", ".tendara.json.ZZZZZZ"};
  // Near misses of a leading dot, the store's file name, a dot and six letters or digits: a wrong
  // length, a hyphen among the six, another store's name, no leading dot, a wrong separator, and
  // the kept copy of a broken file.
  const std::vector<std::string> bukan = {".tendara.json.abc",   ".tendara.json.ABCDEFG", ".tendara.json.Ab-2Cd",
                                          ".lain.json.Ab12Cd",   "tendara.json.Ab12Cd",   ".tendara.jsonXAb12Cd",
                                          "tendara.json.rusak-1"};
  for (const auto& n : sisa) {
    // The leftovers hold a different Tema, so the check after opening would notice if one had been
    // loaded as the settings.
    std::ofstream(data / n) << R"({"Tema":{"value":"terang"},"_koak":{"value":"lama"}})";
    ::chmod((data / n).c_str(), 0600);
  }
  for (const auto& n : bukan) std::ofstream(data / n) << "milik orang lain";

  DaftarToko daftar(data);
  auto toko = daftar.buka("tendara.json");
  ASSERT_TRUE(toko.ok());
  EXPECT_EQ((*toko)->ambil("Tema"), (json{{"value", "gelap"}}));

  for (const auto& n : sisa) EXPECT_FALSE(fs::exists(fs::symlink_status(data / n))) << n;
  for (const auto& n : bukan) EXPECT_EQ(baca(data / n), "milik orang lain") << n;
  EXPECT_TRUE(fs::is_directory(data / ".tendara.json.Direkt"));
  EXPECT_TRUE(fs::is_symlink(data / ".tendara.json.Tautan"));
  // Removing through the link would have cost this file its content or its existence.
  EXPECT_EQ(baca(tmp.jalur() / "luar" / "sasaran"), "jangan dihapus");
  EXPECT_EQ(json::parse(baca(data / "tendara.json")), (json{{"Tema", {{"value", "gelap"}}}}));
}

TEST(BerkasToko, PesanRusakTidakMembocorkanIsi) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "tendara.json";
  // The text breaks off right after the secret, where a parser's own error message could quote
  // what it had just read.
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
  // Loading from an impossible path has to pass without stopping the test; the failure is reported
  // by the save.
  toko.muat();
  toko.atur("a", 1);
  EXPECT_FALSE(toko.simpan().ok());
}

TEST(TulisAtomik, MenggantiIsiDenganMode) {
  DirektoriSementara tmp;
  const auto jalur = tmp.jalur() / "a.bin";
  std::ofstream(jalur) << "lama";
  ::chmod(jalur.c_str(), 0644);
  // The length is given so that the NUL stays in the content. With no mode passed the result is
  // 0600, even though the file being replaced was 0644.
  ASSERT_TRUE(tendara::tulisAtomik(jalur, std::string("b\0ru", 4)).ok());
  EXPECT_EQ(baca(jalur), std::string("b\0ru", 4));
  EXPECT_EQ(mode(jalur), 0600u);
  ASSERT_TRUE(tendara::tulisAtomik(jalur, "", 0644).ok());
  EXPECT_EQ(baca(jalur), "");
  EXPECT_EQ(mode(jalur), 0644u);
  EXPECT_EQ(isiDirektori(tmp.jalur()), std::vector<fs::path>{"a.bin"});
}

TEST(DaftarToko, NamaRelatifDiDalamDirektoriData) {
  DirektoriSementara tmp;
  const auto data = tmp.jalur() / "data";
  fs::create_directories(tmp.jalur() / "luar");
  // This file really exists, so the refusals below come from its place outside the data directory
  // and not from its absence.
  std::ofstream(tmp.jalur() / "luar" / "x.json") << R"({"a":1})";
  DaftarToko daftar(data);

  auto a = daftar.buka("tendara.json");
  ASSERT_TRUE(a.ok());
  EXPECT_EQ((*a)->jalur(), data / "tendara.json");
  // Both spellings and the absolute path must give the same handle; separate stores on one file
  // would each save their own copy and overwrite the other's changes.
  EXPECT_EQ(*daftar.buka("./tendara.json"), *a) << "one shared handle per file";
  EXPECT_EQ(*daftar.buka((data / "tendara.json").string()), *a);
  auto sub = daftar.buka("sub/lain.json");
  ASSERT_TRUE(sub.ok());
  EXPECT_EQ((*sub)->jalur(), data / "sub" / "lain.json");

  // The empty name and the dot stand for the directory itself, and the rest lead outside it. In
  // sub/../../luar/x.json the first step back only cancels sub, and the second leaves data.
  for (const std::string& nama : std::vector<std::string>{"", ".", "../luar/x.json", "sub/../../luar/x.json",
                                                          "/etc/passwd", (tmp.jalur() / "luar" / "x.json").string()}) {
    auto h = daftar.buka(nama);
    ASSERT_FALSE(h.ok()) << nama;
    EXPECT_EQ(h.galat().kode, tendara::KodeGalat::Argumen) << nama;
  }
}

TEST(DaftarToko, TautanKeLuarDitolak) {
  DirektoriSementara tmp;
  const auto data = tmp.jalur() / "data";
  fs::create_directories(data);
  fs::create_directories(tmp.jalur() / "luar");
  // The name is acceptable but the link leads outside, so the name alone cannot decide. The target
  // is absent, which lets the last check show that opening did not create it.
  fs::create_symlink(tmp.jalur() / "luar" / "x.json", data / "tendara.json");
  DaftarToko daftar(data);
  EXPECT_FALSE(daftar.buka("tendara.json").ok());
  EXPECT_FALSE(fs::exists(tmp.jalur() / "luar" / "x.json"));
}

}  // namespace
