// The update service through the bridge, against a local HTTP server standing in for the
// update host: the check's answers, the download's progress events, what gets installed and
// what is refused (with the program left as it was and no temporary file behind).
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sodium.h>

#include "antrean_gui.h"
#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "konfigurasi.h"
#include "layanan/antarmuka.h"
#include "layanan/layanan.h"
#include "pembaruan.h"
#include "tugas_latar.h"
#include "tulis_atomik.h"

using namespace tendara;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const fs::path FIKSTUR = FIKSTUR_PEMBARUAN;
const std::string JALUR_MANIFES(konfigurasi::JALUR_MANIFES);

std::string base64(const std::string& bait) {
  std::string hasil(sodium_base64_encoded_len(bait.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(hasil.data(), hasil.size(), reinterpret_cast<const unsigned char*>(bait.data()), bait.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  hasil.pop_back();
  return hasil;
}

// The update host. Routes by path:
//   the manifest path       whatever `manifes` holds (status `statusManifes`), also at /manifes-pindah;
//   /paket                  the fixture package in 8 pieces, 150 ms apart, with its length;
//   /paket-tanpa-panjang    the same in one chunked reply, no length announced;
//   /paket-rusak            the package with one byte flipped;
//   /paket-besar            2 MiB of zeros, length announced;
//   /paket-besar-tanpa-panjang  2 MiB of zeros, chunked;
//   /paket-macet            the length and 10 bytes, then nothing;
//   /alih-keluar            a redirect to plain http on 0.0.0.0 (no loopback address);
//   /paket-tahan            the first half of the package, the rest once lepaskan() is called;
//   a path given to aturAlihan  a 302 to the address given with it (before any route above);
//   /paket-404              404.
class HostPembaruan {
 public:
  HostPembaruan() : paket_(baca(FIKSTUR / "paket")) {
    srv_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { layani(req, res); });
    port_ = srv_.bind_to_any_port("127.0.0.1");
    benang_ = std::thread([this] { srv_.listen_after_bind(); });
    while (!srv_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~HostPembaruan() {
    {
      std::lock_guard lk(m_);
      berhenti_ = true;
    }
    tahan_.notify_all();
    srv_.stop();
    benang_.join();
  }
  std::string asal() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  const std::string& paket() const { return paket_; }

  void aturManifes(std::string isi, int status = 200) {
    std::lock_guard lk(m_);
    manifes_ = std::move(isi);
    statusManifes_ = status;
  }
  // A manifest for `versi` naming `alamat` on this host, signed by the fixture `tanda`.
  void terbitkan(const std::string& versi, const std::string& alamat, const std::string& tanda = "paket.minisig") {
    terbitkanUrl(versi, asal() + alamat, tanda);
  }
  // The same naming a whole address, on whatever host.
  void terbitkanUrl(const std::string& versi, const std::string& url, const std::string& tanda = "paket.minisig") {
    aturManifes(Json{{"version", versi},
                     {"notes", "Catatan rilis.\nBaris kedua."},
                     {"pub_date", "2026-12-01T00:00:00Z"},
                     {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", base64(baca(FIKSTUR / tanda))}}}}}}
                    .dump());
  }
  void aturAlihan(const std::string& jalur, const std::string& tujuan) {
    std::lock_guard lk(m_);
    alihan_[jalur] = tujuan;
  }
  // Lets /paket-tahan send the rest.
  void lepaskan() {
    {
      std::lock_guard lk(m_);
      lepas_ = true;
    }
    tahan_.notify_all();
  }
  std::vector<std::string> diminta() {
    std::lock_guard lk(m_);
    return diminta_;
  }

 private:
  void layani(const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lk(m_);
      diminta_.push_back(req.path);
    }
    {
      std::lock_guard lk(m_);
      if (auto a = alihan_.find(req.path); a != alihan_.end()) {
        res.set_redirect(a->second, 302);
        return;
      }
    }
    if (req.path == JALUR_MANIFES || req.path == "/manifes-pindah") {
      std::lock_guard lk(m_);
      res.status = statusManifes_;
      res.set_content(manifes_, "application/json");
    } else if (req.path == "/paket") {
      res.set_content_provider(paket_.size(), "application/octet-stream",
                               [this](size_t dari, size_t, httplib::DataSink& sink) {
                                 if (dari > 0) std::this_thread::sleep_for(150ms);
                                 size_t n = std::min(paket_.size() - dari, paket_.size() / 8 + 1);
                                 return sink.write(paket_.data() + dari, n);
                               });
    } else if (req.path == "/paket-tanpa-panjang") {
      res.set_chunked_content_provider("application/octet-stream", [this](size_t dari, httplib::DataSink& sink) {
        if (dari >= paket_.size()) {
          sink.done();
          return true;
        }
        return sink.write(paket_.data() + dari, std::min<size_t>(paket_.size() - dari, 4096));
      });
    } else if (req.path == "/paket-rusak") {
      std::string rusak = paket_;
      rusak[rusak.size() / 2] ^= 0x20;
      res.set_content(rusak, "application/octet-stream");
    } else if (req.path == "/paket-besar") {
      res.set_content(std::string(2 << 20, '\0'), "application/octet-stream");
    } else if (req.path == "/paket-besar-tanpa-panjang") {
      res.set_chunked_content_provider("application/octet-stream", [](size_t dari, httplib::DataSink& sink) {
        if (dari >= (2u << 20)) {
          sink.done();
          return true;
        }
        static const std::string potong(64 << 10, '\0');
        return sink.write(potong.data(), potong.size());
      });
    } else if (req.path == "/paket-macet") {
      res.set_content_provider(paket_.size(), "application/octet-stream",
                               [this](size_t dari, size_t, httplib::DataSink& sink) {
                                 if (dari == 0) return sink.write(paket_.data(), 10);
                                 for (int i = 0; i < 100 && !berhenti_; ++i) std::this_thread::sleep_for(50ms);
                                 return false;
                               });
    } else if (req.path == "/paket-tahan") {
      res.set_content_provider(paket_.size(), "application/octet-stream",
                               [this](size_t dari, size_t, httplib::DataSink& sink) {
                                 if (dari == 0) return sink.write(paket_.data(), paket_.size() / 2);
                                 std::unique_lock lk(m_);
                                 tahan_.wait(lk, [this] { return lepas_ || berhenti_; });
                                 if (berhenti_) return false;
                                 lk.unlock();
                                 return sink.write(paket_.data() + dari, paket_.size() - dari);
                               });
    } else if (req.path == "/alih-keluar") {
      res.set_redirect("http://0.0.0.0:" + std::to_string(port_) + "/paket", 302);
    } else {
      res.status = 404;
    }
  }

  const std::string paket_;
  httplib::Server srv_;
  int port_ = 0;
  std::thread benang_;
  std::atomic<bool> berhenti_{false};
  std::mutex m_;
  std::condition_variable tahan_;
  bool lepas_ = false;
  std::map<std::string, std::string> alihan_;
  std::string manifes_;
  int statusManifes_ = 200;
  std::vector<std::string> diminta_;
};

// What reached the page, in the order it reached it: events and answers alike.
struct Halaman : SaluranPeristiwa {
  struct Entri {
    std::string nama;  // the event's name, or "jawaban"
    Json isi;
    Jawaban jawaban;
  };
  std::vector<Entri> urutan;
  void kirimPeristiwa(const std::string& nama, const Json& muatan) override { urutan.push_back({nama, muatan, {}}); }
};

class LayananPembaruanUji : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
  }

  void SetUp() override {
    program = tmp.jalur() / "bin" / "tendara";
    fs::create_directories(program.parent_path());
    std::ofstream(program, std::ios::binary) << "program lama 0.6.1";
    ASSERT_EQ(::chmod(program.c_str(), 0751), 0);
  }

  // The service as the program builds it, on `host`, with short limits.
  void siapkan(std::string host, Identitas siapa = Identitas::prosesIni(), std::string kunci = kunciFikstur()) {
    OpsiPembaruan o{std::move(host), std::move(kunci), "0.6.1", program};
    o.batas.sambung = 2s;
    o.batas.macet = batasMacet;
    o.batas.maksPaket = 1 << 20;
    o.siapa = std::move(siapa);
    layanan = std::make_unique<LayananPembaruan>(std::move(o));
    daftarkanPembaruan(jembatan, *layanan, halaman);
  }
  // A task still running would outlive the service and the bridge it reports to.
  void TearDown() override { EXPECT_TRUE(latar.hentikan(10s)); }

  static std::string kunciFikstur() { return base64(baca(FIKSTUR / "kunci.pub")); }

  // Calls and pumps the GUI queue until the answer arrives; everything that reached the page on
  // the way is in halaman.urutan, the answer last.
  Jawaban panggil(const std::string& nama) {
    bool dijawab = false;
    jembatan.panggil(nama, Json::object(), [&](Jawaban j) {
      halaman.urutan.push_back({"jawaban", nullptr, j});
      dijawab = true;
    });
    EXPECT_TRUE(gui.pompaSampai([&] { return dijawab; }, 20s)) << nama << " never answered";
    return dijawab ? halaman.urutan.back().jawaban : Jawaban{false, nullptr, "no answer"};
  }

  std::vector<Halaman::Entri> peristiwa() const {
    std::vector<Halaman::Entri> hasil;
    for (const auto& e : halaman.urutan)
      if (e.nama == std::string(PERISTIWA_KEMAJUAN)) hasil.push_back(e);
    return hasil;
  }

  // The program is as it was and no temporary file is left beside it.
  void programUtuh() {
    EXPECT_EQ(baca(program), "program lama 0.6.1");
    struct stat st {};
    ASSERT_EQ(::stat(program.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0751u);
    tanpaSementara();
  }
  void tanpaSementara() {
    for (const auto& e : fs::directory_iterator(program.parent_path()))
      EXPECT_EQ(e.path().filename(), "tendara") << "left behind: " << e.path();
  }

  // Pumps until the download's first event reached the page: the package is on its way.
  void tungguMulai() {
    ASSERT_TRUE(gui.pompaSampai([&] { return !peristiwa().empty(); }, 10s)) << "the download never started";
  }

  DirektoriSementara tmp;
  fs::path program;
  std::chrono::milliseconds batasMacet = 500ms;
  AntreanGui gui;
  TugasLatar latar;
  Jembatan jembatan{latar, gui.keGui()};
  Halaman halaman;
  HostPembaruan host;
  std::unique_ptr<LayananPembaruan> layanan;
};

TEST_F(LayananPembaruanUji, PeriksaMenjawabVersiBaruAtauNull) {
  siapkan(host.asal());
  struct Kasus {
    const char* versi;
    bool ada;
  };
  for (auto k : {Kasus{"0.6.2", true}, Kasus{"0.6.1", false}, Kasus{"0.6.0", false}, Kasus{"0.10.0", true},
                 Kasus{"0.6.2-beta.1", true}, Kasus{"0.6.1-rc.1", false}}) {
    host.terbitkan(k.versi, "/paket");
    auto j = panggil("updater.check");
    ASSERT_TRUE(j.ok) << k.versi << ": " << j.galat;
    if (k.ada)
      EXPECT_EQ(j.nilai, (Json{{"version", k.versi}, {"body", "Catatan rilis.\nBaris kedua."}})) << k.versi;
    else
      EXPECT_EQ(j.nilai, nullptr) << k.versi;
  }
  // The check downloads nothing but the manifest.
  for (const auto& p : host.diminta()) EXPECT_EQ(p, JALUR_MANIFES);
}

TEST_F(LayananPembaruanUji, PeriksaYangGagalMemberiPesan) {
  siapkan(host.asal());
  const std::string paket = host.asal() + "/paket";
  const std::string tanda = base64(baca(FIKSTUR / "paket.minisig"));
  struct Kasus {
    std::string manifes;
    int status;
    const char* pesan;
  };
  const Kasus kasus[] = {
      {R"({"version":"0.6.2","platforms":{"windows-x86_64":{"url":"x","signature":"y"}}})", 200,
       "Server pembaruan belum menyediakan Tendara untuk linux-x86_64."},
      {"<html>bukan manifes</html>", 200, "Manifes pembaruan dari server tidak dapat dibaca."},
      {"{}", 500, "Server pembaruan menjawab permintaan manifes pembaruan dengan status 500."},
      {"", 404, "Server pembaruan menjawab permintaan manifes pembaruan dengan status 404."},
      {Json{{"version", "0.6.2"}, {"platforms", {{"linux-x86_64", {{"url", "http://127.0.0.1:1/paket"}, {"signature", tanda}}}}}}.dump(),
       200, "Alamat paket pembaruan tidak diizinkan"},
      {Json{{"version", "0.6.2"}, {"platforms", {{"linux-x86_64", {{"url", paket}, {"signature", "bukan tanda"}}}}}}.dump(), 200,
       "Berkas tanda tangan paket pembaruan rusak."},
  };
  for (const auto& k : kasus) {
    host.aturManifes(k.manifes, k.status);
    auto j = panggil("updater.check");
    ASSERT_FALSE(j.ok) << k.manifes;
    EXPECT_NE(j.galat.find(k.pesan), std::string::npos) << j.galat;
  }
  // A check that failed leaves nothing to install.
  EXPECT_NE(panggil("updater.download_and_install").galat.find("Belum ada pembaruan"), std::string::npos);
}

TEST_F(LayananPembaruanUji, HostYangTakTerjangkauAtauTakDiizinkan) {
  siapkan("http://127.0.0.1:1");
  EXPECT_EQ(panggil("updater.check").galat, "Tidak dapat terhubung ke server pembaruan.");
}

TEST_F(LayananPembaruanUji, HttpBiasaKeLuarLoopbackDitolakTanpaMenghubungi) {
  // 192.0.2.0/24 is reserved for documentation: nothing answers there, so only a refusal is quick.
  siapkan("http://192.0.2.1");
  auto j = panggil("updater.check");
  ASSERT_FALSE(j.ok);
  EXPECT_NE(j.galat.find("tidak diizinkan"), std::string::npos) << j.galat;
}

TEST_F(LayananPembaruanUji, TanpaKunciTidakAdaPembaruan) {
  siapkan(host.asal(), Identitas::prosesIni(), "");
  host.terbitkan("0.6.2", "/paket");
  EXPECT_EQ(panggil("updater.check").galat, "Program ini tidak membawa kunci tanda tangan pembaruan.");
  EXPECT_TRUE(host.diminta().empty());
}

TEST_F(LayananPembaruanUji, UnduhDanPasang) {
  siapkan(host.asal());
  EXPECT_NE(panggil("updater.download_and_install").galat.find("Belum ada pembaruan"), std::string::npos)
      << "nothing is installed before a check found it";

  host.terbitkan("0.6.2", "/paket");
  ASSERT_TRUE(panggil("updater.check").ok);
  halaman.urutan.clear();
  auto j = panggil("updater.download_and_install");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai, nullptr);

  // Started, Progress..., Finished, then the answer.
  auto e = peristiwa();
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e.front().isi, (Json{{"event", "Started"}, {"data", {{"contentLength", host.paket().size()}}}}));
  EXPECT_EQ(e.back().isi, (Json{{"event", "Finished"}, {"data", Json::object()}}));
  std::uint64_t jumlah = 0;
  for (std::size_t i = 1; i + 1 < e.size(); ++i) {
    ASSERT_EQ(e[i].isi["event"], "Progress");
    ASSERT_GT(e[i].isi["data"]["chunkLength"].get<std::uint64_t>(), 0u);
    jumlah += e[i].isi["data"]["chunkLength"].get<std::uint64_t>();
  }
  EXPECT_EQ(jumlah, host.paket().size());
  EXPECT_EQ(halaman.urutan.size(), e.size() + 1);
  EXPECT_EQ(halaman.urutan.back().nama, "jawaban");

  EXPECT_EQ(baca(program), host.paket());
  struct stat st {};
  ASSERT_EQ(::stat(program.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0751u) << "the old program's mode is kept";
  tanpaSementara();
}

TEST_F(LayananPembaruanUji, PanjangTakDiumumkan) {
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket-tanpa-panjang");
  ASSERT_TRUE(panggil("updater.check").ok);
  ASSERT_TRUE(panggil("updater.download_and_install").ok);
  auto e = peristiwa();
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e.front().isi, (Json{{"event", "Started"}, {"data", Json::object()}}));
  std::uint64_t jumlah = 0;
  for (const auto& x : e)
    if (x.isi["event"] == "Progress") jumlah += x.isi["data"]["chunkLength"].get<std::uint64_t>();
  EXPECT_EQ(jumlah, host.paket().size());
  EXPECT_EQ(baca(program), host.paket());
}

// Each refused download leaves the program byte for byte and no temporary file, and never
// tells the page it finished.
TEST_F(LayananPembaruanUji, UnduhanYangDitolak) {
  siapkan(host.asal());
  struct Kasus {
    const char* alamat;
    const char* tanda;
    const char* pesan;
  };
  const Kasus kasus[] = {
      {"/paket-rusak", "paket.minisig", "Tanda tangan paket pembaruan tidak cocok dengan isinya."},
      {"/paket", "paket-versi-lama.minisig",
       "Versi pada tanda tangan paket (0.6.0) tidak sama dengan versi pembaruan (0.6.2)."},
      {"/paket-besar", "paket.minisig", "Ukuran paket pembaruan melebihi batas 1 MiB."},
      {"/paket-besar-tanpa-panjang", "paket.minisig", "Ukuran paket pembaruan melebihi batas 1 MiB."},
      {"/paket-macet", "paket.minisig", "Waktu habis saat mengunduh paket pembaruan."},
      {"/paket-404", "paket.minisig", "Server pembaruan menjawab permintaan paket pembaruan dengan status 404."},
      {"/alih-keluar", "paket.minisig", "Server pembaruan mengalihkan paket pembaruan ke alamat yang tidak diizinkan."},
      // Signed with the channel key, but with the tool's own comment: which version it is, nobody can say.
      {"/paket", "paket-tanpa-versi.minisig", "Versi paket tidak dapat dipastikan."},
  };
  for (const auto& k : kasus) {
    SCOPED_TRACE(k.alamat);
    host.terbitkan("0.6.2", k.alamat, k.tanda);
    ASSERT_TRUE(panggil("updater.check").ok);
    halaman.urutan.clear();
    auto j = panggil("updater.download_and_install");
    ASSERT_FALSE(j.ok);
    EXPECT_EQ(j.galat, k.pesan);
    for (const auto& e : peristiwa()) EXPECT_NE(e.isi["event"], "Finished");
    programUtuh();
  }
}

TEST_F(LayananPembaruanUji, ProgramMilikSistemDitolakSebelumMengunduh) {
  ASSERT_EQ(::chown(program.c_str(), 0, 0), 0);
  siapkan(host.asal(), Identitas{1000, 1000, {}});
  host.terbitkan("0.6.2", "/paket");
  ASSERT_TRUE(panggil("updater.check").ok);
  halaman.urutan.clear();
  auto j = panggil("updater.download_and_install");
  EXPECT_EQ(j.galat, "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt).");
  EXPECT_TRUE(peristiwa().empty());
  for (const auto& p : host.diminta()) EXPECT_EQ(p, JALUR_MANIFES) << "the package was requested";
  programUtuh();
}

TEST_F(LayananPembaruanUji, SatuUnduhanSekaligus) {
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket");
  ASSERT_TRUE(panggil("updater.check").ok);
  std::vector<Jawaban> jawaban;
  for (int i = 0; i < 2; ++i)
    jembatan.panggil("updater.download_and_install", Json::object(), [&](Jawaban j) { jawaban.push_back(j); });
  ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.size() == 2; }, 20s));
  // The second call meets the first still downloading (the package takes about a second).
  EXPECT_FALSE(jawaban[0].ok);
  EXPECT_EQ(jawaban[0].galat, "Pembaruan sedang diunduh.");
  EXPECT_TRUE(jawaban[1].ok) << jawaban[1].galat;
  EXPECT_EQ(baca(program), host.paket());
}

