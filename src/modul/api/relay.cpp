#include "modul/api/relay.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <curl/curl.h>

namespace tendara::api {

using Json = nlohmann::json;

namespace {

constexpr const char* GAGAL_DENGAN_MUATAN = "API tidak dapat diakses (1)";
constexpr const char* GAGAL_TANPA_MUATAN = "API tidak dapat diakses (2)";
constexpr std::size_t KEDALAMAN_MAKS = 128;

bool karakterKendali(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Counts nesting only; the value itself is built by a second, ordinary parse.
struct PenghitungKedalaman : nlohmann::json_sax<Json> {
  std::size_t kedalaman = 0;
  bool terlaluDalam = false;

  bool masuk() {
    if (++kedalaman > KEDALAMAN_MAKS) {
      terlaluDalam = true;
      return false;
    }
    return true;
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return masuk(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { --kedalaman; return true; }
  bool start_array(std::size_t) override { return masuk(); }
  bool end_array() override { --kedalaman; return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }
};

// The host part of an address as libcurl's own parser sees it, so the check and
// the request can never disagree.
struct Otoritas {
  std::string skema, host, port;
  bool operator==(const Otoritas&) const = default;
};

std::optional<Otoritas> otoritas(const std::string& alamat) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, alamat.c_str(), 0) != CURLUE_OK) return std::nullopt;
  Otoritas o;
  const std::pair<CURLUPart, std::string*> bagian[] = {
      {CURLUPART_SCHEME, &o.skema}, {CURLUPART_HOST, &o.host}, {CURLUPART_PORT, &o.port}};
  for (auto [jenis, tujuan] : bagian) {
    char* isi = nullptr;
    CURLUcode rc = curl_url_get(u.get(), jenis, &isi, CURLU_DEFAULT_PORT);
    if (rc == CURLUE_OK) {
      *tujuan = isi;
      curl_free(isi);
    } else if (jenis == CURLUPART_HOST || jenis == CURLUPART_SCHEME) {
      return std::nullopt;
    }
  }
  // A user part would be "user@host"; none of our addresses carries one.
  char* pengguna = nullptr;
  if (curl_url_get(u.get(), CURLUPART_USER, &pengguna, 0) == CURLUE_OK) {
    curl_free(pengguna);
    return std::nullopt;
  }
  return o;
}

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

void pastikanCurlSiap() {
  static std::once_flag sekali;
  std::call_once(sekali, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool awalanTanpaHuruf(const std::string& teks, std::size_t awal, const char* awalan) {
  for (std::size_t i = 0; awalan[i]; ++i) {
    if (awal + i >= teks.size()) return false;
    char a = teks[awal + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != awalan[i]) return false;
  }
  return true;
}

// Per-exchange state filled by libcurl's callbacks.
struct Pertukaran {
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
  bool bacaIsi = false;   // only 200 and 422 bodies are kept
  bool dihentikan = false;  // we stopped the transfer on purpose
};

size_t terimaHeader(char* data, size_t ukuran, size_t n, void* pengguna) {
  auto* t = static_cast<Pertukaran*>(pengguna);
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
  if (awalanTanpaHuruf(baris, 0, "location:")) {
    t->adaLokasi = true;
  } else if (awalanTanpaHuruf(baris, 0, "set-cookie:")) {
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
  if (!t->bacaIsi) {
    // Other statuses are answered without their body: stop the download.
    t->dihentikan = true;
    return 0;
  }
  t->isi.append(data, ukuran * n);
  return ukuran * n;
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
  PenghitungKedalaman hitung;
  if (!Json::sax_parse(teks, &hitung, Json::input_format_t::json, true) || hitung.terlaluDalam) {
    return std::nullopt;
  }
  Json nilai = Json::parse(teks, nullptr, false);
  if (nilai.is_discarded()) return std::nullopt;
  return nilai;
}

std::variant<Permintaan, std::string> bacaArgumen(const Json& args, const std::string& asal) {
  if (!args.is_object()) return std::string("the arguments of api must be an object");
  auto alamat = args.find("alamat");
  if (alamat == args.end() || !alamat->is_string()) return std::string("`alamat` must be text");
  auto kuki = args.find("kuki");
  if (kuki == args.end() || !kuki->is_string()) return std::string("`kuki` must be text");

  Permintaan p;
  p.alamat = alamat->get<std::string>();
  p.kuki = kuki->get<std::string>();
  if (auto muatan = args.find("muatan"); muatan != args.end() && !muatan->is_null()) p.muatan = *muatan;

  // The cookie value is never echoed back: it may hold the session.
  for (unsigned char c : p.kuki) {
    if (c == '\r' || c == '\n' || c == '\0') return std::string("`kuki` holds a line break or NUL");
  }
  if (p.alamat.empty() || p.alamat[0] != '/') return std::string("`alamat` must begin with \"/\"");
  for (unsigned char c : p.alamat) {
    if (karakterKendali(c)) return std::string("`alamat` holds a control character");
    if (c == '\\') return std::string("`alamat` must not hold a backslash");
  }
  if (p.alamat.size() > 1 && p.alamat[1] == '/') return std::string("`alamat` must not begin with \"//\"");
  std::string jalur = p.alamat.substr(0, p.alamat.find_first_of("?#"));
  if (jalur.find('@') != std::string::npos) return std::string("`alamat` must not hold \"@\" in its path");

  // Defence in depth: the finished address must name exactly the configured host.
  auto milikAsal = otoritas(asal);
  auto milikAlamat = otoritas(asal + kodekanAlamat(p.alamat));
  if (milikAsal && (!milikAlamat || !(*milikAsal == *milikAlamat))) {
    return std::string("`alamat` must keep the backend host");
  }
  return p;
}

Json kirim(const std::string& asal, const Permintaan& p) {
  const Json gagalKirim = p.muatan ? GAGAL_DENGAN_MUATAN : GAGAL_TANPA_MUATAN;
  try {
    for (unsigned char c : p.kuki) {
      // Not a valid header value: the request cannot be sent.
      if (c != '\t' && karakterKendali(c)) return gagalKirim;
    }

    pastikanCurlSiap();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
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
    if (!ok) return gagalKirim;

    Pertukaran t;
    std::string url = asal + kodekanAlamat(p.alamat);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, header.s);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &terimaHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &terimaIsi);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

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
        // The reply broke off while its body was read: a partial body must not
        // pass for the backend's answer, so it is reported like any failed exchange.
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
    return p.muatan ? GAGAL_DENGAN_MUATAN : GAGAL_TANPA_MUATAN;
  }
}

}  // namespace tendara::api
