#include "api/relay.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "jaringan/curl_umum.h"

namespace tendara::api {

namespace {

constexpr const char* GAGAL_DENGAN_MUATAN = "API tidak dapat diakses (1)";
constexpr const char* GAGAL_TANPA_MUATAN = "API tidak dapat diakses (2)";

bool karakterKendali(unsigned char c) { return c < 0x20 || c == 0x7f; }

// What URL parsing would percent-encode in a path or query; curl itself refuses
// spaces instead of encoding them.
std::string kodekanAlamat(const std::string& alamat) {
  static constexpr char HEKSA[] = "0123456789ABCDEF";
  std::string hasil;
  hasil.reserve(alamat.size());
  bool diKueri = false;
  for (unsigned char c : alamat) {
    if (c == '#') break;  // a fragment never reaches the server
    if (c == '?') diKueri = true;
    bool kodekan = c == ' ' || c == '"' || c == '<' || c == '>' || c >= 0x80 ||
                   (!diKueri && (c == '`' || c == '{' || c == '}'));
    if (kodekan) {
      hasil += '%';
      hasil += HEKSA[c >> 4];
      hasil += HEKSA[c & 0xf];
    } else {
      hasil += static_cast<char>(c);
    }
  }
  return hasil;
}

// The address to send to, or nothing when the request must not be sent. The leading "/"
// already keeps the host of asal; the comparison below holds that as the parser sees it.
std::optional<std::string> alamatTujuan(const std::string& asal, const Permintaan& p) {
  for (unsigned char c : p.kuki) {
    if (c != '\t' && karakterKendali(c)) return std::nullopt;  // no valid header value
  }
  if (p.alamat.empty() || p.alamat[0] != '/') return std::nullopt;
  for (unsigned char c : p.alamat) {
    if (karakterKendali(c)) return std::nullopt;
  }
  std::string url = asal + kodekanAlamat(p.alamat);
  auto milikAsal = jaringan::otoritas(asal.c_str());
  auto milikUrl = jaringan::otoritas(url.c_str());
  if (!milikAsal || !milikUrl || !(*milikAsal == *milikUrl) || !jaringan::bolehDihubungi(*milikUrl)) return std::nullopt;
  return url;
}

using Jam = std::chrono::steady_clock;

// Per-exchange state filled by libcurl's callbacks.
struct Pertukaran {
  const Opsi* opsi = nullptr;
  // The response whose headers are being read (redirect hops and 1xx included).
  long statusKini = 0;
  bool adaLokasi = false;
  bool dalamHeader = false;
  std::vector<std::string> kukiKini;
  // The last response whose header block ended.
  long statusSelesai = 0;
  bool selesaiAdalahPengalihan = false;
  std::vector<std::string> kukiSelesai;

  std::string isi;
  bool bacaIsi = false;  // only 200 and 422 bodies are kept