TEST_F(LayananPembaruanUji, PenutupanProgramMenghentikanUnduhan) {
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket-macet");
  ASSERT_TRUE(panggil("updater.check").ok);
  std::optional<Jawaban> jawaban;
  jembatan.panggil("updater.download_and_install", Json::object(), [&](Jawaban j) { jawaban = j; });
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(latar.hentikan(5s)) << "the download did not give up when the program closed";
  gui.pompaSampai([&] { return jawaban.has_value(); }, 1s);
  programUtuh();
}

TEST_F(LayananPembaruanUji, TandaTanpaVersiDitolakTanpaMengunduh) {
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket", "paket-tanpa-versi.minisig");
  ASSERT_TRUE(panggil("updater.check").ok);
  auto j = panggil("updater.download_and_install");
  EXPECT_EQ(j.galat, "Versi paket tidak dapat dipastikan.");
  EXPECT_TRUE(peristiwa().empty());
  for (const auto& p : host.diminta()) EXPECT_EQ(p, JALUR_MANIFES) << "the package was requested";
  programUtuh();
}

// Every hop of the manifest and the package stays on the update host; a redirect anywhere else
// is refused before that address is contacted.
TEST_F(LayananPembaruanUji, AlihanHanyaDiHostPembaruan) {
  HostPembaruan lain;
  lain.terbitkanUrl("0.6.2", host.asal() + "/paket");
  siapkan(host.asal());
  host.aturAlihan("/alih-lain", lain.asal() + "/paket");  // loopback http, but another port
  host.aturAlihan("/alih-localhost", "http://localhost:" + std::to_string(host.port()) + "/paket");
  host.aturAlihan("/alih-dua", host.asal() + "/alih-lain");  // the second hop leaves
  for (const char* alamat : {"/alih-lain", "/alih-localhost", "/alih-dua"}) {
    SCOPED_TRACE(alamat);
    host.terbitkan("0.6.2", alamat);
    ASSERT_TRUE(panggil("updater.check").ok);
    halaman.urutan.clear();
    auto j = panggil("updater.download_and_install");
    EXPECT_EQ(j.galat, "Server pembaruan mengalihkan paket pembaruan ke alamat yang tidak diizinkan.");
    for (const auto& e : peristiwa()) EXPECT_NE(e.isi["event"], "Finished");
    programUtuh();
  }

  host.aturAlihan(JALUR_MANIFES, lain.asal() + JALUR_MANIFES);
  EXPECT_EQ(panggil("updater.check").galat,
            "Server pembaruan mengalihkan manifes pembaruan ke alamat yang tidak diizinkan.");
  EXPECT_TRUE(lain.diminta().empty()) << "the other host was contacted";

  // Redirects that stay on the update host are followed, a relative one too.
  host.aturAlihan(JALUR_MANIFES, host.asal() + "/manifes-pindah");
  host.aturAlihan("/alih-sendiri", "/paket");
  host.terbitkan("0.6.2", "/alih-sendiri");
  ASSERT_TRUE(panggil("updater.check").ok);
  auto j = panggil("updater.download_and_install");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(baca(program), host.paket());
  EXPECT_TRUE(lain.diminta().empty()) << "the other host was contacted";
}

