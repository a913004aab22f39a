// The relay's reply conversion: a loopback server answers each call with the input's status,
// header lines and body bytes, and the reply record must be what they say: 200 and 422 with
// their cookies and the body as JSON (bytes when it is not JSON within the depth bound), 204
// and 401 without a body, anything else the failure text.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/relay.h"
#include "json_terbatas.h"
#include "periksa.h"

using namespace tendara;

namespace {

// One instance serves the whole run: a detached thread takes connections one after another and
// answers each with the current `balasan`, which the fuzz entry replaces between calls under `m`.
struct Server {
  int port = 0;
  std::mutex m;
  std::string balasan;

  Server() {
    // Binding port 0 lets the kernel pick a free port, which getsockname then reads back.
    // Listening starts before the constructor returns, so an early connection waits in the
    // backlog.
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      std::abort();
    port = ntohs(a.sin_port);
    // The detached thread keeps `this` and loops forever, so a Server must live until the process
    // ends; the static in the fuzz entry does.
    std::thread([this, s] {
      for (;;) {
        int c = ::accept4(s, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) layani(c);
      }
    }).detach();
  }

  // Reads the whole request (headers and the announced body), answers, then waits for the
  // client to close so nothing it sent is left unread.
  void layani(int c) {
    std::string minta;
    char buf[4096];
    std::size_t perlu = std::string::npos;
    while (perlu == std::string::npos || minta.size() < perlu) {
      ssize_t r = ::read(c, buf, sizeof buf);
      if (r <= 0) break;
      minta.append(buf, static_cast<std::size_t>(r));
      auto akhir = minta.find("\r\n\r\n");
      // Total size to read, set once the blank line is in. With it at offset 100 and a
      // Content-Length of 7, that is 100 + 4 + 7 = 111 bytes; without the header the body counts
      // as 0.
      if (perlu == std::string::npos && akhir != std::string::npos) {
        std::size_t panjang = 0;
        auto cl = minta.find("Content-Length: ");
        if (cl != std::string::npos && cl < akhir) panjang = std::strtoul(minta.c_str() + cl + 16, nullptr, 10);
        perlu = akhir + 4 + panjang;
      }
    }
    std::string kirim;
    {
      std::lock_guard lk(m);
      kirim = balasan;
    }
    for (std::size_t t = 0; t < kirim.size();) {
      ssize_t w = ::write(c, kirim.data() + t, kirim.size() - t);
      if (w <= 0) break;
      t += static_cast<std::size_t>(w);
    }
    ::shutdown(c, SHUT_WR);
    // Closing a socket with unread input can reset the connection and cost the client the reply.
    while (::read(c, buf, sizeof buf) > 0) {
    }
    ::close(c);
  }
};

const int STATUS[] = {200, 204, 401, 422, 200, 422, 500, 404, 301, 302, 303, 307, 308, 418, 503, 201};
// Only the three Set-Cookie spellings are 10 characters long, which the length test in the fuzz
// entry relies on.
const char* const NAMA[] = {"Set-Cookie", "set-cookie", "SET-COOKIE", "X-Lain", "Content-Type", "Set-Cookie2"};

// Nesting depth: 0 for a scalar, 1 for [] and 2 for [[1]].
std::size_t kedalaman(const Json& j) {
  if (!j.is_structured()) return 0;
  std::size_t maks = 0;
  for (const auto& anak : j) maks = std::max(maks, kedalaman(anak));
  return maks + 1;
}

Json bodiDiharap(const std::string& isi) {
  // The parser would skip a UTF-8 byte order mark, so such a body is expected as bytes. An empty
  // body fails to parse and gives an empty array; "hi" gives [104,105].
  if (isi.rfind("\xEF\xBB\xBF", 0) != 0) {
    auto j = Json::parse(isi, nullptr, false);
    if (!j.is_discarded() && kedalaman(j) <= KEDALAMAN_MAKS) return j;
  }
  Json bait = Json::array();
  for (unsigned char b : isi) bait.push_back(b);
  return bait;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  static Server server;
  if (n < 3) return 0;
  // Low first bytes pick from the table, others give 200 to 599: 0x80 0x05 is 32773, and 32773 %
  // 400 = 373 makes 573.
  const int status = data[0] < 128 ? STATUS[data[0] % std::size(STATUS)] : 200 + ((data[0] << 8 | data[1]) % 400);
  std::size_t i = 3;
  std::string respons = "HTTP/1.1 " + std::to_string(status) + " Fuzz\r\n";
  Json kuki = Json::array();
  // Each header takes a name byte, a length byte and up to 63 value bytes; the bound on `i` keeps
  // n - i - 2 from wrapping.
  for (int h = 0; h < data[2] % 8 && i + 2 <= n; ++h) {
    const std::string nama = NAMA[data[i] % std::size(NAMA)];
    std::size_t panjang = std::min<std::size_t>(data[i + 1] % 64, n - i - 2);
    std::string nilai(reinterpret_cast<const char*>(data) + i + 2, panjang);
    i += 2 + panjang;
    // A line break in the value would end the header early and shift what follows.
    for (auto& c : nilai)
      if (c == '\r' || c == '\n' || c == '\0') c = '_';
    respons += nama + ":" + nilai + "\r\n";
    if (nama.size() == 10) {  // the three spellings of Set-Cookie
      auto a = nilai.find_first_not_of(" \t");
      auto b = nilai.find_last_not_of(" \t");
      // An all-blank value is still expected, as an empty cookie.
      const std::string inti = a == std::string::npos ? "" : nilai.substr(a, b - a + 1);
      bool layak = true;
      for (unsigned char c : inti) layak = layak && (c == '\t' || (c >= 0x20 && c < 0x7f));
      if (layak) kuki.push_back(Json::array({"set-cookie", inti}));
    }
  }
  // HTTP gives these statuses no body, so the leftover input is not sent.
  const bool tanpaIsi = status == 204 || status == 304;
  const std::string isi = tanpaIsi ? "" : std::string(reinterpret_cast<const char*>(data) + i, n - i);
  respons += "Content-Length: " + std::to_string(isi.size()) + "\r\nConnection: close\r\n\r\n" + isi;
  {
    std::lock_guard lk(server.m);
    server.balasan = respons;
  }

  api::Permintaan p{"/fuzz", Json{{"a", 1}}, "sesi=1", std::nullopt};
  const Json hasil = api::kirim("http://127.0.0.1:" + std::to_string(server.port), p);
  Json diharap;
  switch (status) {
    case 204: diharap = Json{{"status", 204}, {"header", Json::array()}, {"body", nullptr}}; break;
    case 401: diharap = Json{{"status", 401}, {"header", kuki}, {"body", nullptr}}; break;
    case 200:
    case 422: diharap = Json{{"status", status}, {"header", kuki}, {"body", bodiDiharap(isi)}}; break;
    default: diharap = "G";
  }
  if (hasil != diharap) {
    // Invalid UTF-8 is replaced here because a strict dump would throw before the check below
    // reports.
    std::fprintf(stderr, "reply %s\nexpected %s\n", hasil.dump(-1, ' ', false, Json::error_handler_t::replace).c_str(),
                 diharap.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
  }
  PERIKSA(hasil == diharap);
  return 0;
}
