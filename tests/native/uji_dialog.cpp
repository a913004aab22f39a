// dialog.save through the bridge, with a fake dialog: the arguments it decodes, the answers it
// gives the page, and the one write the file service allows for the chosen path.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "layanan/berkas.h"
#include "layanan/dialog.h"
#include "layanan/layanan.h"
#include "tugas_latar.h"

namespace fs = std::filesystem;
using namespace tendara;

namespace {

// Keeps what it was asked and the callbacks, for the test to answer (or drop) later.
struct DialogPalsu : DialogSimpan {
  std::vector<PermintaanSimpan> diminta;
  // Held in the order of `diminta`, so menunggu[0] belongs to diminta[0] as long as a test clears
  // neither list alone.
  std::vector<Selesai> menunggu;
  void tanyaSimpan(const PermintaanSimpan& p, Selesai selesai) override {
    diminta.push_back(p);
    // Moved, not copied, so this list holds the callback the fake was given. Clearing the list
    // then destroys it, which is how a test plays a dialog that never answers.
    menunggu.push_back(std::move(selesai));
  }
};

class LayananDialog : public ::testing::Test {
 protected:
  // `luar_` plays the user's download folder: it exists, but the file service is not given it as a
  // root, so a write there needs a permission from the dialog.
  void SetUp() override {
#ifdef TENDARA_OTOMASI
    ::unsetenv(VAR_SIMPAN_KE);
#endif
    const fs::path& t = tmp_.jalur();
    lokal_ = t / "lokal";
    data_ = t / "data";
    luar_ = t / "Unduhan";
    for (const auto& d : {lokal_, data_, luar_}) fs::create_directories(d);
    berkas_ = std::make_unique<LayananBerkas>(lokal_, data_);
    berkas_->daftarkan(jembatan_);
    // Comes after berkas_ is built because the dialog command takes a reference to it and grants
    // the write through it. Both services sit on the same bridge, as the page sees them.
    daftarkanDialog(jembatan_, dialog_, *berkas_);
  }

  // Every answer the page gets for one dialog.save call, however late it comes.
  std::shared_ptr<std::vector<Jawaban>> simpan(const Json& args) {
    // Shared with the callback because the answer may come long after this method has returned. A
    // list and not a single value, so that a second answer would be noticed.
    auto jawaban = std::make_shared<std::vector<Jawaban>>();
    jembatan_.panggil("dialog.save", args, [jawaban](Jawaban j) { jawaban->push_back(std::move(j)); });
    return jawaban;
  }

  // Unlike simpan(), this expects its answer within the call: the callback refers to a local
  // variable, and a missing answer becomes a failure.
  Jawaban tulis(const fs::path& p, std::initializer_list<int> bait) {
    std::optional<Jawaban> hasil;
    jembatan_.panggil("fs.write_file", {{"path", p.string()}, {"data", bait}},
                      [&](Jawaban j) { hasil = std::move(j); });
    return hasil.value_or(Jawaban{false, nullptr, "no answer"});
  }