TEST_F(LayananPembaruanUji, ProgramMilikSistemTidakDitawarkanUntukDipasang) {
  ASSERT_EQ(::chown(program.c_str(), 0, 0), 0);
  siapkan(host.asal(), Identitas{1000, 1000, {}});
  host.terbitkan("0.6.2", "/paket");
  auto j = panggil("updater.check");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai, (Json{{"version", "0.6.2"},
                           {"body", "Catatan rilis.\nBaris kedua."},
                           {"tidak-dapat-dipasang", "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt)."}}));
  // Nothing newer: nothing to say.
  host.terbitkan("0.6.1", "/paket");
  j = panggil("updater.check");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai, nullptr);
}

// The program changes hands while the package downloads (a package manager installs over it):
// the rename is refused and the program stays as the package manager left it.
TEST_F(LayananPembaruanUji, PemilikProgramDiperiksaLagiSebelumDiganti) {
  const Identitas pengguna{1000, 1000, {}};
  ASSERT_EQ(::chown(program.c_str(), 1000, 1000), 0);
  ASSERT_EQ(::chown(program.parent_path().c_str(), 1000, 1000), 0);
  siapkan(host.asal(), pengguna);
  host.terbitkan("0.6.2", "/paket-tahan");
  ASSERT_TRUE(panggil("updater.check").ok);
  halaman.urutan.clear();
  std::optional<Jawaban> jawaban;
  jembatan.panggil("updater.download_and_install", Json::object(), [&](Jawaban j) { jawaban = j; });
  tungguMulai();
  ASSERT_EQ(::chown(program.c_str(), 0, 0), 0);
  host.lepaskan();
  ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.has_value(); }, 20s));
  EXPECT_EQ(jawaban->galat, "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt).");
  for (const auto& e : peristiwa()) EXPECT_NE(e.isi["event"], "Finished");
  programUtuh();
}

