// `kirim` on pseudo-terminals: the line settings, whole payloads, locks, refused paths,
// malformed requests, two sends at once, and giving up on a port that takes nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "antrean_gui.h"
#include "commands/kirim.h"
#include "desktop/port_serial.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "lib/sambira.h"
#include "pty_uji.h"
#include "tugas_latar.h"

namespace tendara::sambira {
// Names in failure messages instead of bytes.
void PrintTo(AkhirKirim a, std::ostream* os) {
  constexpr const char* NAMA[] = {"Terkirim", "TidakTerbuka", "BukanTerminal", "Terkunci",
                                  "Macet",    "GagalTulis",   "Berhenti"};
  *os << NAMA[static_cast<int>(a)];
}
}  // namespace tendara::sambira

using namespace std::chrono_literals;
using tendara::Json;
using tendara::sambira::AkhirKirim;
using tendara::sambira::bacaPermintaanKirim;
using tendara::sambira::kirimKePort;
using tendara::sambira::OpsiKirim;

namespace {

std::vector<std::uint8_t> pola(std::size_t n) {
  std::vector<std::uint8_t> b(n);
  // Every byte value, including the ones a cooked line would change or swallow
  // (\n, \r, XON, XOFF, ^C, ^D, DEL).
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xff);
  return b;
}

std::string teks(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// A line unlike the fixed one in every respect the send must change.
void garisLain(int fd) {
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  t.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  t.c_oflag |= OPOST | ONLCR;
  t.c_iflag |= ICRNL | IXON | IXOFF;
  t.c_cflag &= ~(CSIZE | CLOCAL | CREAD);
  t.c_cflag |= CS7 | PARENB | CSTOPB | CRTSCTS;
  ::cfsetispeed(&t, B38400);
  ::cfsetospeed(&t, B38400);
  ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
}

bool garisSama(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         ::cfgetispeed(&a) == ::cfgetispeed(&b) && ::cfgetospeed(&a) == ::cfgetospeed(&b);
}

// Sends on a thread of its own while the test reads the master.
std::future<AkhirKirim> kirimLatar(std::string alamat, std::vector<std::uint8_t> data, OpsiKirim o = {}) {
  return std::async(std::launch::async, [=] { return kirimKePort(alamat, data, o); });
}

TEST(SambiraKirim, GarisDisetelSeperti9600_8N1Mentah) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  garisLain(pty.slave());
  auto data = pola(300);
  auto hasil = kirimLatar(pty.jalur(), data);
  EXPECT_EQ(pty.baca(data.size()), teks(data));
  EXPECT_EQ(hasil.get(), AkhirKirim::Terkirim);

  const termios t = pty.garis();
  EXPECT_EQ(::cfgetispeed(&t), B9600);
  EXPECT_EQ(::cfgetospeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(t.c_cflag & PARENB, 0u) << "parity";
  EXPECT_EQ(t.c_cflag & CSTOPB, 0u) << "two stop bits";
  EXPECT_EQ(t.c_cflag & CRTSCTS, 0u) << "hardware flow control";
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u) << "line discipline left cooked";
  EXPECT_EQ(t.c_oflag & OPOST, 0u) << "output processing";
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK), 0u);
}

// More than the driver takes in one write: every byte arrives, in order, unchanged.
TEST(SambiraKirim, MuatanBesarTibaUtuh) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  auto data = pola(64 * 1024);
  auto hasil = kirimLatar(pty.jalur(), data);
  std::string tiba = pty.baca(data.size());
  EXPECT_EQ(hasil.get(), AkhirKirim::Terkirim);
  ASSERT_EQ(tiba.size(), data.size());
  EXPECT_TRUE(tiba == teks(data)) << "the bytes arrived changed";
}

TEST(SambiraKirim, DataKosongMembukaDanMenutup) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  garisLain(pty.slave());
  EXPECT_EQ(kirimKePort(pty.jalur(), {}), AkhirKirim::Terkirim);
  const termios t = pty.garis();
  EXPECT_EQ(::cfgetospeed(&t), B9600) << "the port was not set up";
  EXPECT_EQ(pty.sisa(), "");
}