  DirektoriSementara tmp_;
  fs::path lokal_, data_, luar_;
  TugasLatar latar_;
  // The GUI queue runs at once: an answer reaches the page as soon as it is given.
  Jembatan jembatan_{latar_, [](std::function<void()> f) { f(); }};
  // Declared after the bridge and so destroyed before it: callbacks that a test left waiting are
  // dropped while the bridge still exists.
  DialogPalsu dialog_;
  std::unique_ptr<LayananBerkas> berkas_;
};

TEST_F(LayananDialog, ArgumenYangDiterima) {
  // Pairs the page's arguments with the request the dialog should see. A path is split at its last
  // slash: /home/kasir/Unduhan/laporan.zip gives the name laporan.zip and the folder
  // /home/kasir/Unduhan, a trailing slash leaves no name, and a bare name leaves the folder unset.
  // A null argument counts as a missing one.
  const std::vector<std::pair<Json, PermintaanSimpan>> tabel = {
      {Json::object(), {}},
      {{{"defaultPath", nullptr}, {"filters", nullptr}}, {}},
      {{{"defaultPath", ""}}, {}},
      {{{"defaultPath", "laporan-2024-05-01.zip"}}, {"laporan-2024-05-01.zip", std::nullopt, {}}},
      {{{"defaultPath", "/home/kasir/Unduhan/laporan.zip"}}, {"laporan.zip", "/home/kasir/Unduhan", {}}},
      {{{"defaultPath", "/laporan.zip"}}, {"laporan.zip", "/", {}}},
      {{{"defaultPath", "/home/kasir/Unduhan/"}}, {"", "/home/kasir/Unduhan", {}}},
      // ".." names a folder: it never becomes the suggested file name.
      {{{"defaultPath", "/home/kasir/.."}}, {"", "/home/kasir/..", {}}},
      {{{"filters", Json::array()}}, {}},
      {{{"defaultPath", "laporan.zip"},
        {"filters",
         {{{"name", "Arsip"}, {"extensions", {"zip"}}}, {{"name", "Teks"}, {"extensions", {"csv", "TXT"}}}}}},
       {"laporan.zip", std::nullopt, {{"Arsip", {"zip"}}, {"Teks", {"csv", "TXT"}}}}},
  };
  for (const auto& [args, diharapkan] : tabel) {
    SCOPED_TRACE(args.dump());
    // Emptied for each row, so that the size check below counts this row's request and diminta[0]
    // is the one it made.
    dialog_.diminta.clear();
    auto jawaban = simpan(args);
    // The fake keeps the callback, so an answer at this point could only have come from the
    // command itself, before the user had chosen.
    EXPECT_TRUE(jawaban->empty()) << "answered before the dialog did";
    ASSERT_EQ(dialog_.diminta.size(), 1u);
    EXPECT_EQ(dialog_.diminta[0], diharapkan);
  }
}

TEST_F(LayananDialog, ArgumenSalahDitolakSebelumDialogMuncul) {
  // A well-formed filter, used in two ways: alone, where a list is required, and as the first of
  // two, so that the error has to name the second one, filters[1], counting from zero.
  const Json arsip = {{"name", "Arsip"}, {"extensions", {"zip"}}};
  // The NUL row gives its length, 12, because the text would otherwise end after "lapor". The
  // messages name the argument at fault, down to the list index.
  const std::vector<std::pair<Json, std::string>> tabel = {
      {{{"defaultPath", 5}}, "`defaultPath` must be text"},
      {{{"defaultPath", {"laporan.zip"}}}, "`defaultPath` must be text"},
      {{{"defaultPath", std::string("lapor\0an.zip", 12)}}, "`defaultPath` must not contain NUL"},
      {{{"filters", "zip"}}, "`filters` must be a list"},
      {{{"filters", arsip}}, "`filters` must be a list"},
      {{{"filters", {5}}}, "`filters[0]` must be an object with `name` and `extensions`"},
      {{{"filters", {{{"extensions", {"zip"}}}}}}, "`filters[0].name` must be text"},
      {{{"filters", {{{"name", 5}, {"extensions", {"zip"}}}}}}, "`filters[0].name` must be text"},
      {{{"filters", {{{"name", "Arsip"}}}}}, "`filters[0].extensions` must be a non-empty list of text"},
      {{{"filters", {{{"name", "Arsip"}, {"extensions", "zip"}}}}},
       "`filters[0].extensions` must be a non-empty list of text"},
      {{{"filters", {{{"name", "Arsip"}, {"extensions", Json::array()}}}}},
       "`filters[0].extensions` must be a non-empty list of text"},
      {{{"filters", {arsip, {{"name", "Arsip"}, {"extensions", {"zip", 7}}}}}},
       "`filters[1].extensions` must be a non-empty list of text"},
  };
  for (const auto& [args, pesan] : tabel) {
    SCOPED_TRACE(args.dump());
    auto jawaban = simpan(args);
    // Exactly one answer, already there when the call returns, since no dialog is involved.
    ASSERT_EQ(jawaban->size(), 1u);
    EXPECT_FALSE((*jawaban)[0].ok);
    EXPECT_EQ((*jawaban)[0].galat, "invalid arguments for dialog.save: " + pesan);
  }
  // Checked once after the loop: not one of the rows may have opened a dialog.
  EXPECT_TRUE(dialog_.diminta.empty());
}

TEST_F(LayananDialog, JalurPilihanBolehDitulisTepatSekali) {
  const auto laporan = luar_ / "laporan-2024-05-01.zip";
  // What the page does with the answer: write at once. The grant must already be there.
  std::optional<Jawaban> tulisanPertama;
  std::vector<Jawaban> jawaban;
  jembatan_.panggil("dialog.save", {{"defaultPath", "laporan-2024-05-01.zip"}}, [&](Jawaban j) {
    // Writes from inside the answer callback. If the command answered first and granted
    // afterwards, this write would fail. The is_string check skips a cancel, whose value is null.
    if (j.ok && j.nilai.is_string()) tulisanPertama = tulis(j.nilai.get<std::string>(), {80, 75});
    jawaban.push_back(std::move(j));
  });
  ASSERT_EQ(dialog_.menunggu.size(), 1u);

  // While the dialog is open the page's other calls go on, and nothing is writable yet.
  EXPECT_FALSE(tulis(laporan, {1}).ok);
  EXPECT_FALSE(fs::exists(laporan));

  // Plays the user's choice. The queue runs at once, so the grant, the answer and the page's first
  // write have all happened when this returns.
  dialog_.menunggu[0](laporan.string());
  ASSERT_EQ(jawaban.size(), 1u);
  ASSERT_TRUE(jawaban[0].ok) << jawaban[0].galat;
  EXPECT_EQ(jawaban[0].nilai, laporan.string());
  ASSERT_TRUE(tulisanPertama.has_value());
  EXPECT_TRUE(tulisanPertama->ok) << tulisanPertama->galat;
  EXPECT_EQ(baca(laporan), "PK");

  EXPECT_FALSE(tulis(laporan, {1}).ok) << "a second write to the chosen path";
  EXPECT_FALSE(tulis(luar_ / "lain.zip", {1}).ok) << "a write beside the chosen path";
  // The same file name in another folder: the permission belongs to the full path and not to the
  // name.
  EXPECT_FALSE(tulis(tmp_.jalur() / "laporan-2024-05-01.zip", {1}).ok);
  EXPECT_EQ(baca(laporan), "PK");
  EXPECT_FALSE(fs::exists(luar_ / "lain.zip"));
}

// Answers that choose no path: the page hears the cancel or the error, and nothing is granted.
TEST_F(LayananDialog, TanpaPilihanTidakAdaIzin) {
  const auto tebakan = luar_ / "laporan.zip";
  // Each row holds a label, what the dialog reports and what the page should hear. The last one is
  // a success as far as the dialog is concerned, yet becomes an error because a relative path
  // would depend on the current directory.
  const std::vector<std::tuple<const char*, Hasil<std::optional<std::string>>, Jawaban>> tabel = {
      {"batal", std::optional<std::string>(), {true, nullptr, ""}},
      {"galat",
       Galat::sistem("the chosen location is not a local file"),
       {false, nullptr, "the chosen location is not a local file"}},
      {"relatif",
       std::optional<std::string>("Unduhan/laporan.zip"),
       {false, nullptr, "the save dialog gave no absolute path"}},
  };
  for (const auto& [kasus, dariDialog, diharapkan] : tabel) {
    SCOPED_TRACE(kasus);
    // Drops the previous row's callback, which has been answered already, so that index 0 is again
    // the one from this call.
    dialog_.menunggu.clear();
    auto jawaban = simpan({{"defaultPath", tebakan.string()}});
    ASSERT_EQ(dialog_.menunggu.size(), 1u);
    dialog_.menunggu[0](dariDialog);
    ASSERT_EQ(jawaban->size(), 1u);
    EXPECT_EQ((*jawaban)[0].ok, diharapkan.ok);
    EXPECT_EQ((*jawaban)[0].nilai, diharapkan.nilai);
    EXPECT_EQ((*jawaban)[0].galat, diharapkan.galat);
    // The path was suggested by the page itself, so this also shows that a page cannot gain a
    // write by naming a `defaultPath`.
    EXPECT_FALSE(tulis(tebakan, {1}).ok);
  }
  EXPECT_FALSE(fs::exists(tebakan));
}

TEST_F(LayananDialog, DialogYangMenjawabDuaKaliHanyaMemberiSatuIzin) {
  const auto pertama = luar_ / "a.zip", kedua = luar_ / "b.zip";
  auto jawaban = simpan(Json::object());
  ASSERT_EQ(dialog_.menunggu.size(), 1u);
  // A copy, so the same callback can be called twice, as a faulty dialog might do. The first call
  // decides; the second must neither answer again nor grant its path.
  auto selesai = dialog_.menunggu[0];
  selesai(pertama.string());
  selesai(kedua.string());
  ASSERT_EQ(jawaban->size(), 1u);
  EXPECT_EQ((*jawaban)[0].nilai, pertama.string());
  EXPECT_FALSE(tulis(kedua, {1}).ok);
  // The permission for the first path has survived the second call.
  EXPECT_TRUE(tulis(pertama, {1}).ok);
}

TEST_F(LayananDialog, DialogYangLupaMenjawabTetapDijawab) {
  auto jawaban = simpan({{"defaultPath", "laporan.zip"}});
  EXPECT_TRUE(jawaban->empty());
  // Destroys the waiting callback without calling it. That alone has to produce an error answer;
  // otherwise the page would wait forever for its call to finish.
  dialog_.menunggu.clear();
  ASSERT_EQ(jawaban->size(), 1u);
  EXPECT_FALSE((*jawaban)[0].ok);
  EXPECT_EQ((*jawaban)[0].galat, "command dialog.save failed: it ended without an answer");
}

TEST(PolaEkstensi, SetiapHurufDalamDuaBentuk) {
  // Letters become a class with both cases, while digits and dots are kept: "7z" gives *.7[zZ].
  // The case of the input makes no difference, as "zip" and "ZIP" show.
  const std::vector<std::pair<std::string, std::string>> tabel = {
      {"zip", "*.[zZ][iI][pP]"},
      {"ZIP", "*.[zZ][iI][pP]"},
      {"tar.gz", "*.[tT][aA][rR].[gG][zZ]"},
      {"7z", "*.7[zZ]"},
  };
  for (const auto& [ekstensi, pola] : tabel) EXPECT_EQ(polaEkstensi(ekstensi), pola) << ekstensi;
}

#ifdef TENDARA_OTOMASI

// Driven builds: the stand-in answers through the same checks and the same grant.
TEST_F(LayananDialog, PenggantiOtomasiMemilihFolderDariLingkungan) {
  // Set after SetUp() has registered the command, so the variable has to be read at the time of
  // the call. SetUp() also clears it again for the next test.
  ASSERT_EQ(::setenv(VAR_SIMPAN_KE, luar_.c_str(), 1), 0);
  // Arguments, resulting file name, and the JSON expected on stderr. The folder in `defaultPath`
  // is ignored in favour of the one from the variable, and a request without a file name is stored
  // as "tanpa-nama".
  const std::vector<std::tuple<Json, std::string, std::string>> tabel = {
      {{{"defaultPath", "/home/kasir/laporan-2024-05-01.zip"},
        {"filters", {{{"name", "Arsip"}, {"extensions", {"zip"}}}}}},
       "laporan-2024-05-01.zip",
       R"({"nama":"laporan-2024-05-01.zip","saringan":[{"nama":"Arsip","ekstensi":["zip"]}]})"},
      {Json::object(), "tanpa-nama", R"({"nama":"","saringan":[]})"},
      {{{"defaultPath", "/home/kasir/.."}}, "tanpa-nama", R"({"nama":"","saringan":[]})"},
  };
  for (const auto& [args, nama, baris] : tabel) {
    SCOPED_TRACE(args.dump());
    ::testing::internal::CaptureStderr();
    auto jawaban = simpan(args);
    const std::string keluaran = ::testing::internal::GetCapturedStderr();
    // Compared as a whole, from the marker word to the line end: whatever drives the program can
    // read this line, so a change in key order or spacing shows here.
    EXPECT_EQ(keluaran, "tendara-dialog-simpan " + baris + "\n");
    ASSERT_EQ(jawaban->size(), 1u);
    ASSERT_TRUE((*jawaban)[0].ok) << (*jawaban)[0].galat;
    EXPECT_EQ((*jawaban)[0].nilai, (luar_ / nama).string());
    EXPECT_TRUE(tulis(luar_ / nama, {80, 75}).ok);
    // Each call brings one write and no more. The last two rows share the file tanpa-nama, so the
    // second of them succeeds only because its own dialog.save granted anew.
    EXPECT_FALSE(tulis(luar_ / nama, {1}).ok);
  }
  EXPECT_TRUE(dialog_.diminta.empty());

  // Malformed arguments are refused before the stand-in says anything.
  ::testing::internal::CaptureStderr();
  auto jawaban = simpan({{"filters", "zip"}});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(jawaban->size(), 1u);
  EXPECT_FALSE((*jawaban)[0].ok);
}

TEST_F(LayananDialog, PenggantiOtomasiKosongBerartiBatal) {
  ASSERT_EQ(::setenv(VAR_SIMPAN_KE, "", 1), 0);
  ::testing::internal::CaptureStderr();
  auto jawaban = simpan({{"defaultPath", "laporan.zip"}});
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(jawaban->size(), 1u);
  EXPECT_TRUE((*jawaban)[0].ok);
  EXPECT_EQ((*jawaban)[0].nilai, nullptr);
  EXPECT_TRUE(dialog_.diminta.empty());
  // The current directory is where a bare name would have landed.
  EXPECT_FALSE(tulis(fs::current_path() / "laporan.zip", {1}).ok);
}

#else

// Release builds carry no stand-in: the variable changes nothing.
TEST_F(LayananDialog, RilisMengabaikanVariabelOtomasi) {
  ASSERT_EQ(::setenv("TENDARA_OTOMASI_SIMPAN_KE", luar_.c_str(), 1), 0);
  // The call goes to the fake dialog and stays open there, unanswered, which shows that nothing
  // took over the choice.
  auto jawaban = simpan({{"defaultPath", "laporan.zip"}});
  EXPECT_TRUE(jawaban->empty());
  ASSERT_EQ(dialog_.diminta.size(), 1u);
  // No permission has been given for the folder the variable names.
  EXPECT_FALSE(tulis(luar_ / "laporan.zip", {1}).ok);
}

#endif

}  // namespace
