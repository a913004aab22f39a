#include "api/koneksi.h"

#include <cstdlib>
#include <memory>

#include <curl/curl.h>

#include "jaringan/curl_umum.h"

namespace tendara::api {

namespace {

struct Probe {
  long statusKini = 0;   // the response whose headers are being read
  bool adaLokasi = false;
  long statusAkhir = 0;  // a final response (no redirect to follow) whose headers all came
};

size_t terimaHeader(char* data, size_t ukuran, size_t n, void* pengguna) {
  auto* p = static_cast<Probe*>(pengguna);
  const std::size_t panjang = ukuran * n;
  const std::string baris(data, panjang);
  if (jaringan::awalanHeader(baris, "http/")) {
    // A new response starts (a redirect hop, a 1xx, or the final one).
    p->statusKini = 0;
    p->adaLokasi = false;
    auto spasi = baris.find(' ');
    if (spasi != std::string::npos) p->statusKini = std::strtol(baris.c_str() + spasi + 1, nullptr, 10);
  } else if (jaringan::awalanHeader(baris, "location:")) {
    p->adaLokasi = true;
  } else if (baris == "\r\n" || baris == "\n") {
    const long s = p->statusKini;
    const bool dialihkan = p->adaLokasi && (s == 301 || s == 302 || s == 303 || s == 307 || s == 308);
    if (s >= 200 && !dialihkan) {
      // The answer is in: stop here rather than read a body nobody keeps.
      p->statusAkhir = s;
      return 0;
    }
  }
  return panjang;
}

size_t buangIsi(char*, size_t ukuran, size_t n, void*) { return ukuran * n; }

}  // namespace

Json periksaKoneksi(const std::string& asal, const BatasKoneksi& batas, const std::atomic<bool>* berhenti) {
  try {
    const std::string url = asal + "/";
    auto o = jaringan::otoritas(url.c_str());
    if (!o || !jaringan::bolehDihubungi(*o)) return nullptr;

    jaringan::Handle curl({.maksAlih = 10, .sambung = batas.sambung, .total = batas.total, .berhenti = berhenti, .kemajuan = {}});
    if (!curl) return nullptr;
    Probe p;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &terimaHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &p);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &buangIsi);

    // The header callback ends the transfer once a final reply's headers are in, so the
    // result code says nothing more than statusAkhir does.
    curl_easy_perform(c);
    if (berhenti && berhenti->load()) return nullptr;
    if (p.statusAkhir == 0) return nullptr;
    return p.statusAkhir;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace tendara::api
