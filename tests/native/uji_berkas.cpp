// The file service's commands, called through the bridge as the page calls them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "layanan/berkas.h"
#include "tugas_latar.h"

namespace fs = std::filesystem;
using tendara::Jawaban;
using tendara::Json;

namespace {

// Permission bits alone, without the file type. `st` starts zeroed, so a path that cannot be
// examined gives 0 and fails a comparison with 0700 or 0600.
unsigned mode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// Every file under `d` with its content, to show that a refused call touched nothing.
std::map<std::string, std::string> potret(const fs::path& d) {
  // Comparing two of these maps reveals an entry that was added, removed or changed in content.
  // What is not a regular file is recorded as "<dir>", including links to folders and dangling
  // links; the iterator does not descend through a linked folder.
  std::map<std::string, std::string> hasil;
  for (const auto& e : fs::recursive_directory_iterator(d)) {
    hasil[e.path().string()] = e.is_regular_file() ? baca(e.path()) : "<dir>";
  }
  return hasil;
}

class LayananBerkas : public ::testing::Test {
 protected:
  // Lays out two allowed roots and a folder `luar_` beside them that the service is never told
  // about. Two links inside `lokal_` lead there: `tautan-luar` to the existing folder, and
  // `gantung` to a file that does not exist yet, so that writing through it would create one
  // outside.
  void SetUp() override {
    const fs::path& t = tmp_.jalur();
    lokal_ = t / "lokal";
    data_ = t / "data";
    luar_ = t / "luar";
    fs::create_directories(lokal_);
    fs::create_directories(data_);
    fs::create_directories(luar_ / "sub");
    std::ofstream(luar_ / "rahasia") << "jangan diubah";
    fs::create_directory_symlink(luar_, lokal_ / "tautan-luar");
    fs::create_symlink(luar_ / "baru", lokal_ / "gantung");
    layanan_ = std::make_unique<tendara::LayananBerkas>(lokal_, data_);
    layanan_->daftarkan(jembatan_);
  }

  // The callback refers to the local `hasil`, so the answer has to come before this method
  // returns; the expectation checks that. Without an answer the caller gets a failed Jawaban
  // instead of reading an empty optional.
  Jawaban panggil(const std::string& nama, const Json& args) {
    std::optional<Jawaban> hasil;
    jembatan_.panggil(nama, args, [&](Jawaban j) { hasil = std::move(j); });
    EXPECT_TRUE(hasil.has_value()) << nama << " answers synchronously";
    return hasil.value_or(Jawaban{false, nullptr, "no answer"});
  }

