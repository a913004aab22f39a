/*
 * Holds libcurl transfers to one rule: https to any host, plain http only to loopback. Handle
 * configures an easy handle and gives its callbacks a pointer to the shared Penjaga. When libcurl
 * opens a connection, bukaSoket has bukaSoketHop parse the current address with otoritas and judge
 * it with bolehDihubungi; while the transfer runs, padaKemajuan can end it. The `berhenti` flag is
 * only borrowed, so it must outlive the handle.
 */
#include "jaringan/curl_umum.h"

#include <sys/socket.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace tendara::jaringan {

void siapkanCurl() {
  static std::once_flag sekali;
  // Concurrent first callers wait here until the set-up has finished, so none goes on to create a
  // handle halfway through it.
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

bool hostLoopback(std::string_view host) {
  auto kecil = [](std::string_view s) {
    std::string h(s);
    for (auto& c : h) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return h;
  };
  const std::string h = kecil(host);
  // The parser keeps the brackets around an IPv6 host, hence "[::1]".
  if (h == "localhost" || h == "[::1]") return true;
  // Four decimal parts, the first 127: what the parser leaves of a loopback IPv4 address.
  unsigned a, b, c, d;
  char sisa;
  if (std::sscanf(h.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &sisa) != 4) return false;
  // sscanf also accepts signs and blanks before a number, so "127.+0.0.1" would get this far; only
  // digits and dots may pass.
  for (char ch : h) {
    if (ch != '.' && (ch < '0' || ch > '9')) return false;
  }
  return a == 127 && b <= 255 && c <= 255 && d <= 255;
}

bool bolehDihubungi(const Otoritas& o) { return o.skema == "https" || (o.skema == "http" && hostLoopback(o.host)); }

// Only `baris` is lowered, so an upper-case letter in `awalan` can never match.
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
  // After a redirect this is the address of the current hop, not the first one. The string belongs
  // to the handle and is not freed here.
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url);
  auto o = url ? otoritas(url) : std::nullopt;
  if (!o || !bolehDihubungi(*o)) return CURL_SOCKET_BAD;
  // SOCK_CLOEXEC keeps the connection from being inherited by programs this process starts.
  return ::socket(alamat->family, alamat->socktype | SOCK_CLOEXEC, alamat->protocol);
}

// libcurl keeps raw pointers to Penjaga, so it lives on the heap, where its address stays the same
// if the Handle is moved. `curl_` starts out null so that siapkanCurl runs before the easy handle
// is made.
Handle::Handle(AturanHandle aturan)
    : curl_(nullptr, &curl_easy_cleanup), penjaga_(std::make_unique<Penjaga>()) {
  siapkanCurl();
  curl_.reset(curl_easy_init());
  penjaga_->aturan = std::move(aturan);
  CURL* c = curl_.get();
  // The Handle then tests false, while hopDitolak() still works because `penjaga_` already exists.
  if (!c) return;
  penjaga_->curl = c;
  const auto& a = penjaga_->aturan;
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, a.maksAlih > 0 ? 1L : 0L);
  if (a.maksAlih > 0) curl_easy_setopt(c, CURLOPT_MAXREDIRS, a.maksAlih);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(a.sambung.count()));
  if (a.total.count() > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(a.total.count()));
  curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &Handle::bukaSoket);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, penjaga_.get());
  // libcurl has progress calls off by default; without this line padaKemajuan would never run, and
  // neither `berhenti` nor `kemajuan` could stop a running transfer.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Handle::padaKemajuan);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, penjaga_.get());
}

// Every hop, redirects included, is held to the plain-http rule before it connects.
curl_socket_t Handle::bukaSoket(void* pengguna, curlsocktype, curl_sockaddr* alamat) {
  auto* p = static_cast<Penjaga*>(pengguna);
  curl_socket_t s = bukaSoketHop(p->curl, p->aturan.berhenti, alamat);
  if (s == CURL_SOCKET_BAD && !(p->aturan.berhenti && p->aturan.berhenti->load())) p->hopDitolak = true;
  return s;
}

// A nonzero return makes libcurl abort the transfer. `berhenti` is tested first, so `kemajuan` is
// not called once closing is seen; with no `kemajuan` set, the transfer simply continues.
int Handle::padaKemajuan(void* pengguna, curl_off_t, curl_off_t terunduh, curl_off_t, curl_off_t terunggah) {
  auto* p = static_cast<Penjaga*>(pengguna);
  if (p->aturan.berhenti && p->aturan.berhenti->load()) return 1;  // the program is closing
  return p->aturan.kemajuan && !p->aturan.kemajuan(terunduh, terunggah) ? 1 : 0;
}

}  // namespace tendara::jaringan
