// The relay against peers that stop answering: silent, stalled after the headers, too slow to
// accept a connection, or slow but alive. And many stuck calls beside a healthy one.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "antrean_gui.h"
#include "api/perintah_api.h"
#include "api/relay.h"
#include "jembatan.h"
#include "soket_uji.h"
#include "tugas_latar.h"

using namespace std::chrono_literals;
using tendara::Json;
using tendara::api::BatasWaktu;
using tendara::api::kirim;
using tendara::api::Opsi;
using tendara::api::Permintaan;

namespace {

// One thread per connection. By the request's path:
//   /diam      reads the request and never answers;
//   /setengah  sends the status line, the headers and 6 of 100 body bytes, then nothing;
//   /lambat    sends a JSON body one byte every 150 ms, 2 s in all;
//   otherwise  answers 200 {"ok":true}.
class PelayanMacet {
 public:
  PelayanMacet() : soket_(soketLoopback(64)), port_(portDari(soket_)), penerima_([this] { terima(); }) {}
  ~PelayanMacet() {
    berhenti_ = true;
    ::shutdown(soket_, SHUT_RDWR);
    penerima_.join();
    for (int k : koneksi_) ::shutdown(k, SHUT_RDWR);
    for (auto& b : benang_) b.join();
    ::close(soket_);
    for (int k : koneksi_) ::close(k);
  }
  std::string asal() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int diam() const { return diam_; }

 private:
  void terima() {
    for (;;) {
      int k = ::accept4(soket_, nullptr, nullptr, SOCK_CLOEXEC);
      if (k < 0) return;
      std::lock_guard lk(m_);
      if (berhenti_) {
        ::close(k);
        return;
      }
      koneksi_.push_back(k);
      benang_.emplace_back([this, k] { layani(k); });
    }
  }
  void layani(int k) {
    std::string data;
    char buf[4096];
    while (data.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(k, buf, sizeof buf, 0);
      if (n <= 0) return;
      data.append(buf, static_cast<std::size_t>(n));
    }
    auto awal = data.find(' ') + 1;
    std::string jalur = data.substr(awal, data.find(' ', awal) - awal);
    auto kirimTeks = [k](const std::string& t) { ::send(k, t.data(), t.size(), MSG_NOSIGNAL); };
    if (jalur == "/diam") {
      ++diam_;
      tunggu();
    } else if (jalur == "/setengah") {
      kirimTeks("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n[1,2,3");
      tunggu();
    } else if (jalur == "/lambat") {
      const std::string isi = "[1,2,3,4,5,6,7,8,9,10,11,12]";  // 28 bytes, ~4 s
      kirimTeks("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(isi.size()) +
                "\r\nConnection: close\r\n\r\n");
      for (char c : isi) {
        if (berhenti_) return;
        std::this_thread::sleep_for(150ms);
        kirimTeks(std::string(1, c));
      }
    } else {
      kirimTeks("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\nConnection: close\r\n\r\n"
                "{\"ok\":true}");
    }
  }
  void tunggu() {
    while (!berhenti_) std::this_thread::sleep_for(20ms);
  }

  int soket_;
  int port_;
  std::atomic<bool> berhenti_{false};
  std::atomic<int> diam_{0};
  std::mutex m_;
  std::vector<int> koneksi_;
  std::vector<std::thread> benang_;
  std::thread penerima_;  // last: it starts once everything above exists
};

Permintaan minta(const char* alamat, bool denganMuatan) {
  Permintaan p{alamat, std::nullopt, "", std::nullopt};
  if (denganMuatan) p.muatan = Json{{"a", 1}};
  return p;
}

BatasWaktu pendek() {
  BatasWaktu b;
  b.sambung = 300ms;
  b.macet = 500ms;
  return b;
}

class RelayMacet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
  }
  PelayanMacet pelayan;
};

TEST_F(RelayMacet, PeerYangDiamMenjadiGagalKirim) {
  for (bool denganMuatan : {true, false}) {
    SCOPED_TRACE(denganMuatan ? "with payload" : "without payload");
    Json hasil;
    auto waktu = lama([&] { hasil = kirim(pelayan.asal(), minta("/diam", denganMuatan), Opsi{pendek()}); });
    EXPECT_EQ(hasil, denganMuatan ? "API tidak dapat diakses (1)" : "API tidak dapat diakses (2)");
    EXPECT_LT(waktu, 10s);
  }
}