// Closing while the package download waits on a silent line: closing waits for the download to
// notice, and nothing is left beside the program.
TEST_F(LayananPembaruanUji, PenutupanMenungguUnduhanBerhenti) {
  batasMacet = 60s;
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket-tahan");
  ASSERT_TRUE(panggil("updater.check").ok);
  jembatan.panggil("updater.download_and_install", Json::object(), [](Jawaban) {});
  tungguMulai();
  EXPECT_TRUE(hentikanTugasSaatTutup(latar, *layanan, 300ms)) << "closing left with the download still running";
  EXPECT_FALSE(layanan->sibuk());
  programUtuh();
}

// Closing just after the last byte arrived: the task stops before it reads the package again or
// installs it, and takes its temporary file with it.
TEST_F(LayananPembaruanUji, PenutupanSetelahUnduhanSelesaiTidakMemasang) {
  siapkan(host.asal());
  host.terbitkan("0.6.2", "/paket-tanpa-panjang");
  std::atomic<bool> ditutup{false};
  ASSERT_TRUE(layanan->periksa(&ditutup));
  std::uint64_t diterima = 0;
  auto hasil = layanan->unduhDanPasang(
      [&](const Json& p) {
        if (p["event"] == "Progress") diterima += p["data"]["chunkLength"].get<std::uint64_t>();
        if (diterima == host.paket().size()) ditutup = true;  // the user closes the window now
      },
      &ditutup);
  ASSERT_FALSE(hasil);
  EXPECT_EQ(hasil.galat().pesan, "Pembaruan dihentikan karena Tendara ditutup.");
  programUtuh();
}

}  // namespace
