// The registered command table is the contract's list: the program's own registration,
// with fakes for the window and desktop, against the header generated from
// contract/src/perintah.ts. A command added or removed on either side fails here.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "daftar_perintah.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "layanan/dialog.h"
#include "susunan.h"
#include "tugas_latar.h"

using namespace tendara;

namespace {

// Remembers the last value set, so that a test can check both that the setter reached the window
// and that the query reads the window's state.
struct LayarPalsu : LayarPenuh {
  bool penuh = false;
  bool layarPenuh() const override { return penuh; }
  Hasil<void> aturLayarPenuh(bool p) override {
    penuh = p;
    return {};
  }
};
struct ProsesPalsu : MulaiUlang {
  // Counts the requests; a real restart would end the test program.
  int kali = 0;
  void mulaiUlang() override { ++kali; }
};
// Records what would have been opened or shown, in order, so a test can also prove that a refused
// call never got this far.
struct DesktopPalsu : Desktop {
  std::vector<std::string> dibuka;
  std::vector<std::pair<std::string, std::optional<std::string>>> pemberitahuan;
  Hasil<void> bukaAlamat(const std::string& a) override {
    dibuka.push_back(a);
    return {};
  }
  void kirimPemberitahuan(const std::string& judul, const std::optional<std::string>& isi) override {
    pemberitahuan.emplace_back(judul, isi);
  }
};
struct BrankasPalsu : Brankas {
  Hasil<void> simpan(const std::string&, const std::string&) override { return {}; }
  // Success with no value inside: the secret was looked up and is not there, which is different
  // from a failed lookup.
  Hasil<std::optional<std::string>> ambil(const std::string&) override { return std::optional<std::string>(); }
  Hasil<void> hapus(const std::string&) override { return {}; }
};
struct PeristiwaPalsu : SaluranPeristiwa {
  void kirimPeristiwa(const std::string&, const Json&) override {}
};
// Cancels at once, inside the call itself, so dialog.save has its answer by the time panggil()
// returns.
struct DialogPalsu : DialogSimpan {
  std::vector<PermintaanSimpan> diminta;
  void tanyaSimpan(const PermintaanSimpan& p, Selesai selesai) override {
    diminta.push_back(p);
    selesai(std::nullopt);
  }
};

// Builds the program's command table without a window or desktop. The order of the members
// matters, since C++ initialises them as declared: `tmp` comes before the `status` that uses its
// paths, `latar` before the bridge, and the fakes before the `antarmuka` that bundles them.
struct DaftarPerintah : ::testing::Test {
  DirektoriSementara tmp;
  TugasLatar latar;
  Jembatan jembatan{latar, [](std::function<void()> f) { f(); }};
  StatusLayanan status{Konfigurasi::dariBangunan(), tmp.jalur() / "lokal", tmp.jalur() / "data",
                       tmp.jalur() / "tendara"};
  LayarPalsu layar;
  ProsesPalsu proses;
  DesktopPalsu desktop;
  BrankasPalsu brankas;
  DialogPalsu dialog;
  PeristiwaPalsu peristiwa;
  Antarmuka antarmuka{layar, proses, desktop, brankas, dialog, peristiwa};

  void SetUp() override {
#ifdef TENDARA_OTOMASI
    ::unsetenv(VAR_SIMPAN_KE);  // the real dialog interface, not the driven builds' stand-in
#endif
    // Runs the program's own registration and not a copy of the list, which is what gives the
    // comparison with the contract its worth.
    daftarkanSemua(jembatan, status, antarmuka);
  }

  // A call that was not answered turns into a failed Jawaban with the text "no answer", so it
  // fails a check on `ok` or on the exact error message.
  Jawaban panggil(const std::string& nama, const Json& args = Json::object()) {
    std::optional<Jawaban> hasil;
    jembatan.panggil(nama, args, [&](Jawaban j) { hasil = std::move(j); });
    return hasil.value_or(Jawaban{false, nullptr, "no answer"});
  }
};

TEST_F(DaftarPerintah, TabelTerdaftarSamaDenganKontrak) {
  std::vector<std::string> dibangun(daftar_perintah::BIASA.begin(), daftar_perintah::BIASA.end());
#ifdef TENDARA_OTOMASI
  dibangun.insert(dibangun.end(), daftar_perintah::OTOMASI.begin(), daftar_perintah::OTOMASI.end());
#endif
  // The automation commands were appended at the end in driven builds, so the expected list is
  // sorted again. The bridge's list is compared as it comes and therefore has to be in sorted
  // order, without duplicates.
  std::sort(dibangun.begin(), dibangun.end());
  EXPECT_EQ(jembatan.diizinkan(), dibangun);
}

// The information screen's product page: the configured host, then the fixed path.
TEST_F(DaftarPerintah, HalamanProdukAdalahHostDenganJalurTetap) {
  auto j = panggil("app.konfigurasi");
  ASSERT_TRUE(j.ok) << j.galat;
  const std::string alamat = j.nilai.at("halamanProduk").get<std::string>();
  // regex_match has to cover the whole string: a scheme, "://", a host part without slash, query
  // or fragment, then exactly /produk/tendara. A trailing slash or an extra path segment fails.
  EXPECT_TRUE(std::regex_match(alamat, std::regex("[A-Za-z][A-Za-z0-9+.-]*://[^/?#]+/produk/tendara"))) << alamat;
}

// The pause between tries of an unanswered sale reaches the page only when a build was given one.
TEST_F(DaftarPerintah, JedaUlangJualHanyaBilaDiatur) {
  // Changed after registration on purpose: the command has to read the configuration when it is
  // called, not a copy made while registering. 0 means not set, and the key is then left out
  // instead of being sent as 0.
  status.konfigurasi.jedaUlangJualMs = 0;
  auto j = panggil("app.konfigurasi");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_FALSE(j.nilai.contains("jedaUlangJualMs"));
  status.konfigurasi.jedaUlangJualMs = 50;
  j = panggil("app.konfigurasi");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai.at("jedaUlangJualMs").get<long long>(), 50);
}