// Another holder of the advisory lock (another program, or this one through another open
// file description) makes the send give up before anything is set or written.
TEST(SambiraKirim, PortTerkunciTidakDitulisi) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  garisLain(pty.slave());
  const termios sebelum = pty.garis();
  int lain = ::open(pty.jalur().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(lain, 0);
  ASSERT_EQ(::flock(lain, LOCK_EX | LOCK_NB), 0);

  EXPECT_EQ(kirimKePort(pty.jalur(), pola(64)), AkhirKirim::Terkunci);
  EXPECT_EQ(pty.sisa(), "");
  EXPECT_TRUE(garisSama(pty.garis(), sebelum)) << "the line was changed";

  ::close(lain);
  auto hasil = kirimLatar(pty.jalur(), pola(64));
  EXPECT_EQ(pty.baca(64), teks(pola(64))) << "the port stays usable once released";
  EXPECT_EQ(hasil.get(), AkhirKirim::Terkirim);
}

// Only terminal devices are written: anything else answers like a port that did not open.
TEST(SambiraKirim, JalurYangBukanTerminalTidakDitulisi) {
  DirektoriSementara tmp;
  const auto berkas = tmp.jalur() / "struk.bin";
  std::ofstream(berkas) << "asli";
  const auto tautan = tmp.jalur() / "tautan-ke-berkas";
  std::filesystem::create_symlink(berkas, tautan);
  const auto fifo = tmp.jalur() / "pipa";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int bacaFifo = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(bacaFifo, 0);

  const std::vector<std::pair<std::string, AkhirKirim>> tabel = {
      {"/dev/tidak-ada-port-ini", AkhirKirim::TidakTerbuka},
      {(tmp.jalur() / "tidak-ada").string(), AkhirKirim::TidakTerbuka},
      {berkas.string(), AkhirKirim::BukanTerminal},
      {tautan.string(), AkhirKirim::BukanTerminal},
      {fifo.string(), AkhirKirim::BukanTerminal},
      {"/dev/null", AkhirKirim::BukanTerminal},
      {tmp.jalur().string(), AkhirKirim::TidakTerbuka},  // a directory does not open for writing
      {"", AkhirKirim::TidakTerbuka},
  };
  for (const auto& [jalur, harapan] : tabel) {
    SCOPED_TRACE(jalur);
    EXPECT_EQ(kirimKePort(jalur, pola(16)), harapan);
  }
  std::ifstream masuk(berkas);
  std::string isi((std::istreambuf_iterator<char>(masuk)), {});
  EXPECT_EQ(isi, "asli");
  char c;
  EXPECT_NE(::read(bacaFifo, &c, 1), 1) << "the pipe was written";
  ::close(bacaFifo);
}

// Two sends from this program to one device (once through a symlink) take turns: both
// arrive whole, one after the other.
TEST(SambiraKirim, DuaKirimanSerentakBerurutan) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  DirektoriSementara tmp;
  const auto tautan = tmp.jalur() / "by-id-printer";
  std::filesystem::create_symlink(pty.jalur(), tautan);

  // Each more than the pty holds unread, so the first is still sending when the second comes.
  const std::vector<std::uint8_t> a(128 * 1024, 'A'), b(128 * 1024, 'B');
  auto pertama = kirimLatar(pty.jalur(), a);
  auto kedua = kirimLatar(tautan.string(), b);
  // Nobody reads yet: the first send fills the line and waits, the second meets it there.
  std::this_thread::sleep_for(300ms);
  std::string tiba = pty.baca(a.size() + b.size());
  EXPECT_EQ(pertama.get(), AkhirKirim::Terkirim);
  EXPECT_EQ(kedua.get(), AkhirKirim::Terkirim);
  ASSERT_EQ(tiba.size(), a.size() + b.size());
  EXPECT_TRUE(tiba == teks(a) + teks(b) || tiba == teks(b) + teks(a)) << "the two sends were interleaved";
}