  // When a byte last moved, either way.
  Jam::time_point gerakTerakhir = Jam::now();
  curl_off_t terunduh = 0, terunggah = 0;
};

size_t terimaHeader(char* data, size_t ukuran, size_t n, void* pengguna) {
  auto* t = static_cast<Pertukaran*>(pengguna);
  t->gerakTerakhir = Jam::now();
  std::string baris(data, ukuran * n);
  while (!baris.empty() && (baris.back() == '\n' || baris.back() == '\r')) baris.pop_back();

  if (baris.rfind("HTTP/", 0) == 0) {
    // A new response starts: whatever an earlier hop set is not ours to keep.
    t->dalamHeader = true;
    t->statusKini = 0;
    t->adaLokasi = false;
    t->kukiKini.clear();
    auto spasi = baris.find(' ');
    if (spasi != std::string::npos) t->statusKini = std::strtol(baris.c_str() + spasi + 1, nullptr, 10);
    return ukuran * n;
  }
  if (!t->dalamHeader) return ukuran * n;  // trailers
  if (baris.empty()) {
    t->dalamHeader = false;
    t->statusSelesai = t->statusKini;
    t->selesaiAdalahPengalihan = t->adaLokasi && (t->statusKini == 301 || t->statusKini == 302 ||
                                                  t->statusKini == 303 || t->statusKini == 307 ||
                                                  t->statusKini == 308);
    t->kukiSelesai = t->kukiKini;
    t->bacaIsi = t->statusKini == 200 || t->statusKini == 422;
    return ukuran * n;
  }
  if (jaringan::awalanHeader(baris, "location:")) {
    t->adaLokasi = true;
  } else if (jaringan::awalanHeader(baris, "set-cookie:")) {
    std::size_t a = sizeof("set-cookie:") - 1;
    while (a < baris.size() && (baris[a] == ' ' || baris[a] == '\t')) ++a;
    std::size_t b = baris.size();
    while (b > a && (baris[b - 1] == ' ' || baris[b - 1] == '\t')) --b;
    std::string nilai = baris.substr(a, b - a);
    // A value with bytes outside visible ASCII and tab cannot be one of the
    // backend's cookies and cannot travel as JSON text reliably: it is left out
    // and the rest of the reply is delivered as usual.
    bool layak = true;
    for (unsigned char c : nilai) {
      if ((c < 0x20 && c != '\t') || c >= 0x7f) {
        layak = false;
        break;
      }
    }
    if (layak) t->kukiKini.push_back(std::move(nilai));
  }
  return ukuran * n;
}

size_t terimaIsi(char* data, size_t ukuran, size_t n, void* pengguna) {
  auto* t = static_cast<Pertukaran*>(pengguna);
  t->gerakTerakhir = Jam::now();
  // Other statuses are answered without their body: stop the download.
  if (!t->bacaIsi) return 0;
  if (ukuran * n > t->opsi->batasIsi - t->isi.size()) {
    // Too large to hold: stop the download and let go of what came so far.
    std::string().swap(t->isi);
    return 0;
  }
  t->isi.append(data, ukuran * n);
  return ukuran * n;
}

// Called while the exchange waits or moves (at least once a second): false ends the transfer
// as failed.
bool masihBergerak(Pertukaran* t, curl_off_t terunduh, curl_off_t terunggah) {
  auto kini = Jam::now();
  if (terunduh != t->terunduh || terunggah != t->terunggah) {
    t->terunduh = terunduh;
    t->terunggah = terunggah;
    t->gerakTerakhir = kini;
  }
  return kini - t->gerakTerakhir < t->opsi->batas.macet;
}

// libcurl 7.88 sets the keep-alive idle time and interval but has no option for the count.
int aturSoket(void* pengguna, curl_socket_t soket, curlsocktype jenis) {
  if (jenis != CURLSOCKTYPE_IPCXN) return CURL_SOCKOPT_OK;
  int jumlah = static_cast<const Pertukaran*>(pengguna)->opsi->batas.keepAliveJumlah;
  ::setsockopt(soket, IPPROTO_TCP, TCP_KEEPCNT, &jumlah, sizeof jumlah);
  return CURL_SOCKOPT_OK;
}

Json daftarKuki(const std::vector<std::string>& kuki) {
  Json daftar = Json::array();
  for (const auto& k : kuki) daftar.push_back(Json::array({"set-cookie", k}));
  return daftar;
}

}  // namespace

std::optional<Json> uraiJson(const std::string& teks) {
  // nlohmann would skip a byte order mark; a reply that starts with one is not plain JSON.
  if (teks.rfind("\xEF\xBB\xBF", 0) == 0) return std::nullopt;
  auto hasil = uraiJsonTerbatas(teks);
  if (!hasil.sah || hasil.terlaluDalam) return std::nullopt;
  return std::move(hasil.nilai);
}

bool kunciIdempotensiSah(std::string_view kunci) {
  if (kunci.size() < 16 || kunci.size() > 64) return false;
  for (char c : kunci) {
    bool sah = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!sah) return false;
  }
  return true;
}

Hasil<Permintaan> bacaArgumen(const Json& args) {
  if (!args.is_object()) return Galat::argumen("expected an object");
  auto alamat = args.find("alamat");
  if (alamat == args.end() || !alamat->is_string()) return Galat::argumen("`alamat` must be text");
  auto kuki = args.find("kuki");
  if (kuki == args.end() || !kuki->is_string()) return Galat::argumen("`kuki` must be text");

  Permintaan p;
  p.alamat = alamat->get<std::string>();
  p.kuki = kuki->get<std::string>();
  if (auto muatan = args.find("muatan"); muatan != args.end() && !muatan->is_null()) p.muatan = *muatan;
  if (auto kunci = args.find("kunci-idempotensi"); kunci != args.end()) {
    if (!kunci->is_string() || !kunciIdempotensiSah(kunci->get_ref<const std::string&>())) {
      return Galat::argumen("`kunci-idempotensi` must be 16 to 64 characters of A-Z, a-z, 0-9 and -");
    }
    p.kunciIdempotensi = kunci->get<std::string>();
  }
  return p;
}