#ifdef TENDARA_OTOMASI
TEST(KonfigurasiOtomasi, JedaUlangJualDariLingkungan) {
  // The text has to be a number from start to end and above zero: "50" gives 50, while "-5" and
  // "5x" fall back to 0, the value for no setting.
  for (auto [teks, harapan] : std::vector<std::pair<const char*, long long>>{{"50", 50}, {"0", 0}, {"-5", 0}, {"5x", 0}, {"", 0}}) {
    ASSERT_EQ(::setenv("TENDARA_UJI_JEDA_ULANG_MS", teks, 1), 0);
    EXPECT_EQ(Konfigurasi::dariBangunan().jedaUlangJualMs, harapan) << teks;
  }
  ::unsetenv("TENDARA_UJI_JEDA_ULANG_MS");
  // The variable is read again on each call to dariBangunan(), so removing it brings back 0; it
  // also has to be gone before other tests build a configuration.
  EXPECT_EQ(Konfigurasi::dariBangunan().jedaUlangJualMs, 0);
}
#endif

TEST_F(DaftarPerintah, OperasiYangDikenalTetapiTertolak) {
  // Two kinds of refusal are kept apart here. These names are known and denied, so the answer is
  // "not allowed", whatever the arguments; a name the bridge has never heard of gets "unknown
  // command".
  for (const char* nama : {"window.create", "window.close", "window.set_title", "window.set_size", "window.hide",
                           "fs.remove", "fs.read_file"}) {
    auto j = panggil(nama, Json{{"label", "kedua"}, {"path", "/etc/passwd"}});
    EXPECT_FALSE(j.ok) << nama;
    EXPECT_EQ(j.galat, std::string("command ") + nama + " not allowed");
  }
  // The printer service's permission queries (mobile only): unknown, like any name the shell
  // does not have.
  for (const char* nama : {"check_permissions", "request_permissions"}) {
    EXPECT_EQ(panggil(nama).galat, std::string("unknown command: ") + nama);
  }
#ifndef TENDARA_OTOMASI
  // Builds without automation must not even know the marker command, so the answer is the one for
  // an unknown name and not the one for a denied name.
  EXPECT_EQ(panggil("app.tanda", Json{{"nama", "first-paint"}}).galat, "unknown command: app.tanda");
#endif
}

// The services reach the window and the desktop only through their interfaces.
TEST_F(DaftarPerintah, LayananMemakaiAntarmukanya) {
  EXPECT_EQ(panggil("window.is_fullscreen").nilai, false);
  EXPECT_TRUE(panggil("window.set_fullscreen", Json{{"fullscreen", true}}).ok);
  EXPECT_TRUE(layar.penuh);
  EXPECT_EQ(panggil("window.is_fullscreen").nilai, true);
  // Text is not taken for a boolean: "ya" is refused instead of being read as true.
  EXPECT_FALSE(panggil("window.set_fullscreen", Json{{"fullscreen", "ya"}}).ok);

  EXPECT_TRUE(panggil("app.restart").ok);
  EXPECT_EQ(proses.kali, 1);

  // The scheme is compared without regard to case, and the address is passed on exactly as
  // written, capitals included.
  EXPECT_TRUE(panggil("opener.open_url", Json{{"url", "HTTPS://vormel.example/"}}).ok);
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/relatif", ""}) {
    auto j = panggil("opener.open_url", Json{{"url", url}});
    EXPECT_EQ(j.galat, "only http, https, mailto and tel addresses are opened") << url;
  }
  // One entry after five calls: the four refused addresses never reached the desktop.
  EXPECT_EQ(desktop.dibuka, std::vector<std::string>{"HTTPS://vormel.example/"});
  // The expected version is written out here, so raising the program's version means changing this
  // line too.
  EXPECT_EQ(panggil("app.version").nilai, "0.6.1");

  // The report download asks whether notifications are permitted, then shows one with a title.
  EXPECT_EQ(panggil("notification.is_permission_granted").nilai, true);
  EXPECT_TRUE(panggil("notification.notify", Json{{"title", "Pengunduhan laporan.zip berhasil"}}).ok);
  EXPECT_TRUE(panggil("notification.notify", Json{{"title", "Judul"}, {"body", "Isi"}}).ok);
  EXPECT_FALSE(panggil("notification.notify", Json{{"body", "tanpa judul"}}).ok);
  using Pemberitahuan = std::pair<std::string, std::optional<std::string>>;
  // A missing body arrives as nullopt and not as empty text, and the call without a title has left
  // no entry.
  EXPECT_EQ(desktop.pemberitahuan, (std::vector<Pemberitahuan>{{"Pengunduhan laporan.zip berhasil", std::nullopt},
                                                              {"Judul", std::string("Isi")}}));

  // The dialog goes through its interface; a cancel answers null.
  auto simpan = panggil("dialog.save", Json{{"defaultPath", "laporan.zip"}});
  ASSERT_TRUE(simpan.ok) << simpan.galat;
  // A cancel counts as success with a null value, so the page can tell it from an error by `ok`
  // alone.
  EXPECT_EQ(simpan.nilai, nullptr);
  ASSERT_EQ(dialog.diminta.size(), 1u);
  EXPECT_EQ(dialog.diminta[0].nama, "laporan.zip");
}

}  // namespace
