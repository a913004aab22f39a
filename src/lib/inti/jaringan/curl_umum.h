#pragma once
// What the relay, the connection probe and the update download share about reaching a host
// with libcurl: one global set-up, and the rule that holds every hop (redirects included).
#include <atomic>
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

}  // namespace tendara::jaringan