TEST_F(RelayMacet, BadanYangBerhentiSetelahHeaderMenjadiG) {
  Json hasil;
  auto waktu = lama([&] { hasil = kirim(pelayan.asal(), minta("/setengah", false), Opsi{pendek()}); });
  EXPECT_EQ(hasil, "G");
  EXPECT_LT(waktu, 10s);
}

// No limit on the exchange as a whole: a body that keeps moving is waited for even when the
// whole takes many times the stall limit.
TEST_F(RelayMacet, BalasanLambatYangBergerakDitunggu) {
  Json hasil;
  auto waktu = lama([&] { hasil = kirim(pelayan.asal(), minta("/lambat", false), Opsi{pendek()}); });
  EXPECT_EQ(hasil, (Json{{"status", 200}, {"header", Json::array()}, {"body", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}));
  EXPECT_GT(waktu, 4 * pendek().macet);
}

// A listener whose queue is full drops new connection attempts: only the connect limit ends
// the wait (the stall limit is set far beyond the test's bound).
TEST_F(RelayMacet, SambunganYangTakDiterimaBerakhirPadaBatasSambung) {
  int penuh = soketLoopback(0);
  ASSERT_GE(penuh, 0);
  const int port = portDari(penuh);
  std::vector<int> pengisi;
  for (int i = 0; i < 4; ++i) {
    int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
    pengisi.push_back(c);
  }
  std::this_thread::sleep_for(100ms);

  BatasWaktu b;
  b.sambung = 300ms;
  b.macet = 60s;
  Json hasil;
  auto waktu = lama([&] { hasil = kirim("http://127.0.0.1:" + std::to_string(port), minta("/x", true), Opsi{b}); });
  EXPECT_EQ(hasil, "API tidak dapat diakses (1)");
  EXPECT_LT(waktu, 10s);
  for (int c : pengisi) ::close(c);
  ::close(penuh);
}

TEST_F(RelayMacet, BenderaBerhentiMengakhiriTransfer) {
  BatasWaktu b;
  b.macet = 60s;
  std::atomic<bool> berhenti{false};
  Json hasil;
  std::thread t([&] { hasil = kirim(pelayan.asal(), minta("/diam", false), Opsi{b, &berhenti}); });
  while (pelayan.diam() < 1) std::this_thread::sleep_for(10ms);
  auto waktu = lama([&] {
    berhenti = true;
    t.join();
  });
  EXPECT_EQ(hasil, "API tidak dapat diakses (2)");
  EXPECT_LT(waktu, 5s);
}

// Through the bridge and the real `api` registration: calls stuck on a silent route do not
// delay a healthy one, and stopping the background tasks (the window closed) ends them.
TEST_F(RelayMacet, PanggilanSehatSelesaiSaatBanyakYangMacet) {
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan j(latar, gui.keGui());
  BatasWaktu b;
  b.macet = 60s;
  tendara::daftarkanPerintahApi(j, pelayan.asal(), b);

  const int macet = 2 * static_cast<int>(std::thread::hardware_concurrency()) + 8;
  int jawabanMacet = 0;
  for (int i = 0; i < macet; ++i) {
    j.panggil("api", Json{{"alamat", "/diam"}, {"kuki", ""}}, [&](tendara::Jawaban) { ++jawabanMacet; });
  }
  auto akhir = std::chrono::steady_clock::now() + 10s;
  while (pelayan.diam() < macet && std::chrono::steady_clock::now() < akhir) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(pelayan.diam(), macet) << "not every call reached the silent route";

  std::optional<tendara::Jawaban> sehat;
  j.panggil("api", Json{{"alamat", "/gema"}, {"kuki", ""}}, [&](tendara::Jawaban x) { sehat = std::move(x); });
  ASSERT_TRUE(gui.pompaSampai([&] { return sehat.has_value(); }, 10s));
  ASSERT_TRUE(sehat->ok) << sehat->galat;
  EXPECT_EQ(sehat->nilai, (Json{{"status", 200}, {"header", Json::array()}, {"body", {{"ok", true}}}}));
  EXPECT_EQ(jawabanMacet, 0);

  bool semua = false;
  auto waktu = lama([&] { semua = latar.hentikan(5s); });
  EXPECT_TRUE(semua) << latar.berjalan() << " transfers still running";
  EXPECT_LT(waktu, 5s);
}

}  // namespace
