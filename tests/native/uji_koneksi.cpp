// The connection probe `koneksi` against local servers: statuses, redirects, nothing
// listening, a silent server, a body that never ends, the plain-http rule and the stop flag.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "antrean_gui.h"
#include "api/koneksi.h"
#include "api/perintah_koneksi.h"
#include "jembatan.h"
#include "soket_uji.h"
#include "tugas_latar.h"

using namespace std::chrono_literals;
using tendara::Json;
using tendara::api::BatasKoneksi;
using tendara::api::periksaKoneksi;

namespace {

std::string asalPort(int port) { return "http://127.0.0.1:" + std::to_string(port); }

// What the server saw of the last request.
struct Rekaman {
  int jumlah = 0;
  std::string metode, jalur, isi;
  bool adaCookie = false;
};

// Answers "/" with the status of the moment, or redirects it to "/akhir" (which answers that
// status), or back to "/" without end.
class PelayanKoneksi {
 public:
  PelayanKoneksi() {
    srv_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lk(m_);
        ++rekaman_.jumlah;
        rekaman_ = {rekaman_.jumlah, req.method, req.path, req.body, req.has_header("Cookie")};
      }
      if (req.path == "/" && alih_ == Alih::KeAkhir) return res.set_redirect("/akhir", 302);
      if (req.path == "/" && alih_ == Alih::Berputar) return res.set_redirect("/", 302);
      res.status = status_;
      res.set_content("<html>beranda</html>", "text/html");
    });
    port_ = srv_.bind_to_any_port("127.0.0.1");
    benang_ = std::thread([this] { srv_.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join below would wait for ever.
    while (!srv_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~PelayanKoneksi() {
    srv_.stop();
    benang_.join();
  }
  std::string asal() const { return asalPort(port_); }
  int port() const { return port_; }
  enum class Alih { Tidak, KeAkhir, Berputar };
  void status(int s) { status_ = s; }
  void alih(Alih a) { alih_ = a; }
  Rekaman rekaman() {
    std::lock_guard lk(m_);
    return rekaman_;
  }

 private:
  httplib::Server srv_;
  int port_ = 0;
  std::atomic<int> status_{200};
  std::atomic<Alih> alih_{Alih::Tidak};
  std::thread benang_;
  std::mutex m_;
  Rekaman rekaman_;
};

// Accepts connections and, per mode, never answers or answers 200 with a body that never ends.
class PelayanDiam {
 public:
  explicit PelayanDiam(bool kirimHeader) : soket_(soketLoopback(8)), kirimHeader_(kirimHeader) {
    benang_ = std::thread([this] {
      for (;;) {
        int k = ::accept4(soket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (k < 0) return;
        koneksi_.push_back(k);
        ++diterima_;
        if (kirimHeader_) {
          const std::string h = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000000\r\n\r\n<html>";
          ::send(k, h.data(), h.size(), MSG_NOSIGNAL);
        }
      }
    });
  }
  ~PelayanDiam() {
    ::shutdown(soket_, SHUT_RDWR);
    benang_.join();
    for (int k : koneksi_) ::close(k);
    ::close(soket_);
  }
  std::string asal() const { return asalPort(portDari(soket_)); }
  int diterima() const { return diterima_; }

 private:
  int soket_;
  bool kirimHeader_;
  std::atomic<int> diterima_{0};
  std::vector<int> koneksi_;
  std::thread benang_;
};

BatasKoneksi pendek() { return {300ms, 1000ms}; }

class Koneksi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
  }
  PelayanKoneksi pelayan;
};

TEST_F(Koneksi, StatusAkhirDijawab) {
  for (int status : {200, 500, 404, 204}) {
    SCOPED_TRACE(status);
    pelayan.status(status);
    EXPECT_EQ(periksaKoneksi(pelayan.asal(), pendek()), status);
  }
  // A plain GET of the root, with nothing of the page's session.
  auto r = pelayan.rekaman();
  EXPECT_EQ(r.metode, "GET");
  EXPECT_EQ(r.jalur, "/");
  EXPECT_EQ(r.isi, "");
  EXPECT_FALSE(r.adaCookie);
}

TEST_F(Koneksi, PengalihanDiikuti) {
  pelayan.alih(PelayanKoneksi::Alih::KeAkhir);
  pelayan.status(204);
  EXPECT_EQ(periksaKoneksi(pelayan.asal(), pendek()), 204);
  EXPECT_EQ(pelayan.rekaman().jalur, "/akhir");
}

TEST_F(Koneksi, PengalihanTanpaAkhirTanpaJawaban) {
  pelayan.alih(PelayanKoneksi::Alih::Berputar);
  EXPECT_EQ(periksaKoneksi(pelayan.asal(), pendek()), nullptr);
  // The first request and ten redirects, no more.
  EXPECT_EQ(pelayan.rekaman().jumlah, 11);
}

TEST_F(Koneksi, TakAdaYangMendengarTanpaJawaban) {
  // Bound but not listening: connecting is refused at once.
  int s = soketLoopback(-1);
  ASSERT_GE(s, 0);
  EXPECT_EQ(periksaKoneksi(asalPort(portDari(s)), pendek()), nullptr);
  ::close(s);
}

TEST_F(Koneksi, PelayanDiamBerakhirPadaBatas) {
  PelayanDiam diam(false);
  Json hasil;
  auto waktu = lama([&] { hasil = periksaKoneksi(diam.asal(), pendek()); });
  EXPECT_EQ(hasil, nullptr);
  EXPECT_EQ(diam.diterima(), 1);
  EXPECT_LT(waktu, 5s);
}

// The status is the answer: a body that never ends is not waited for.
TEST_F(Koneksi, IsiTidakDitunggu) {
  PelayanDiam tanpaAkhir(true);
  Json hasil;
  auto waktu = lama([&] { hasil = periksaKoneksi(tanpaAkhir.asal(), {300ms, 20s}); });
  EXPECT_EQ(hasil, 200);
  EXPECT_LT(waktu, 10s);
}

// Plain http is for a backend on this machine: 0.0.0.0 reaches it too but is not loopback.
TEST_F(Koneksi, HttpBiasaHanyaKeLoopback) {
  const int sebelum = pelayan.rekaman().jumlah;
  EXPECT_EQ(periksaKoneksi("http://0.0.0.0:" + std::to_string(pelayan.port()), pendek()), nullptr);
  EXPECT_EQ(pelayan.rekaman().jumlah, sebelum) << "the server was reached";
  EXPECT_EQ(periksaKoneksi("http://localhost:" + std::to_string(pelayan.port()), pendek()), 200);
}

TEST_F(Koneksi, BenderaBerhentiMengakhiriProbe) {
  PelayanDiam diam(false);
  std::atomic<bool> berhenti{false};
  Json hasil = 0;
  std::thread t([&] { hasil = periksaKoneksi(diam.asal(), {5s, 60s}, &berhenti); });
  while (diam.diterima() < 1) std::this_thread::sleep_for(10ms);
  auto waktu = lama([&] {
    berhenti = true;
    t.join();
  });
  EXPECT_EQ(hasil, nullptr);
  EXPECT_LT(waktu, 5s);
}

TEST_F(Koneksi, LewatJembatan) {
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan j(latar, gui.keGui());
  tendara::daftarkanPerintahKoneksi(j, pelayan.asal(), pendek());
  pelayan.status(500);
  std::optional<tendara::Jawaban> jawaban;
  j.panggil("koneksi", Json::object(), [&](tendara::Jawaban x) { jawaban = std::move(x); });
  ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.has_value(); }, 10s));
  ASSERT_TRUE(jawaban->ok) << jawaban->galat;
  EXPECT_EQ(jawaban->nilai, 500);
}

}  // namespace
