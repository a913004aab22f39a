#include "api/curl_umum.h"

#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <utility>

#include "api/relay.h"

namespace tendara::api {

void siapkanCurl() {
  static std::once_flag sekali;
  std::call_once(sekali, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<Otoritas> otoritas(const char* alamat) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, alamat, 0) != CURLUE_OK) return std::nullopt;
  Otoritas o;
  const std::pair<CURLUPart, std::string*> bagian[] = {
      {CURLUPART_SCHEME, &o.skema}, {CURLUPART_HOST, &o.host}, {CURLUPART_PORT, &o.port}};
  for (auto [jenis, tujuan] : bagian) {
    char* isi = nullptr;
    if (curl_url_get(u.get(), jenis, &isi, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
    *tujuan = isi;
    curl_free(isi);
  }
  return o;
}

bool bolehDihubungi(const Otoritas& o) { return o.skema == "https" || (o.skema == "http" && hostLoopback(o.host)); }

bool awalanHeader(std::string_view baris, std::string_view awalan) {
  if (baris.size() < awalan.size()) return false;
  for (std::size_t i = 0; i < awalan.size(); ++i) {
    char a = baris[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != awalan[i]) return false;
  }
  return true;
}

curl_socket_t bukaSoketHop(CURL* curl, const std::atomic<bool>* berhenti, const curl_sockaddr* alamat) {
  // Nothing leaves once the program is closing, not even a connection.
  if (berhenti && berhenti->load()) return CURL_SOCKET_BAD;
  char* url = nullptr;
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url);
  auto o = url ? otoritas(url) : std::nullopt;
  if (!o || !bolehDihubungi(*o)) return CURL_SOCKET_BAD;
  return ::socket(alamat->family, alamat->socktype | SOCK_CLOEXEC, alamat->protocol);
}

}  // namespace tendara::api