// A port that takes nothing: the send gives up after the no-progress limit, and closing it
// does not wait for the queued bytes.
TEST(SambiraKirim, PortMacetDitinggalkan) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  OpsiKirim o;
  o.batasDiam = 300ms;
  auto awal = std::chrono::steady_clock::now();
  EXPECT_EQ(kirimKePort(pty.jalur(), pola(256 * 1024), o), AkhirKirim::Macet);
  EXPECT_LT(std::chrono::steady_clock::now() - awal, 5s);
}

// The program closing: a send in progress and one waiting for its turn both give up promptly.
TEST(SambiraKirim, BenderaBerhentiMengakhiriKiriman) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  std::atomic<bool> berhenti{false};
  OpsiKirim o;
  o.batasDiam = 60s;
  o.berhenti = &berhenti;
  auto berjalan = kirimLatar(pty.jalur(), pola(256 * 1024), o);
  // The first send holds the port (its bytes reach the master) before the second comes.
  ASSERT_TRUE(pty.adaData(5s));
  auto menunggu = kirimLatar(pty.jalur(), pola(16), o);
  std::this_thread::sleep_for(300ms);
  auto awal = std::chrono::steady_clock::now();
  berhenti = true;
  ASSERT_EQ(berjalan.wait_for(5s), std::future_status::ready);
  ASSERT_EQ(menunggu.wait_for(5s), std::future_status::ready);
  EXPECT_LT(std::chrono::steady_clock::now() - awal, 2s);
  EXPECT_EQ(berjalan.get(), AkhirKirim::Berhenti);
  EXPECT_EQ(menunggu.get(), AkhirKirim::Berhenti);
}

// Through the bridge and the real registration.
struct SambiraJembatan : ::testing::Test {
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan j{latar, gui.keGui()};
  void SetUp() override { tendara::daftarkanSambira(j); }

  tendara::Jawaban panggil(const Json& args) {
    std::optional<tendara::Jawaban> hasil;
    j.panggil("kirim", args, [&](tendara::Jawaban x) { hasil = std::move(x); });
    EXPECT_TRUE(gui.pompaSampai([&] { return hasil.has_value(); }, 10s)) << "no answer";
    return hasil.value_or(tendara::Jawaban{false, nullptr, "no answer"});
  }
};

TEST_F(SambiraJembatan, KirimMenjawabTrueHanyaBilaTerkirim) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  for (const Json& muatan : {Json{{"alamat", pty.jalur()}, {"data", {27, 64, 10, 13, 0, 255}}},
                             Json::array({pty.jalur(), {27, 64, 10, 13, 0, 255}})}) {
    SCOPED_TRACE(muatan.dump());
    auto jawaban = panggil({{"muatan", muatan}});
    EXPECT_TRUE(jawaban.ok) << jawaban.galat;
    EXPECT_EQ(jawaban.nilai, true);
    EXPECT_EQ(pty.baca(6), std::string("\x1b@\n\r\0\xff", 6));
  }
  // A port that cannot be written answers null, not an error: the sale stands either way.
  DirektoriSementara tmp;
  const auto berkas = tmp.jalur() / "bukan-port";
  std::ofstream(berkas) << "x";
  for (const std::string& alamat : {std::string("/dev/tidak-ada-port-ini"), berkas.string()}) {
    SCOPED_TRACE(alamat);
    auto jawaban = panggil({{"muatan", {{"alamat", alamat}, {"data", {1}}}}});
    EXPECT_TRUE(jawaban.ok) << jawaban.galat;
    EXPECT_EQ(jawaban.nilai, nullptr);
  }
}

