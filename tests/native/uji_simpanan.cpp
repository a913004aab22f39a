// The till's own files, called through the bridge as the page calls them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "layanan/simpanan.h"
#include "tugas_latar.h"

namespace fs = std::filesystem;
using tendara::Jawaban;
using tendara::Json;

namespace {

// Drives the write, read, delete and list commands of the file store through the bridge, then
// compares the answers with what is on disk. The fixture gives each test a fresh data directory
// and a bridge that runs its callbacks at once, which lets panggil hand back the answer as a plain
// return value. Entries are files under data/simpanan, then the folder, then the name, so tests
// can read them directly or plant files there themselves. Modes are read with lstat, so a link
// reports its own bits and not those of its target.
unsigned mode(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// Directory iteration has no fixed order, hence the sort. Names starting with a dot are included,
// so a leftover temporary file would show up.
std::vector<std::string> isiDirektori(const fs::path& d) {
  std::vector<std::string> hasil;
  for (const auto& e : fs::directory_iterator(d)) hasil.push_back(e.path().filename().string());
  std::sort(hasil.begin(), hasil.end());
  return hasil;
}

class Simpanan : public ::testing::Test {
 protected:
  // Only the data directory is made here, not simpanan inside it, so that the tests can see when
  // the service creates that itself.
  void SetUp() override {
    data_ = tmp_.jalur() / "data";
    fs::create_directories(data_);
    layanan_.daftarkan(jembatan_);
  }

  // Turns the callback into a return value. The callback writes to a local variable, so the answer
  // has to come before this returns; if none came, the test is marked failed and a failed Jawaban
  // lets it carry on without reading an empty optional.
  Jawaban panggil(const std::string& nama, const Json& args) {
    std::optional<Jawaban> hasil;
    jembatan_.panggil(nama, args, [&](Jawaban j) { hasil = std::move(j); });
    EXPECT_TRUE(hasil.has_value()) << nama << " answers synchronously";
    return hasil.value_or(Jawaban{false, nullptr, "no answer"});
  }

  DirektoriSementara tmp_;
  fs::path data_;
  // Members are initialised in declaration order, before SetUp runs, so data_ is still empty here
  // and the path is built from tmp_ again.
  tendara::LayananSimpanan layanan_{tmp_.jalur() / "data"};
  tendara::TugasLatar latar_;
  // Runs each posted function immediately on the calling thread, which is what makes the answers
  // synchronous.
  tendara::Jembatan jembatan_{latar_, [](std::function<void()> f) { f(); }};
};

TEST_F(Simpanan, TulisBacaDaftarHapus) {
  const fs::path antrean = data_ / "simpanan" / "antrean";
  // Nothing written yet: the folder is absent and lists empty; an absent entry reads as null.
  EXPECT_EQ(panggil("simpanan.daftar", {{"folder", "antrean"}}).nilai, Json::array());
  EXPECT_EQ(panggil("simpanan.baca", {{"folder", "antrean"}, {"nama", "a"}}).nilai, nullptr);
  // Listing and reading must not create folders as a side effect.
  EXPECT_FALSE(fs::exists(data_ / "simpanan"));

  // Quotes and a non-ASCII dash check that text comes back byte for byte. The name is appended to
  // each entry, so mixed-up entries would be noticed.
  const std::string isi = R"({"kunci":"0123456789abcdef","muatan":{"nama-pemesan":"Bu Sri – 2"}})";
  // Written out of order, with names that sort differently as bytes than as numbers or by case.
  for (const char* nama : {"b-10", "B-2", "a.json", "b-9", "0001"}) {
    auto j = panggil("simpanan.tulis", {{"folder", "antrean"}, {"nama", nama}, {"isi", isi + nama}});
    ASSERT_TRUE(j.ok) << nama << ": " << j.galat;
    EXPECT_EQ(j.nilai, nullptr);
  }
  // Byte order: digits come before capitals and capitals before small letters, and b-10 precedes
  // b-9 because 1 is less than 9.
  EXPECT_EQ(panggil("simpanan.daftar", {{"folder", "antrean"}}).nilai,
            Json::array({"0001", "B-2", "a.json", "b-10", "b-9"}));
  EXPECT_EQ(panggil("simpanan.baca", {{"folder", "antrean"}, {"nama", "b-9"}}).nilai, isi + "b-9");
  EXPECT_EQ(baca(antrean / "b-9"), isi + "b-9");

  // User-only files in user-only folders, and no temporary file left behind.
  EXPECT_EQ(mode(data_ / "simpanan"), 0700u);
  EXPECT_EQ(mode(antrean), 0700u);
  for (const auto& nama : isiDirektori(antrean)) EXPECT_EQ(mode(antrean / nama), 0600u) << nama;
  // Read straight from the directory, since the list command would hide a temporary file.
  EXPECT_EQ(isiDirektori(antrean), (std::vector<std::string>{"0001", "B-2", "a.json", "b-10", "b-9"}));

  // Overwriting replaces the whole entry, keeping its mode.
  ASSERT_TRUE(panggil("simpanan.tulis", {{"folder", "antrean"}, {"nama", "b-9"}, {"isi", ""}}).ok);
  // An entry holding empty text reads as "", which stays distinct from the null of an absent
  // entry.
  EXPECT_EQ(panggil("simpanan.baca", {{"folder", "antrean"}, {"nama", "b-9"}}).nilai, "");
  EXPECT_EQ(mode(antrean / "b-9"), 0600u);

  // Folders are apart.
  EXPECT_EQ(panggil("simpanan.baca", {{"folder", "ditolak"}, {"nama", "b-9"}}).nilai, nullptr);
  EXPECT_EQ(panggil("simpanan.daftar", {{"folder", "ditolak"}}).nilai, Json::array());

  auto j = panggil("simpanan.hapus", {{"folder", "antrean"}, {"nama", "B-2"}});
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai, nullptr);
  EXPECT_FALSE(fs::exists(antrean / "B-2"));
  // Removing an absent entry is no error.
  EXPECT_TRUE(panggil("simpanan.hapus", {{"folder", "antrean"}, {"nama", "B-2"}}).ok);
  // Here even the folder has never been created, and deleting is still no error.
  EXPECT_TRUE(panggil("simpanan.hapus", {{"folder", "struk"}, {"nama", "x"}}).ok);
  EXPECT_EQ(panggil("simpanan.daftar", {{"folder", "antrean"}}).nilai, Json::array({"0001", "a.json", "b-10", "b-9"}));
}

TEST_F(Simpanan, SetiapFolderDipakai) {
  for (const char* folder : {"antrean", "ditolak", "draf", "struk"}) {
    SCOPED_TRACE(folder);
    // The content is the folder's own name, so a write that landed in the wrong folder would be
    // seen.
    ASSERT_TRUE(panggil("simpanan.tulis", {{"folder", folder}, {"nama", "x"}, {"isi", folder}}).ok);
    EXPECT_EQ(baca(data_ / "simpanan" / folder / "x"), folder);
    EXPECT_EQ(panggil("simpanan.daftar", {{"folder", folder}}).nilai, Json::array({"x"}));
  }
}

// A refused call is an argument error and touches nothing.
TEST_F(Simpanan, ArgumenDitolak) {
  ASSERT_TRUE(panggil("simpanan.tulis", {{"folder", "draf"}, {"nama", "pesanan"}, {"isi", "lama"}}).ok);
  // From simpanan/draf, two steps up lead to the data directory, so the name ../../rahasia and the
  // folder draf/../.. would both reach this file if paths were simply joined.
  std::ofstream(data_ / "rahasia") << "jangan diubah";
  // One plus 127 characters makes 128, the longest name accepted; the table adds one more for the
  // refused length of 129.
  const std::string nama128 = "a" + std::string(127, 'b');
  EXPECT_TRUE(panggil("simpanan.tulis", {{"folder", "draf"}, {"nama", nama128}, {"isi", "ok"}}).ok);
  // Covers the punctuation allowed after the first character. Single dots pass, while a..b in the
  // table does not.
  EXPECT_TRUE(panggil("simpanan.tulis", {{"folder", "draf"}, {"nama", "a._-Z9"}, {"isi", "ok"}}).ok);

  struct Kasus {
    const char* apa;
    Json args;  // folder and nama; isi is added for tulis
  };
  // The NUL row passes its length of 9 explicitly; without it the string would end at the NUL and
  // become pesanan, a valid name.
  const std::vector<Kasus> tabel = {
      {"empty name", {{"folder", "draf"}, {"nama", ""}}},
      {"..", {{"folder", "draf"}, {"nama", ".."}}},
      {"a/b", {{"folder", "draf"}, {"nama", "a/b"}}},
      {"/etc/x", {{"folder", "draf"}, {"nama", "/etc/x"}}},
      {"../../rahasia", {{"folder", "draf"}, {"nama", "../../rahasia"}}},
      {"a..b", {{"folder", "draf"}, {"nama", "a..b"}}},
      {".x", {{"folder", "draf"}, {"nama", ".x"}}},
      {"-x", {{"folder", "draf"}, {"nama", "-x"}}},
      {"129 characters", {{"folder", "draf"}, {"nama", nama128 + "c"}}},
      {"NUL", {{"folder", "draf"}, {"nama", std::string("pesanan\0x", 9)}}},
      {"a space", {{"folder", "draf"}, {"nama", "pes anan"}}},
      {"a backslash", {{"folder", "draf"}, {"nama", "a\\b"}}},
      {"non-ASCII", {{"folder", "draf"}, {"nama", "caf\xC3\xA9"}}},
      {"name not text", {{"folder", "draf"}, {"nama", 5}}},
      {"name missing", {{"folder", "draf"}}},
      {"unknown folder", {{"folder", "lain"}, {"nama", "pesanan"}}},
      {"folder with a path", {{"folder", "draf/../.."}, {"nama", "rahasia"}}},
      {"folder empty", {{"folder", ""}, {"nama", "pesanan"}}},
      {"folder not text", {{"folder", nullptr}, {"nama", "pesanan"}}},
      {"folder missing", {{"nama", "pesanan"}}},
      {"no object", Json::array({"draf", "pesanan"})},
  };
  const auto sebelum = isiDirektori(data_ / "simpanan" / "draf");
  for (const auto& k : tabel) {
    for (const char* cmd : {"simpanan.tulis", "simpanan.baca", "simpanan.hapus", "simpanan.daftar"}) {
      Json args = k.args;
      // The text is valid, so a refusal can only come from the folder or the name. The array case
      // cannot take a key and is sent as it is.
      if (std::string(cmd) == "simpanan.tulis" && args.is_object()) args["isi"] = "baru";
      // The listing takes no name: only the folder cases apply to it.
      if (std::string(cmd) == "simpanan.daftar" && args.is_object() && args.contains("folder") &&
          args["folder"] == "draf") {
        continue;
      }
      SCOPED_TRACE(std::string(k.apa) + ", " + cmd);
      auto j = panggil(cmd, args);
      EXPECT_FALSE(j.ok);
      // Checks the kind of error as well, so a failed file operation would not pass for a refused
      // argument.
      EXPECT_NE(j.galat.find("invalid arguments"), std::string::npos) << j.galat;
    }
  }
  EXPECT_EQ(isiDirektori(data_ / "simpanan" / "draf"), sebelum);
  EXPECT_EQ(baca(data_ / "simpanan" / "draf" / "pesanan"), "lama");
  EXPECT_EQ(baca(data_ / "rahasia"), "jangan diubah");
  // No folder was created for the unknown names either.
  EXPECT_EQ(isiDirektori(data_ / "simpanan"), std::vector<std::string>{"draf"});

  // isi must be text, and not larger than the limit; the limit itself fits.
  EXPECT_FALSE(panggil("simpanan.tulis", {{"folder", "draf"}, {"nama", "pesanan"}, {"isi", Json::array({1})}}).ok);
  EXPECT_FALSE(panggil("simpanan.tulis", {{"folder", "draf"}, {"nama", "pesanan"}}).ok);
  EXPECT_FALSE(panggil("simpanan.tulis", {{"folder", "draf"},
                                          {"nama", "pesanan"},
                                          {"isi", std::string(tendara::BATAS_ISI_SIMPANAN + 1, 'x')}})
                   .ok);
  // The refused writes left the earlier entry whole.
  EXPECT_EQ(baca(data_ / "simpanan" / "draf" / "pesanan"), "lama");
  ASSERT_TRUE(panggil("simpanan.tulis", {{"folder", "draf"},
                                         {"nama", "besar"},
                                         {"isi", std::string(tendara::BATAS_ISI_SIMPANAN, 'x')}})
                  .ok);
  EXPECT_EQ(panggil("simpanan.baca", {{"folder", "draf"}, {"nama", "besar"}}).nilai.get<std::string>().size(),
            tendara::BATAS_ISI_SIMPANAN);

  // A file grown past the limit by something else is refused on reading, not loaded whole.
  { std::ofstream(data_ / "simpanan" / "draf" / "besar", std::ios::app) << 'x'; }
  // The appended byte puts the file exactly one over the limit that was just accepted.
  EXPECT_FALSE(panggil("simpanan.baca", {{"folder", "draf"}, {"nama", "besar"}}).ok);
}

// What the listing leaves out: temporaries of a write cut short, other kinds of file, and
// names the commands could not address.
TEST_F(Simpanan, DaftarHanyaEntri) {
  const fs::path struk = data_ / "simpanan" / "struk";
  // This write also creates the folder in which the next lines plant their files.
  ASSERT_TRUE(panggil("simpanan.tulis", {{"folder", "struk"}, {"nama", "s1"}, {"isi", "1"}}).ok);
  // Entry names may not begin with a dot, so a temporary named like this can never be taken for an
  // entry.
  std::ofstream(struk / ".s2.Ab12Cd") << "cut short";
  fs::create_directory(struk / "sub");
  // The target does not exist yet. It is created before the read below, so that refusal is due to
  // the link and not to a missing file.
  fs::create_symlink(data_ / "luar", struk / "tautan");
  std::ofstream(struk / "dengan spasi") << "x";
  EXPECT_EQ(panggil("simpanan.daftar", {{"folder", "struk"}}).nilai, Json::array({"s1"}));
  // A link is not followed when read.
  std::ofstream(data_ / "luar") << "di luar";
  EXPECT_FALSE(panggil("simpanan.baca", {{"folder", "struk"}, {"nama", "tautan"}}).ok);
}

}  // namespace
