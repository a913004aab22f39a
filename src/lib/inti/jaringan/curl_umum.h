#pragma once
// What the relay, the connection probe and the update download share about reaching a host
// with libcurl: one global set-up, and the rule that holds every hop (redirects included).
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

namespace tendara::jaringan {

// Once per process, before the first easy handle.
void siapkanCurl();

// The parts of an address as libcurl's own parser sees them, so a check and the request
// can never disagree.
struct Otoritas {
  std::string skema, host, port;
  bool operator==(const Otoritas&) const = default;
};
std::optional<Otoritas> otoritas(const char* alamat);

// 127.0.0.0/8, ::1 and localhost, as libcurl's URL parser writes the host.
bool hostLoopback(std::string_view host);

// Plain http leaves the machine only in the clear: it is for a backend on loopback.
bool bolehDihubungi(const Otoritas& o);

// A header line begins with `awalan` (lower case, such as "location:"), header names
// compared without regard to case.
bool awalanHeader(std::string_view baris, std::string_view awalan);

// For CURLOPT_OPENSOCKETFUNCTION: the socket of the hop `curl` is about to connect, or
// CURL_SOCKET_BAD when that hop may not be contacted or `berhenti` is set (the program is
// closing).
curl_socket_t bukaSoketHop(CURL* curl, const std::atomic<bool>* berhenti, const curl_sockaddr* alamat);

// What every transfer is held to; the caller adds its method, body and callbacks.
struct AturanHandle {
  long maksAlih = 10;  // redirects libcurl follows; 0: none (the caller follows them itself)
  std::chrono::milliseconds sambung{20'000};  // name lookup, TCP and TLS handshake
  std::chrono::milliseconds total{0};         // the whole transfer; 0: no such limit
  const std::atomic<bool>* berhenti = nullptr;  // set: the transfer gives up at once
  // Called at least once a second with the bytes moved so far; false ends the transfer as failed.
  std::function<bool(curl_off_t terunduh, curl_off_t terunggah)> kemajuan;
};

// An easy handle that speaks only http and https (redirects too), raises no signal, follows at
// most `maksAlih` redirects, keeps the time limits, holds every hop to the plain-http rule and
// gives up once `berhenti` is set. The caller must not replace the open-socket or progress
// callbacks.
class Handle {
 public:
  explicit Handle(AturanHandle aturan);
  CURL* get() const { return curl_.get(); }
  explicit operator bool() const { return curl_ != nullptr; }
  // A hop was refused by the plain-http rule (not because the program is closing).
  bool hopDitolak() const { return penjaga_->hopDitolak; }

 private:
  struct Penjaga {
    CURL* curl = nullptr;
    AturanHandle aturan;
    bool hopDitolak = false;
  };
  static curl_socket_t bukaSoket(void* pengguna, curlsocktype, curl_sockaddr* alamat);
  static int padaKemajuan(void* pengguna, curl_off_t, curl_off_t terunduh, curl_off_t, curl_off_t terunggah);

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
  std::unique_ptr<Penjaga> penjaga_;
};

}  // namespace tendara::jaringan