  DirektoriSementara tmp_;
  fs::path lokal_, data_, luar_;
  // Declared before the bridge because members are built in this order and the bridge takes it in
  // its constructor. The lambda given to the bridge runs queued work on the spot, which is what
  // makes the answers synchronous.
  tendara::TugasLatar latar_;
  tendara::Jembatan jembatan_{latar_, [](std::function<void()> f) { f(); }};
  std::unique_ptr<tendara::LayananBerkas> layanan_;
};

TEST_F(LayananBerkas, AlurCacheGambar) {
  const auto gambar = lokal_ / "gambar";
  EXPECT_EQ(panggil("fs.exists", {{"path", gambar.string()}}).nilai, false);

  auto j = panggil("fs.mkdir", {{"path", gambar.string()}});
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_TRUE(fs::is_directory(gambar));
  // Owner only, 0700 here and 0600 for the file below: other users of the machine can neither list
  // the folder nor read what is in it.
  EXPECT_EQ(mode(gambar), 0700u);
  EXPECT_EQ(panggil("fs.exists", {{"path", gambar.string()}}).nilai, true);

  auto jalur = panggil("path.join", {{"paths", {lokal_.string(), "gambar", "ni-1"}}});
  ASSERT_TRUE(jalur.ok) << jalur.galat;
  EXPECT_EQ(jalur.nilai, (gambar / "ni-1").string());

  j = panggil("fs.write_file", {{"path", jalur.nilai}, {"data", {0, 1, 127, 255}}});
  ASSERT_TRUE(j.ok) << j.galat;
  // The explicit length 4 is needed because the first byte is zero, where a plain C string would
  // end. 0 and 255 are the two ends of the byte range.
  EXPECT_EQ(baca(gambar / "ni-1"), std::string("\x00\x01\x7f\xff", 4));
  EXPECT_EQ(mode(gambar / "ni-1"), 0600u);

  // Rewriting replaces the content.
  j = panggil("fs.write_file", {{"path", jalur.nilai}, {"data", {65}}});
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(baca(gambar / "ni-1"), "A");

  auto stat = panggil("fs.stat", {{"path", jalur.nilai}});
  ASSERT_TRUE(stat.ok) << stat.galat;
  struct stat st {};
  ASSERT_EQ(::stat((gambar / "ni-1").c_str(), &st), 0);
  // Whole milliseconds, with the rest cut off and not rounded: 12 s and 345678901 ns give 12000 +
  // 345 = 12345. The service has to truncate in the same way for the values to match.
  const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  EXPECT_EQ(stat.nilai, (Json{{"isFile", true}, {"isDirectory", false}, {"size", 1}, {"mtime", mtime}}));

  stat = panggil("fs.stat", {{"path", gambar.string()}});
  EXPECT_EQ(stat.nilai["isDirectory"], true);
  EXPECT_EQ(stat.nilai["isFile"], false);
  EXPECT_FALSE(panggil("fs.stat", {{"path", (gambar / "tidak-ada").string()}}).ok);
}

TEST_F(LayananBerkas, MkdirRekursifDanTidak) {
  // The parent `a` is missing, so a call without `recursive` fails, and it must not leave `a`
  // behind.
  EXPECT_FALSE(panggil("fs.mkdir", {{"path", (data_ / "a" / "b").string()}}).ok);
  EXPECT_FALSE(fs::exists(data_ / "a"));
  auto j = panggil("fs.mkdir", {{"path", (data_ / "a" / "b").string()}, {"recursive", true}});
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_TRUE(fs::is_directory(data_ / "a" / "b"));
  // The folder created on the way gets the same 0700 as the last one.
  EXPECT_EQ(mode(data_ / "a"), 0700u);
  // Existing directory: fine when recursive, an error otherwise.
  EXPECT_TRUE(panggil("fs.mkdir", {{"path", (data_ / "a").string()}, {"recursive", true}}).ok);
  EXPECT_FALSE(panggil("fs.mkdir", {{"path", (data_ / "a").string()}}).ok);
}

TEST_F(LayananBerkas, JalurYangLolosDitolakTanpaMenyentuhApaPun) {
  // Several ways out of the roots: ".." segments, a linked folder with an existing and a new
  // target, a dangling link, and absolute paths outside. A relative path is refused as well, even
  // though it names no place outside.
  const std::vector<std::string> lolos = {
      (lokal_ / ".." / "luar" / "baru").string(),
      (lokal_ / "gambar" / ".." / ".." / "luar" / "rahasia").string(),
      (lokal_ / "tautan-luar" / "rahasia").string(),
      (lokal_ / "tautan-luar" / "sub" / "baru").string(),
      (lokal_ / "gantung").string(),
      (luar_ / "rahasia").string(),
      (luar_ / "sub").string(),
      "/etc/passwd",
      "gambar/ni-1",
      "",
  };
  // Compared again after all the calls. An error answer alone would not show that nothing was
  // created or overwritten before the refusal.
  const auto sebelum = potret(tmp_.jalur());
  for (const auto& jalur : lolos) {
    SCOPED_TRACE(jalur);
    for (const auto& [nama, args] : std::vector<std::pair<std::string, Json>>{
             {"fs.exists", {{"path", jalur}}},
             {"fs.stat", {{"path", jalur}}},
             {"fs.mkdir", {{"path", jalur}, {"recursive", true}}},
             {"fs.write_file", {{"path", jalur}, {"data", {120}}}},
         }) {
      auto j = panggil(nama, args);
      EXPECT_FALSE(j.ok) << nama;
      EXPECT_FALSE(j.galat.empty()) << nama;
    }
  }
  EXPECT_EQ(potret(tmp_.jalur()), sebelum);
}

TEST_F(LayananBerkas, DataHarusDaftarBait) {
  const auto tujuan = (lokal_ / "x").string();
  // A list element has to be a whole number from 0 to 255, so 256, -1, text and 1.5 are refused,
  // and so are a plain string and null in place of the list.
  for (const Json& data : {Json{256}, Json{-1}, Json{"a"}, Json{1.5}, Json("abc"), Json(nullptr)}) {
    SCOPED_TRACE(data.dump());
    EXPECT_FALSE(panggil("fs.write_file", {{"path", tujuan}, {"data", data}}).ok);
  }
  EXPECT_FALSE(panggil("fs.write_file", {{"path", tujuan}}).ok);
  EXPECT_FALSE(panggil("fs.exists", {{"path", 5}}).ok);
  EXPECT_FALSE(fs::exists(tujuan));
  // The directory must exist, as for any file write.
  EXPECT_FALSE(panggil("fs.write_file", {{"path", (lokal_ / "belum" / "x").string()}, {"data", {1}}}).ok);
  EXPECT_FALSE(fs::exists(lokal_ / "belum"));
}

TEST_F(LayananBerkas, PilihanDialogBolehDitulisSekali) {
  const auto laporan = luar_ / "laporan.zip";
  EXPECT_FALSE(panggil("fs.write_file", {{"path", laporan.string()}, {"data", {80, 75}}}).ok);
  // Stands in for the save dialog: it permits a single write to this exact path, outside both
  // roots.
  layanan_->izinkanSekali(laporan);
  // Other operations gain nothing from the dialog's choice.
  EXPECT_FALSE(panggil("fs.stat", {{"path", laporan.string()}}).ok);
  // The refused stat above did not use up the permission. This write does, so the next one fails
  // and the bytes 80 and 75, "PK", stay in the file.
  auto j = panggil("fs.write_file", {{"path", laporan.string()}, {"data", {80, 75}}});
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(baca(laporan), "PK");
  EXPECT_FALSE(panggil("fs.write_file", {{"path", laporan.string()}, {"data", {1}}}).ok);
  EXPECT_EQ(baca(laporan), "PK");
}

TEST_F(LayananBerkas, DirektoriDanOperasiTertolak) {
  EXPECT_EQ(panggil("path.app_local_data_dir", Json::object()).nilai, lokal_.string());
  EXPECT_EQ(panggil("path.app_data_dir", Json::object()).nilai, data_.string());
  const auto sebelum = potret(tmp_.jalur());
  // Here the bridge knows the names but does not allow them. The exact message shows that the
  // refusal concerns the command and not the path, which would have been rejected too.
  for (const char* nama : {"fs.remove", "fs.read_file"}) {
    auto j = panggil(nama, {{"path", (lokal_ / "tautan-luar" / "rahasia").string()}});
    EXPECT_FALSE(j.ok);
    EXPECT_EQ(j.galat, std::string("command ") + nama + " not allowed");
  }
  EXPECT_EQ(potret(tmp_.jalur()), sebelum);
}

TEST_F(LayananBerkas, GabungJalur) {
  // Parts are joined and then normalised: "/a/", "./b/" and "../c" give /a/./b/../c, which
  // shortens to /a/c. An absolute part discards what came before it, and an empty list gives ".".
  const std::vector<std::pair<Json, std::string>> tabel = {
      {{"/a", "b", "c.png"}, "/a/b/c.png"},
      {{"/a/", "./b/", "../c"}, "/a/c"},
      {{"/a", "/b"}, "/b"},
      {{"a", "b"}, "a/b"},
      {Json::array(), "."},
  };
  for (const auto& [bagian, hasil] : tabel) {
    SCOPED_TRACE(bagian.dump());
    auto j = panggil("path.join", {{"paths", bagian}});
    ASSERT_TRUE(j.ok) << j.galat;
    EXPECT_EQ(j.nilai, hasil);
  }
  // One element that is not text spoils the whole call, and a missing `paths` is an error, unlike
  // an empty list.
  EXPECT_FALSE(panggil("path.join", {{"paths", {"a", 1}}}).ok);
  EXPECT_FALSE(panggil("path.join", Json::object()).ok);
}

}  // namespace