// A malformed request is refused before any device is touched: the port's line keeps its
// settings and nothing arrives.
TEST_F(SambiraJembatan, PermintaanCacatDitolakTanpaMembuka) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  garisLain(pty.slave());
  const termios sebelum = pty.garis();
  const std::string p = Json(pty.jalur()).dump();
  const std::vector<std::pair<const char*, std::string>> tabel = {
      {"muatan missing", R"({})"},
      {"muatan null", R"({"muatan": null})"},
      {"muatan text", R"({"muatan": "abc"})"},
      {"alamat missing", R"({"muatan": {"data": [1]}})"},
      {"data missing", R"({"muatan": {"alamat": )" + p + "}}"},
      {"alamat a number", R"({"muatan": {"alamat": 5, "data": [1]}})"},
      {"alamat null", R"({"muatan": {"alamat": null, "data": [1]}})"},
      {"data text", R"({"muatan": {"alamat": )" + p + R"(, "data": "abc"}})"},
      {"data an object", R"({"muatan": {"alamat": )" + p + R"(, "data": {"0": 1}}})"},
      {"byte 256", R"({"muatan": {"alamat": )" + p + R"(, "data": [1, 256]}})"},
      {"byte -1", R"({"muatan": {"alamat": )" + p + R"(, "data": [-1]}})"},
      {"byte 1.5", R"({"muatan": {"alamat": )" + p + R"(, "data": [1.5]}})"},
      {"byte a text", R"({"muatan": {"alamat": )" + p + R"(, "data": ["1"]}})"},
      {"byte true", R"({"muatan": {"alamat": )" + p + R"(, "data": [true]}})"},
      {"byte null", R"({"muatan": {"alamat": )" + p + R"(, "data": [null]}})"},
      {"byte a list", R"({"muatan": {"alamat": )" + p + R"(, "data": [[1]]}})"},
      {"byte beyond 64 bits", R"({"muatan": {"alamat": )" + p + R"(, "data": [18446744073709551616]}})"},
      {"three-element list", R"({"muatan": [)" + p + R"(, [1], "x"]})"},
      {"one-element list", R"({"muatan": [)" + p + R"(]})"},
      {"empty list", R"({"muatan": []})"},
      {"list in the wrong order", R"({"muatan": [[1], )" + p + R"(]})"},
      {"list with a bad byte", R"({"muatan": [)" + p + R"(, [300]]})"},
  };
  for (const auto& [nama, args] : tabel) {
    SCOPED_TRACE(nama);
    auto jawaban = panggil(Json::parse(args));
    EXPECT_FALSE(jawaban.ok);
    EXPECT_EQ(jawaban.galat.rfind("invalid arguments for kirim: ", 0), 0u) << jawaban.galat;
  }
  EXPECT_EQ(pty.sisa(), "");
  EXPECT_TRUE(garisSama(pty.garis(), sebelum)) << "a refused request opened the port";
}

TEST(SambiraArgumen, BentukYangDiterima) {
  struct Kasus {
    const char* nama;
    const char* args;
    std::vector<std::uint8_t> data;
  };
  const std::vector<Kasus> tabel = {
      {"object", R"({"muatan": {"alamat": "/dev/ttyUSB0", "data": [0, 255, 10]}})", {0, 255, 10}},
      {"list", R"({"muatan": ["/dev/ttyUSB0", [27, 64]]})", {27, 64}},
      {"empty data", R"({"muatan": {"alamat": "/dev/ttyUSB0", "data": []}})", {}},
      {"extra field", R"({"muatan": {"alamat": "/dev/ttyUSB0", "data": [1], "lain": true}})", {1}},
  };
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.nama);
    auto p = bacaPermintaanKirim(Json::parse(k.args));
    ASSERT_TRUE(p.ok()) << p.galat().pesan;
    EXPECT_EQ(p->alamat, "/dev/ttyUSB0");
    EXPECT_EQ(p->data, k.data);
  }
}

// Closing the window stops the tasks: a send stuck on a port nobody reads ends at once.
TEST_F(SambiraJembatan, MenutupProgramMengakhiriKirimanYangMacet) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  Json data = Json::array();
  for (auto b : pola(256 * 1024)) data.push_back(b);
  bool dijawab = false;
  j.panggil("kirim", {{"muatan", {{"alamat", pty.jalur()}, {"data", data}}}}, [&](tendara::Jawaban) { dijawab = true; });
  // Let it reach the full line.
  ASSERT_FALSE(pty.baca(1, 5s).empty());
  auto awal = std::chrono::steady_clock::now();
  EXPECT_TRUE(latar.hentikan(5s)) << latar.berjalan() << " sends still running";
  EXPECT_LT(std::chrono::steady_clock::now() - awal, 2s);
}

}  // namespace
