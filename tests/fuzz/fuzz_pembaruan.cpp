// The update manifest and the package address rule. An accepted manifest holds what its JSON
// says; an accepted address is on the update host exactly: re-serialised by libcurl with its
// path, query and fragment dropped, it is the host's own origin, over https or loopback http.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "json_terbatas.h"
#include "pembaruan.h"
#include "pembaruan_unduh.h"
#include "pembaruan_versi.h"
#include "periksa.h"

using namespace tendara;

namespace {

// The address reduced to its origin, lower case, with the default port written out.
std::optional<std::string> asal(const std::string& alamat) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
  if (curl_url_set(u.get(), CURLUPART_URL, alamat.c_str(), 0) != CURLUE_OK) return std::nullopt;
  for (auto bagian : {CURLUPART_PATH, CURLUPART_QUERY, CURLUPART_FRAGMENT, CURLUPART_USER, CURLUPART_PASSWORD,
                      CURLUPART_OPTIONS})
    curl_url_set(u.get(), bagian, nullptr, 0);
  char* port = nullptr;
  if (curl_url_get(u.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
  curl_url_set(u.get(), CURLUPART_PORT, port, 0);
  curl_free(port);
  char* url = nullptr;
  if (curl_url_get(u.get(), CURLUPART_URL, &url, 0) != CURLUE_OK) return std::nullopt;
  std::string hasil(url);
  curl_free(url);
  for (auto& c : hasil) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return hasil;
}

const char* const HOST[] = {"https://pembaruan.vormel.example", "http://127.0.0.1:8547", "https://[::1]:9443/saluran",
                            "HTTPS://Pembaruan.Vormel.Example:443"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  if (n == 0) return 0;
  const std::string teks(reinterpret_cast<const char*>(data) + 1, n - 1);

  if (data[0] & 1) {
    // Manifest: what is accepted is what the JSON holds for this platform.
    auto r = bacaManifes(teks);
    if (!r) {
      PERIKSA(!r.galat().pesan.empty());
      return 0;
    }
    auto m = uraiJsonTerbatas(teks);
    PERIKSA(m.sah && m.nilai.is_object());
    PERIKSA(uraiVersi(r->versi).has_value() && m.nilai["version"] == r->versi);
    const Json& p = m.nilai["platforms"][std::string(PLATFORM_PEMBARUAN)];
    PERIKSA(p["url"] == r->alamatPaket && p["signature"] == r->tanda);
    PERIKSA(r->catatan.empty() || m.nilai["notes"] == r->catatan);
    return 0;
  }

  const std::string host = HOST[(data[0] >> 1) % std::size(HOST)];
  const bool diterima = pembaruan::diHostPembaruan(teks, host);
  if (!diterima) return 0;
  PERIKSA(pembaruan::alamatBolehDiunduh(teks));
  auto a = asal(teks), h = asal(host);
  PERIKSA(a && h && *a == *h);
  PERIKSA(a->rfind("https://", 0) == 0 || a->rfind("http://127.0.0.1:", 0) == 0 || a->rfind("http://[::1]:", 0) == 0);
  return 0;
}