Json kirim(const std::string& asal, const Permintaan& p, const Opsi& opsi) {
  const Json gagalKirim = p.muatan ? GAGAL_DENGAN_MUATAN : GAGAL_TANPA_MUATAN;
  try {
    jaringan::siapkanCurl();
    auto url = alamatTujuan(asal, p);
    if (!url) return gagalKirim;

    Pertukaran t;
    t.opsi = &opsi;
    const auto& batas = opsi.batas;
    // A dead exchange ends; a slow one that still moves is waited for.
    jaringan::Handle curl({.maksAlih = 10,
                           .sambung = batas.sambung,
                           .berhenti = opsi.berhenti,
                           .kemajuan = [&t](curl_off_t turun, curl_off_t naik) { return masihBergerak(&t, turun, naik); }});
    if (!curl) return gagalKirim;

    std::string body;
    if (p.muatan) body = p.muatan->dump(-1, ' ', false, Json::error_handler_t::replace);

    struct Daftar {
      curl_slist* s = nullptr;
      ~Daftar() { curl_slist_free_all(s); }
      bool tambah(const std::string& h) {
        curl_slist* baru = curl_slist_append(s, h.c_str());
        if (!baru) return false;
        s = baru;
        return true;
      }
    } header;
    // "cookie;" is libcurl's way to send a header with an empty value.
    bool ok = header.tambah(p.kuki.empty() ? "cookie;" : "cookie: " + p.kuki);
    // No body: drop the form content type curl would add to a POST.
    ok = ok && header.tambah(p.muatan ? "content-type: application/json" : "Content-Type:");
    ok = ok && header.tambah("Expect:");
    // Checked again here: kirim is also called without bacaArgumen.
    if (p.kunciIdempotensi) {
      if (!kunciIdempotensiSah(*p.kunciIdempotensi)) return gagalKirim;
      ok = ok && header.tambah("Idempotency-Key: " + *p.kunciIdempotensi);
    }
    if (!ok) return gagalKirim;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url->c_str());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, header.s);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &terimaHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &terimaIsi);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPIDLE, static_cast<long>(batas.keepAliveDiam.count()));
    curl_easy_setopt(c, CURLOPT_TCP_KEEPINTVL, static_cast<long>(batas.keepAliveJeda.count()));
    curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, &aturSoket);
    curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &t);

    CURLcode rc = curl_easy_perform(c);

    // No final response arrived (no reply at all, or a redirect that could not be followed).
    if (t.statusSelesai == 0 || t.selesaiAdalahPengalihan || t.statusSelesai < 200) {
      if (rc != CURLE_OK) return gagalKirim;
    }
    if (t.statusSelesai == 0) return gagalKirim;

    switch (t.statusSelesai) {
      case 204:
        return Json{{"status", 204}, {"header", Json::array()}, {"body", nullptr}};
      case 401:
        return Json{{"status", 401}, {"header", daftarKuki(t.kukiSelesai)}, {"body", nullptr}};
      case 200:
      case 422: {
        // The reply broke off, stalled or outgrew the body limit while its body was read: a
        // partial body must not pass for the backend's answer, so it is reported like any
        // failed exchange.
        if (rc != CURLE_OK) return "G";
        Json isi;
        if (auto nilai = uraiJson(t.isi)) {
          isi = std::move(*nilai);
        } else {
          isi = Json::array();
          for (unsigned char b : t.isi) isi.push_back(b);
        }
        return Json{{"status", t.statusSelesai}, {"header", daftarKuki(t.kukiSelesai)}, {"body", std::move(isi)}};
      }
      default:
        return "G";
    }
  } catch (const std::exception&) {
    // Out of memory and the like: still answer.
    return gagalKirim;
  }
}

}  // namespace tendara::api
