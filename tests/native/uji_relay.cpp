// The backend relay against a local HTTP server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "antrean_gui.h"
#include "api/perintah_api.h"
#include "api/relay.h"
#include "jaringan/curl_umum.h"
#include "jembatan.h"
#include "tugas_latar.h"

using json = tendara::Json;
using tendara::api::bacaArgumen;
using tendara::jaringan::hostLoopback;
using tendara::api::kirim;
using tendara::api::Permintaan;
using tendara::api::uraiJson;

namespace {

// Builds empty arrays nested to the given depth: 3 gives "[[[]]]", and 128 gives 256 bytes. The
// depth tests use it on both sides of the limit of 128.
std::string bersarang(int kedalaman) { return std::string(kedalaman, '[') + std::string(kedalaman, ']'); }

// Gives the form in which a reply body that is not JSON is expected back: an array of its byte
// values, so "ok" becomes [111,107]. Looping over unsigned char keeps bytes above 127 positive,
// 0xC3 being 195 and not a negative number.
json bait(const std::string& s) {
  json d = json::array();
  for (unsigned char c : s) d.push_back(c);
  return d;
}

// What the server saw of the last request.
struct Rekaman {
  std::string metode, jalur, isi, accept;
  // Optional, so that a header that was not sent (nullopt) differs from one sent with an empty
  // value. accept above is plain text and cannot tell the two apart.
  std::optional<std::string> cookie, tipe, kunci;
};

// Routed server run by the HTTP library on its own thread. It records each POST or GET before
// answering, so once kirim has a reply, terakhir() already holds the request behind it. After
// redirects that is the last hop.
class PelayanUji {
 public:
  using Penangan = std::function<void(const httplib::Request&, httplib::Response&)>;

  PelayanUji() {
    auto layani = [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lk(m_);
        // The record is replaced whole, so optional headers from an earlier request cannot linger
        // in it. This happens before the route lookup, and an unknown path is therefore recorded
        // too, even though it gets a 404.
        terakhir_ = Rekaman{req.method, req.path, req.body, req.get_header_value("Accept"), {}, {}, {}};
        if (req.has_header("Cookie")) terakhir_.cookie = req.get_header_value("Cookie");
        if (req.has_header("Content-Type")) terakhir_.tipe = req.get_header_value("Content-Type");
        if (req.has_header("Idempotency-Key")) terakhir_.kunci = req.get_header_value("Idempotency-Key");
      }
      // rute_ is read here without the lock. That holds as long as every rute() call comes before
      // mulai() starts the server.
      auto it = rute_.find(req.path);
      if (it == rute_.end()) {
        res.status = 404;
        return;
      }
      it->second(req, res);
    };
    // One handler takes every path for both methods. GET is needed because a 302 turns the relay's
    // POST into a GET on the next hop.
    srv_.Post(".*", layani);
    srv_.Get(".*", layani);
  }
  ~PelayanUji() { berhenti(); }

  void rute(const std::string& jalur, Penangan p) { rute_[jalur] = std::move(p); }

  // Binding comes before the thread starts, so port_ and asal() are valid as soon as this returns.
  // Port 0 would mean the bind failed; ASSERT_GT then leaves this function and no thread is
  // started.
  void mulai() {
    port_ = srv_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    benang_ = std::thread([this] { srv_.listen_after_bind(); });
  }
  // May be called twice, or on a server that never started: joinable() is false in both cases. The
  // join must finish before the members go, since the handler uses m_, terakhir_ and rute_ through
  // this.
  void berhenti() {
    if (benang_.joinable()) {
      srv_.stop();
      benang_.join();
    }
  }
  std::string asal() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  // Returns a copy made under the lock, so the caller can read it while the server thread takes
  // further requests.
  Rekaman terakhir() {
    std::lock_guard lk(m_);
    return terakhir_;
  }
  // Called before an exchange so that an empty metode afterwards proves that no request arrived.
  // Without it, the previous case's request would look like this one's.
  void lupakan() {
    std::lock_guard lk(m_);
    terakhir_ = {};
  }

 private:
  httplib::Server srv_;
  std::map<std::string, Penangan> rute_;
  int port_ = 0;
  std::thread benang_;
  std::mutex m_;
  Rekaman terakhir_;
};

// A bare HTTP/1.1 responder that keeps the request exactly as it arrived on the wire
// (the library server drops headers with an empty value). Answers 200 {"ok":true}.
class PelayanMentah {
 public:
  // Leaving sin_port at zero lets the system choose a free port, which getsockname then reads
  // back. If bind or listen fails, port_ stays 0 and no thread is started.
  PelayanMentah() {
    soket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(soket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(soket_, 4) != 0) return;
    socklen_t n = sizeof a;
    ::getsockname(soket_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    benang_ = std::thread([this] { layani(); });
  }
  // The order matters. The flag is set first, then shutdown wakes a thread blocked in accept, then
  // the join waits for it. The descriptor is closed last, so the thread can never call accept on a
  // number that has been reused for something else.
  ~PelayanMentah() {
    berhenti_ = true;
    ::shutdown(soket_, SHUT_RDWR);
    if (benang_.joinable()) benang_.join();
    ::close(soket_);
  }
  std::string asal() const { return "http://127.0.0.1:" + std::to_string(port_); }
  Rekaman terakhir() {
    std::lock_guard lk(m_);
    return terakhir_;
  }
  void lupakan() {
    std::lock_guard lk(m_);
    terakhir_ = {};
  }

 private:
  // Serves one connection at a time and one request per connection, which the "Connection: close"
  // in the reply announces to the client. A failing accept ends the thread, which is how the
  // destructor stops it.
  void layani() {
    while (!berhenti_) {
      int c = ::accept(soket_, nullptr, nullptr);
      if (c < 0) return;
      std::string data;
      char buf[4096];
      // npos means that the end of the headers has not been seen yet. panjang stays 0 until then,
      // and also for a request without Content-Length, such as a GET.
      std::size_t akhirHeader = std::string::npos, panjang = 0;
      for (;;) {
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        // The peer closed the connection or the read failed. If the headers were incomplete by
        // then, nothing is recorded below.
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        // The search covers all data so far and not just the last chunk, because the blank line
        // may be split between two reads. The second test runs only until it is found, so the
        // length is parsed once.
        if (akhirHeader == std::string::npos && (akhirHeader = data.find("\r\n\r\n")) != std::string::npos) {
          // Steps over the four bytes of the blank line, so that akhirHeader is the offset where
          // the body starts.
          akhirHeader += 4;
          auto r = urai(data.substr(0, akhirHeader));
          panjang = std::stoul(r.second.count("content-length") ? r.second["content-length"] : "0");
        }
        // Stops as soon as the announced body is complete, since the client keeps the connection
        // open while it waits for the reply. With 150 header bytes and a Content-Length of 6,
        // reading ends at 156 bytes.
        if (akhirHeader != std::string::npos && data.size() >= akhirHeader + panjang) break;
      }
      if (akhirHeader != std::string::npos) {
        auto [baris, header] = urai(data.substr(0, akhirHeader));
        Rekaman r;
        r.metode = baris.substr(0, baris.find(' '));
        // The path is what lies between the first and last space of the request line. In "POST
        // /gema HTTP/1.1" those are at 4 and 10, so 5 characters from offset 5 give "/gema".
        // Unlike the library server's path, it is not percent-decoded.
        r.jalur = baris.substr(baris.find(' ') + 1, baris.rfind(' ') - baris.find(' ') - 1);
        r.isi = data.substr(akhirHeader);
        r.accept = header.count("accept") ? header["accept"] : "";
        // count() is asked first because operator[] would add a missing name with an empty value,
        // and an absent header would then look like an empty one.
        if (header.count("cookie")) r.cookie = header["cookie"];
        if (header.count("content-type")) r.tipe = header["content-type"];
        if (header.count("idempotency-key")) r.kunci = header["idempotency-key"];
        // Held to the end of this block only, so the lock is released before the reply is sent.
        // Recording first also means that a client holding the reply can rely on terakhir().
        std::lock_guard lk(m_);
        terakhir_ = r;
      }
      const std::string jawab =
          "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\nConnection: close\r\n\r\n"
          "{\"ok\":true}";
      ::send(c, jawab.data(), jawab.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  // Splits a request head into its first line and its headers, with names in lower case because
  // HTTP ignores their case. A repeated name keeps its last value.
  static std::pair<std::string, std::map<std::string, std::string>> urai(const std::string& kepala) {
    std::map<std::string, std::string> header;
    std::size_t awal = kepala.find("\r\n");
    std::string baris = kepala.substr(0, awal);
    for (awal += 2; awal < kepala.size();) {
      std::size_t akhir = kepala.find("\r\n", awal);
      std::string h = kepala.substr(awal, akhir - awal);
      awal = akhir + 2;
      auto titikDua = h.find(':');
      // The blank line that ends the head has no colon and is passed over here.
      if (titikDua == std::string::npos) continue;
      std::string nama = h.substr(0, titikDua);
      // The cast to unsigned char is required: std::tolower is undefined for negative values,
      // which a plain char above 127 may have.
      for (auto& ch : nama) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      std::string nilai = h.substr(titikDua + 1);
      // Removes the spaces after the colon. For an empty value find_first_not_of gives npos, and
      // erase then clears the whole text, leaving "" as the tests for an empty cookie expect.
      nilai.erase(0, nilai.find_first_not_of(' '));
      header[nama] = nilai;
    }
    return {baris, header};
  }

  int soket_ = -1;
  int port_ = 0;
  // Atomic because the destructor writes it while the server thread reads it in its loop
  // condition.
  std::atomic<bool> berhenti_ = false;
  std::thread benang_;
  std::mutex m_;
  Rekaman terakhir_;
};

// Makes a handler with a fixed answer. Each entry of kuki becomes its own Set-Cookie header, in
// the order given.
PelayanUji::Penangan balas(int status, std::vector<std::string> kuki, std::string isi,
                            std::string tipe = "application/json") {
  // Captures by value, since the handler is stored in the route table and runs long after the
  // arguments of this call are gone.
  return [=](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    for (const auto& k : kuki) res.set_header("Set-Cookie", k);
    // A 204 reply has no body by definition, so none is set, not even an empty one with a content
    // type.
    if (status != 204) res.set_content(isi, tipe.c_str());
  };
}

// Both servers and the dead port are made once and shared by all tests of the suite. A test must
// therefore call lupakan() before an exchange whose record it checks.
class Relay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A proxy from the environment must not stand between the relay and the loopback servers.
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    // Stored in the static member before any route is added, because the /alih-luar handler
    // reaches the server through it.
    pelayan_ = new PelayanUji();
    auto& s = *pelayan_;
    s.rute("/gema", balas(200, {}, R"({"ok":true})"));
    s.rute("/gema dengan spasi", balas(200, {}, "true"));
    s.rute("/daftar", balas(200, {}, "[1,2]"));
    s.rute("/kosong", balas(200, {}, "", "text/plain"));
    s.rute("/ok", balas(200, {}, "ok", "text/plain"));
    s.rute("/html", balas(200, {}, "<p>x</p>", "text/html"));
    s.rute("/masuk", balas(200, {"_koak=abc; Path=/; HttpOnly", "_kots=def; Max-Age=60"}, R"([{"ni":"a1"}])"));
    s.rute("/teks-422", balas(422, {"x=1"}, R"("Nama sudah dipakai")"));
    s.rute("/kosong-204", balas(204, {"_koak=abc", "_kots=def"}, ""));
    // The body is valid JSON on purpose: the table expects a null body for 401, which shows that
    // the relay leaves it out even when it could be parsed.
    s.rute("/keluar-401", balas(401, {"_koak=; Max-Age=0", "_kots=; Max-Age=0"}, R"({"tidak":"dibaca"})"));
    s.rute("/galat-500", balas(500, {"x=1"}, R"({"a":1})"));
    s.rute("/dibuat-201", balas(201, {}, R"({"a":1})"));
    s.rute("/dalam-128", balas(200, {}, bersarang(128)));
    s.rute("/dalam-129", balas(200, {}, bersarang(129)));
    s.rute("/kuki-asing", balas(200, {"nama=caf\xC3\xA9", "baik=1", "kendali=a\x01"}, "null"));
    s.rute("/alih-302", [](const httplib::Request&, httplib::Response& res) {
      // A cookie set by the redirecting reply itself. The table expects only baru=2 from /akhir,
      // so lama=1 turning up would mean that the headers of all hops were mixed.
      res.set_header("Set-Cookie", "lama=1");
      res.set_redirect("/akhir", 302);
    });
    s.rute("/alih-307", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Set-Cookie", "lama=1");
      res.set_redirect("/akhir", 307);
    });
    s.rute("/akhir", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("Set-Cookie", "baru=2");
      // Echoes the method of the final hop, so that the reply shows whether the redirect kept POST
      // (307) or changed it to GET (302).
      res.set_content(json{{"metode", req.method}}.dump(), "application/json");
    });
    s.rute("/putar", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/putar", 302); });
    // 0.0.0.0 reaches this machine too, but is no loopback address: plain http there is refused.
    s.rute("/alih-luar", [](const httplib::Request&, httplib::Response& res) {
      // The port is asked for when the request arrives. While routes are being registered the
      // server is not bound yet and port() would still give 0.
      res.set_redirect("http://0.0.0.0:" + std::to_string(pelayan_->port()) + "/akhir", 302);
    });
    // If alamat were resolved like a link, "//x" would name another host. These routes answer on
    // the test server, so a reply of [] shows that the text was taken as a path.
    for (const char* jalur : {"/@x", "//x", "/\\x", "//contoh.invalid/x"}) s.rute(jalur, balas(200, {}, "[]"));
    // A JSON text body of exactly `n` bytes: one string.
    auto isiPas = [](std::size_t n) {
      return [n](const httplib::Request&, httplib::Response& res) {
        // n counts both quotes, which replace the first and last x. The parsed text is therefore n
        // - 2 characters long.
        std::string isi(n, 'x');
        isi.front() = isi.back() = '"';
        res.set_content(isi, "application/json");
      };
    };
    s.rute("/isi-pas-batas", isiPas(tendara::api::BATAS_ISI_BALASAN));
    s.rute("/isi-lewat-batas", isiPas(tendara::api::BATAS_ISI_BALASAN + 1));
    s.rute("/isi-lewat-batas-422", [](const httplib::Request&, httplib::Response& res) {
      res.status = 422;
      res.set_content(std::string(tendara::api::BATAS_ISI_BALASAN + 1, ' '), "application/json");
    });
    s.rute("/putus", [](const httplib::Request&, httplib::Response& res) {
      res.status = 200;
      // Promises 100 bytes, sends 10, then drops the connection.
      res.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("[1,2,3,4,5", 10);
        return false;
      });
    });
    // Only now, with the table complete, since the server thread reads it without a lock.
    s.mulai();
    mentah_ = new PelayanMentah();

    // Bound but never listening: connecting is refused at once.
    soketMati_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(soketMati_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t n = sizeof a;
    ::getsockname(soketMati_, reinterpret_cast<sockaddr*>(&a), &n);
    asalMati_ = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
  }
  static void TearDownTestSuite() {
    // The destructor stops the server and joins its thread, which must happen while pelayan_ still
    // points to it, as a handler may use the pointer.
    delete pelayan_;
    pelayan_ = nullptr;
    delete mentah_;
    mentah_ = nullptr;
    ::close(soketMati_);
  }

  static inline PelayanUji* pelayan_ = nullptr;
  static inline PelayanMentah* mentah_ = nullptr;
  static inline int soketMati_ = -1;
  static inline std::string asalMati_;
};

// Which end a case talks to: the routed server, the raw one where exact or missing headers matter,
// or a port that refuses connections.
enum class Lawan { Http, Mentah, TakTerjangkau };

struct KasusRelay {
  const char* nama;
  json args;
  json harapan;
  Lawan lawan = Lawan::Http;
  // What the server must have seen; unset fields are not checked.
  std::optional<std::string> metode = {}, jalur = {}, isi = {};
  // Three states. Outer unset: not checked. Outer set around nullopt: the header must be absent.
  // Outer set around a text: the header must equal it, and an empty text still requires the header
  // to be there.
  std::optional<std::optional<std::string>> cookie = {}, tipe = {};
};

// Needed as a typed constant. Writing std::nullopt straight into .tipe would empty the outer
// optional, and the header would silently go unchecked.
const std::optional<std::string> TIDAK_ADA = std::nullopt;

// The object kirim returns for a delivered reply. Failures are plain texts instead, which lets the
// table tell them apart with is_object().
json rekaman(int status, json header, json body) {
  return {{"status", status}, {"header", std::move(header)}, {"body", std::move(body)}};
}
// Each cookie becomes a pair such as ["set-cookie","x=1"]. The list is an array and not an object
// because the name repeats and the order counts.
json kuki(std::initializer_list<const char*> nilai) {
  json h = json::array();
  for (auto v : nilai) h.push_back({"set-cookie", v});
  return h;
}

TEST_F(Relay, SetiapKasusSesuaiTabel) {
  // Two kinds of failure appear as texts. "G" stands for a reply that arrived with an unhandled
  // status or was cut off. "API tidak dapat diakses" is for an exchange that got no final reply,
  // ending in (1) with a payload and (2) without. A payload of false counts as one; null does not.
  const std::vector<KasusRelay> tabel = {
      {.nama = "muatan absent: no body, no content type",
       .args = {{"alamat", "/gema"}, {"kuki", "_koak=a;_kots=b"}},
       .harapan = rekaman(200, json::array(), {{"ok", true}}), .lawan = Lawan::Mentah,
       .metode = "POST", .jalur = "/gema", .isi = "", .cookie = std::optional<std::string>("_koak=a;_kots=b"),
       .tipe = TIDAK_ADA},
      {.nama = "muatan null behaves as absent",
       .args = {{"alamat", "/gema"}, {"kuki", "a=1"}, {"muatan", nullptr}},
       .harapan = rekaman(200, json::array(), {{"ok", true}}), .lawan = Lawan::Mentah,
       .metode = "POST", .isi = "", .tipe = TIDAK_ADA},
      {.nama = "muatan a JSON text is sent quoted as JSON",
       .args = {{"alamat", "/gema"}, {"kuki", "a=1"}, {"muatan", "ni-1"}},
       .harapan = rekaman(200, json::array(), {{"ok", true}}), .lawan = Lawan::Mentah,
       .metode = "POST", .isi = "\"ni-1\"", .tipe = std::optional<std::string>("application/json")},
      {.nama = "muatan an object is sent compact, its members in the caller's order",
       .args = {{"alamat", "/gema"}, {"kuki", ""}, {"muatan", {{"nama", "Kopi"}, {"harga", 15000}}}},
       .harapan = rekaman(200, json::array(), {{"ok", true}}), .lawan = Lawan::Mentah,
       .isi = R"({"nama":"Kopi","harga":15000})", .tipe = std::optional<std::string>("application/json")},
      {.nama = "empty kuki still sends the cookie header",
       .args = {{"alamat", "/gema"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), {{"ok", true}}), .lawan = Lawan::Mentah,
       .cookie = std::optional<std::string>("")},
      {.nama = "a space in alamat is encoded as address parsing does",
       .args = {{"alamat", "/gema dengan spasi"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), true),
       .jalur = "/gema dengan spasi"},
      {.nama = "200 with [1,2]",
       .args = {{"alamat", "/daftar"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), {1, 2})},
      {.nama = "200 with an empty body gives []",
       .args = {{"alamat", "/kosong"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::array())},
      {.nama = "200 with ok gives its bytes",
       .args = {{"alamat", "/ok"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), {111, 107})},
      {.nama = "200 with HTML gives its bytes",
       .args = {{"alamat", "/html"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), bait("<p>x</p>"))},
      {.nama = "200 passes Set-Cookie values in arrival order",
       .args = {{"alamat", "/masuk"}, {"kuki", ""}, {"muatan", {{"nama", "a"}}}},
       .harapan = rekaman(200, kuki({"_koak=abc; Path=/; HttpOnly", "_kots=def; Max-Age=60"}),
                          json::array({{{"ni", "a1"}}}))},
      {.nama = "422 with a JSON text gives that text",
       .args = {{"alamat", "/teks-422"}, {"kuki", ""}},
       .harapan = rekaman(422, kuki({"x=1"}), "Nama sudah dipakai")},
      {.nama = "204 with cookies still gives no header",
       .args = {{"alamat", "/kosong-204"}, {"kuki", ""}},
       .harapan = rekaman(204, json::array(), nullptr)},
      {.nama = "401 gives both cookies in order and no body",
       .args = {{"alamat", "/keluar-401"}, {"kuki", "_koak=a"}},
       .harapan = rekaman(401, kuki({"_koak=; Max-Age=0", "_kots=; Max-Age=0"}), nullptr)},
      {.nama = "500 gives G",
       .args = {{"alamat", "/galat-500"}, {"kuki", ""}, {"muatan", 1}},
       .harapan = "G"},
      {.nama = "201 gives G",
       .args = {{"alamat", "/dibuat-201"}, {"kuki", ""}},
       .harapan = "G"},
      {.nama = "404 gives G",
       .args = {{"alamat", "/tidak-ada"}, {"kuki", ""}},
       .harapan = "G"},
      {.nama = "depth 128 is parsed",
       .args = {{"alamat", "/dalam-128"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::parse(bersarang(128)))},
      {.nama = "depth 129 gives bytes",
       .args = {{"alamat", "/dalam-129"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), bait(bersarang(129)))},
      {.nama = "a Set-Cookie value outside visible ASCII is left out",
       .args = {{"alamat", "/kuki-asing"}, {"kuki", ""}},
       .harapan = rekaman(200, kuki({"baik=1"}), nullptr)},
      {.nama = "302 is followed as GET; cookies only from the final hop",
       .args = {{"alamat", "/alih-302"}, {"kuki", ""}, {"muatan", {1}}},
       .harapan = rekaman(200, kuki({"baru=2"}), {{"metode", "GET"}}),
       .metode = "GET", .jalur = "/akhir"},
      {.nama = "307 is followed as POST with the same body",
       .args = {{"alamat", "/alih-307"}, {"kuki", "a=1"}, {"muatan", {1}}},
       .harapan = rekaman(200, kuki({"baru=2"}), {{"metode", "POST"}}),
       .metode = "POST", .jalur = "/akhir", .isi = "[1]", .cookie = std::optional<std::string>("a=1")},
      {.nama = "endless redirects are a transport failure",
       .args = {{"alamat", "/putar"}, {"kuki", ""}},
       .harapan = "API tidak dapat diakses (2)"},
      {.nama = "a body cut off after the headers gives G",
       .args = {{"alamat", "/putus"}, {"kuki", ""}},
       .harapan = "G"},
      {.nama = "a path that looks like a user part goes to the configured host",
       .args = {{"alamat", "/@x"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::array()), .jalur = "/@x"},
      {.nama = "a path that looks like a network path goes to the configured host",
       .args = {{"alamat", "//contoh.invalid/x"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::array()), .jalur = "//contoh.invalid/x"},
      {.nama = "a short network-path look-alike goes to the configured host",
       .args = {{"alamat", "//x"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::array()), .jalur = "//x"},
      {.nama = "a backslash stays in the path on the configured host",
       .args = {{"alamat", "/\\x"}, {"kuki", ""}},
       .harapan = rekaman(200, json::array(), json::array()), .jalur = "/\\x"},
      {.nama = "unreachable with payload",
       .args = {{"alamat", "/gema"}, {"kuki", ""}, {"muatan", {{"a", 1}}}},
       .harapan = "API tidak dapat diakses (1)", .lawan = Lawan::TakTerjangkau},
      {.nama = "unreachable with a payload of false",
       .args = {{"alamat", "/gema"}, {"kuki", ""}, {"muatan", false}},
       .harapan = "API tidak dapat diakses (1)", .lawan = Lawan::TakTerjangkau},
      {.nama = "unreachable without payload",
       .args = {{"alamat", "/gema"}, {"kuki", ""}},
       .harapan = "API tidak dapat diakses (2)", .lawan = Lawan::TakTerjangkau},
      {.nama = "unreachable with null payload",
       .args = {{"alamat", "/gema"}, {"kuki", ""}, {"muatan", nullptr}},
       .harapan = "API tidak dapat diakses (2)", .lawan = Lawan::TakTerjangkau},
  };

  for (const auto& k : tabel) {
    SCOPED_TRACE(k.nama);
    const std::string asal = k.lawan == Lawan::TakTerjangkau ? asalMati_
                             : k.lawan == Lawan::Mentah      ? mentah_->asal()
                                                             : pelayan_->asal();
    auto baca = bacaArgumen(k.args);
    ASSERT_TRUE(baca.ok()) << baca.galat().pesan;
    // Both servers are cleared whichever one the case uses, because an unreachable case looks at
    // the routed server's record to show that nothing went there.
    pelayan_->lupakan();
    mentah_->lupakan();

    EXPECT_EQ(kirim(asal, *baca), k.harapan);

    // The path recorded by the library server is already decoded, which is why the case with
    // spaces expects them in jalur.
    auto r = k.lawan == Lawan::Mentah ? mentah_->terakhir() : pelayan_->terakhir();
    if (k.lawan == Lawan::TakTerjangkau) {
      EXPECT_TRUE(r.metode.empty()) << "the test server must not be reached";
      continue;
    }
    // The Accept header is checked only for delivered replies; the text results skip this check.
    if (k.harapan.is_object()) {
      EXPECT_EQ(r.accept, "*/*");
    }
    if (k.metode) {
      EXPECT_EQ(r.metode, *k.metode);
    }
    if (k.jalur) {
      EXPECT_EQ(r.jalur, *k.jalur);
    }
    if (k.isi) {
      EXPECT_EQ(r.isi, *k.isi);
    }
    if (k.cookie) {
      EXPECT_EQ(r.cookie, *k.cookie);
    }
    if (k.tipe) {
      EXPECT_EQ(r.tipe, *k.tipe);
    }
  }
}

// A reply body up to the limit is delivered; one byte more ends the exchange as failed, with
// nothing of it kept.
TEST_F(Relay, IsiBalasanDibatasi) {
  const std::size_t batas = tendara::api::BATAS_ISI_BALASAN;
  struct Kasus {
    const char* alamat;
    bool diterima;
  } tabel[] = {
      {"/isi-pas-batas", true},
      {"/isi-lewat-batas", false},
      {"/isi-lewat-batas-422", false},
  };
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.alamat);
    // No payload, an empty cookie and no idempotency key. Permintaan is filled directly, so
    // bacaArgumen plays no part here.
    json hasil = kirim(pelayan_->asal(), Permintaan{k.alamat, std::nullopt, "", std::nullopt});
    if (k.diterima) {
      ASSERT_TRUE(hasil.is_object());
      EXPECT_EQ(hasil["status"], 200);
      ASSERT_TRUE(hasil["body"].is_string());
      // The limit counts raw bytes and the body is a quoted text, so the two quotes are missing
      // from the parsed value. get_ref avoids copying the large string just to measure it.
      EXPECT_EQ(hasil["body"].get_ref<const std::string&>().size(), batas - 2);
    } else {
      // Not EXPECT_EQ: a failure would print 64 MiB.
      EXPECT_TRUE(hasil == "G") << hasil.dump().substr(0, 80);
    }
  }
}

// The page's payload reaches the backend with its fields in the page's order, at every level:
// through the bridge's parse, the relay's copy and its serialisation.
TEST_F(Relay, MuatanTibaDenganUrutanHalaman) {
  // Must be written compact, without spaces between tokens, because it is compared byte for byte
  // with what the relay serialises. Its names are not in alphabetical order, so a JSON type that
  // sorts its members would fail.
  const std::string muatan =
      R"({"ni-tempat-usaha":"t1","ni-sesi":"s1","tipe-pesanan":null,"nama-pemesan":"",)"
      R"("metode-pembayaran":{"tipe":"tunai","bank":"tunai"},"pertukaran-tunai":{"diterima":20000,"kembalian":5000},)"
      R"("ni-kupon":"","diskon":{"harga":10,"satuan":"Persen","jumlah":0},"layanan":{"harga":0,"satuan":"Persen","jumlah":0},)"
      R"("ni-pajak":[],"detail-transaksi":[{"ni":"p1","varian":["v2","v1"],"satuan":{"Jumlah":"Pcs"},"jumlah":2}]})";
  // Declared in this order so that the bridge is destroyed before the background work and the
  // queue it was built with.
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan jembatan{latar, gui.keGui()};
  tendara::daftarkanPerintahApi(jembatan, pelayan_->asal());
  pelayan_->lupakan();
  std::optional<tendara::Jawaban> jawaban;
  // The payload is spliced in as text. Building the message from a Json value would already have
  // passed it through the type whose ordering is being tested.
  jembatan.panggilTeks(R"({"id":1,"cmd":"api","args":{"alamat":"/gema","muatan":)" + muatan + R"(,"kuki":""}})",
                       [&](tendara::Jawaban j) { jawaban = std::move(j); });
  // The callback fills jawaban while the queue is pumped. The time limit turns a lost answer into
  // a failed test instead of a hang, and the ASSERT protects the reads of jawaban below.
  ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.has_value(); }, std::chrono::seconds(20)));
  ASSERT_TRUE(jawaban->ok) << jawaban->galat;
  EXPECT_EQ(pelayan_->terakhir().isi, muatan);
  EXPECT_TRUE(latar.hentikan(std::chrono::seconds(10)));
}

// The idempotency key reaches the wire as one header exactly as given; a malformed one makes
// the bridge call fail and nothing is sent.
TEST_F(Relay, KunciIdempotensiSesuaiTabel) {
  struct Kasus {
    const char* nama;
    json kunci;                        // discarded: the argument is left out
    std::optional<std::string> dikirim;  // the header the server saw; nullopt: refused, nothing sent
  };
  // The shortest and longest accepted keys. The rows for 15 and 65 characters differ from them by
  // a single character, which pins the range at 16 to 64.
  const std::string k16 = "0123456789abcdef", k64 = std::string(63, 'A') + "-";
  const std::vector<Kasus> tabel = {
      {"absent: no header", json::value_t::discarded, std::nullopt},
      {"16 characters", k16, k16},
      {"64 characters", k64, k64},
      {"mixed case, digits and hyphens", "Ab-09-zZ-kunci-TRANSAKSI", "Ab-09-zZ-kunci-TRANSAKSI"},
      {"15 characters", k16.substr(1), std::nullopt},
      {"65 characters", k64 + "a", std::nullopt},
      {"empty", "", std::nullopt},
      {"a space", "0123456789 abcdef", std::nullopt},
      {"an underscore", "0123456789_abcdef", std::nullopt},
      {"CR LF injection", "0123456789abcdef\r\nX-Evil: 1", std::nullopt},
      {"non-ASCII", "0123456789abcdef\xC3\xA9", std::nullopt},
      {"a number", 1234567890123456789, std::nullopt},
      {"null", nullptr, std::nullopt},
      {"an array", json::array({k16}), std::nullopt},
  };
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan jembatan{latar, gui.keGui()};
  tendara::daftarkanPerintahApi(jembatan, mentah_->asal());
  int id = 0;
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.nama);
    // Leaving the key out and passing null are different cases: without it the call succeeds and
    // sends no header, while null is refused. For muatan, null behaves as absent.
    const bool tanpaKunci = k.kunci.is_discarded();
    json args = {{"alamat", "/gema"}, {"muatan", {{"a", 1}}}, {"kuki", ""}};
    if (!tanpaKunci) args["kunci-idempotensi"] = k.kunci;
    mentah_->lupakan();
    std::optional<tendara::Jawaban> jawaban;
    // dump() escapes the CR and LF of the injection row, so the message stays valid JSON and the
    // bridge's parse restores the raw characters for the key check.
    jembatan.panggilTeks(json{{"id", ++id}, {"cmd", "api"}, {"args", args}}.dump(),
                         [&](tendara::Jawaban j) { jawaban = std::move(j); });
    ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.has_value(); }, std::chrono::seconds(20)));
    const auto dilihat = mentah_->terakhir();
    // dikirim is nullopt both for an absent key and for a refused one, so tanpaKunci decides which
    // is meant. For the absent key the comparison below then demands that the server saw no such
    // header.
    if (k.dikirim || tanpaKunci) {
      ASSERT_TRUE(jawaban->ok) << jawaban->galat;
      EXPECT_EQ(dilihat.metode, "POST");
      EXPECT_EQ(dilihat.kunci, k.dikirim);
    } else {
      EXPECT_FALSE(jawaban->ok);
      // The error must name the argument at fault, so that a call failing for some other reason
      // does not pass as a refusal of the key.
      EXPECT_NE(jawaban->galat.find("kunci-idempotensi"), std::string::npos) << jawaban->galat;
      EXPECT_TRUE(dilihat.metode.empty()) << "the server was reached";
    }
  }
  EXPECT_TRUE(latar.hentikan(std::chrono::seconds(10)));

  // kirim called directly holds the same rule.
  Permintaan p{"/gema", json{{"a", 1}}, "", "kunci dengan spasi"};
  mentah_->lupakan();
  EXPECT_EQ(kirim(mentah_->asal(), p), "API tidak dapat diakses (1)");
  EXPECT_TRUE(mentah_->terakhir().metode.empty()) << "the server was reached";
}

// Only arguments of the wrong type are the bridge's to refuse.
TEST(RelayArgumen, MenolakArgumenYangBukanTeks) {
  const std::vector<std::pair<const char*, json>> tabel = {
      {"not an object", json::array({"/a", ""})},
      {"alamat missing", {{"kuki", ""}}},
      {"alamat not text", {{"alamat", 5}, {"kuki", ""}}},
      {"alamat null", {{"alamat", nullptr}, {"kuki", ""}}},
      {"kuki missing", {{"alamat", "/a"}}},
      {"kuki not text", {{"alamat", "/a"}, {"kuki", json::array()}}},
  };
  for (const auto& [nama, args] : tabel) {
    SCOPED_TRACE(nama);
    // These cases fail in bacaArgumen, before there is a request to send. The counterpart is text
    // with unacceptable content, which passes here and is turned down by kirim.
    auto hasil = bacaArgumen(args);
    ASSERT_FALSE(hasil.ok());
    EXPECT_EQ(hasil.galat().kode, tendara::KodeGalat::Argumen);
    EXPECT_FALSE(hasil.galat().pesan.empty());
  }
}

// Every address or cookie the relay will not send answers like an exchange that failed,
// for its payload case, and nothing is contacted.
TEST_F(Relay, AlamatDanKukiYangDitolakSepertiGagalKirim) {
  // All values are texts, so bacaArgumen accepts them. The NUL rows give their length explicitly,
  // 7 for "/gema\0b", because a string built from the bare literal would end at the NUL.
  const std::vector<std::pair<const char*, json>> tabel = {
      {"alamat empty", {{"alamat", ""}, {"kuki", ""}}},
      {"alamat without leading slash", {{"alamat", "gema"}, {"kuki", ""}}},
      {"alamat an absolute address", {{"alamat", "http://evil.example/gema"}, {"kuki", ""}}},
      {"alamat a host and port", {{"alamat", ":80/gema"}, {"kuki", ""}}},
      {"alamat CR LF", {{"alamat", "/gema\r\nHost: evil"}, {"kuki", ""}}},
      {"alamat LF", {{"alamat", "/gema\nb"}, {"kuki", ""}}},
      {"alamat tab", {{"alamat", "/gema\tb"}, {"kuki", ""}}},
      {"alamat NUL", {{"alamat", std::string("/gema\0b", 7)}, {"kuki", ""}}},
      {"alamat DEL", {{"alamat", "/gema\x7f"}, {"kuki", ""}}},
      {"alamat too long to parse", {{"alamat", "/" + std::string(9 * 1024 * 1024, 'a')}, {"kuki", ""}}},
      {"kuki CR LF", {{"alamat", "/gema"}, {"kuki", "a=1\r\nX-Evil: 1"}}},
      {"kuki LF", {{"alamat", "/gema"}, {"kuki", "a=1\nb"}}},
      {"kuki NUL", {{"alamat", "/gema"}, {"kuki", std::string("a\0b", 3)}}},
      {"kuki another control character", {{"alamat", "/gema"}, {"kuki", "a=\x01"}}},
  };
  for (const auto& [nama, dasar] : tabel) {
    // Every row runs twice, since the number in the failure text depends on the payload: (1) with
    // one, (2) without.
    for (bool denganMuatan : {true, false}) {
      SCOPED_TRACE(std::string(nama) + (denganMuatan ? ", with payload" : ", without payload"));
      json args = dasar;
      if (denganMuatan) args["muatan"] = {{"a", 1}};
      auto baca = bacaArgumen(args);
      // Reading the arguments must succeed, which shows that the refusal checked below comes from
      // kirim.
      ASSERT_TRUE(baca.ok()) << baca.galat().pesan;
      pelayan_->lupakan();
      EXPECT_EQ(kirim(pelayan_->asal(), *baca), denganMuatan ? "API tidak dapat diakses (1)" : "API tidak dapat diakses (2)");
      EXPECT_TRUE(pelayan_->terakhir().metode.empty()) << "the server was reached";
    }
  }
}

// Plain http is for a backend on this machine; 0.0.0.0 reaches it too but is not loopback.
TEST_F(Relay, HttpBiasaHanyaKeLoopback) {
  const std::string port = std::to_string(pelayan_->port());
  auto p = *bacaArgumen({{"alamat", "/gema"}, {"kuki", ""}});

  pelayan_->lupakan();
  // The port belongs to the running server, so a request let through would be recorded. A dead
  // port would give the same answer and prove nothing.
  EXPECT_EQ(kirim("http://0.0.0.0:" + port, p), "API tidak dapat diakses (2)");
  EXPECT_TRUE(pelayan_->terakhir().metode.empty()) << "the server was reached";

  // A redirect hop is held to the same rule.
  pelayan_->lupakan();
  EXPECT_EQ(kirim(pelayan_->asal(), *bacaArgumen({{"alamat", "/alih-luar"}, {"kuki", ""}})), "API tidak dapat diakses (2)");
  // /akhir is a working route on the same server. Had the hop been followed, it would be the last
  // path recorded here.
  EXPECT_EQ(pelayan_->terakhir().jalur, "/alih-luar") << "the refused hop was followed";

  // 127.1 is a short way to write 127.0.0.1. Going through kirim tests the whole path, from the
  // configured address to the reply.
  for (const std::string& asal : {"http://localhost:" + port, "http://127.1:" + port}) {
    SCOPED_TRACE(asal);
    pelayan_->lupakan();
    EXPECT_EQ(kirim(asal, p), rekaman(200, json::array(), {{"ok", true}}));
    EXPECT_EQ(pelayan_->terakhir().jalur, "/gema");
  }
}

// The whole host must match, so a loopback name or address at the start or end of a longer one
// does not count. Case is ignored, IPv6 is given in brackets, an IPv4 address needs four parts of
// at most 255, and the IPv4-mapped IPv6 form is turned down.
TEST(RelayArgumen, HostLoopback) {
  const std::vector<std::pair<const char*, bool>> tabel = {
      {"127.0.0.1", true},         {"127.255.3.4", true},       {"localhost", true},
      {"LocalHost", true},         {"[::1]", true},             {"128.0.0.1", false},
      {"0.0.0.0", false},          {"10.0.0.1", false},         {"127.0.0.1.evil.example", false},
      {"localhost.evil.example", false}, {"evil-localhost", false}, {"127.0.0.256", false},
      {"127.0.0", false},          {"[::ffff:127.0.0.1]", false}, {"", false},
  };
  for (const auto& [host, loopback] : tabel) EXPECT_EQ(hostLoopback(host), loopback) << host;
}

TEST(RelayArgumen, KukiTidakPernahMunculDiPesan) {
  const std::string rahasia = "_koak=rahasia-sesi";
  // Log output is captured as well, because a cookie written to stderr would be as much of a leak
  // as one in an error message.
  testing::internal::CaptureStderr();
  std::vector<std::string> pesan;
  for (const json& args : {json{{"alamat", "/a"}, {"kuki", rahasia + "\r\n"}},
                           json{{"alamat", 5}, {"kuki", rahasia}},
                           json{{"alamat", "tanpa-garis"}, {"kuki", rahasia}}}) {
    auto baca = bacaArgumen(args);
    // The second row fails in bacaArgumen and gives its message. The other two pass it and are
    // refused by kirim, so both places that can produce a text are covered.
    pesan.push_back(baca.ok() ? kirim("http://127.0.0.1:9", *baca).dump() : baca.galat().pesan);
  }
  // Ends the capture, and must come after the loop so that whatever the calls printed is included.
  pesan.push_back(testing::internal::GetCapturedStderr());
  // Looks for a part of the cookie and not the whole, so that a shortened or partly masked value
  // is caught too.
  for (const auto& p : pesan) EXPECT_EQ(p.find("rahasia"), std::string::npos) << p;
}

TEST(RelayArgumen, MenerimaArgumenYangBaik) {
  struct Kasus {
    json args;
    // nullopt means that no payload is sent. 0 and false are payloads and must not be mistaken for
    // a missing one, while an explicit null is read as missing.
    std::optional<json> muatan;
  };
  const std::vector<Kasus> tabel = {
      {{{"alamat", "/modul/akun/masuk-akun"}, {"kuki", ""}}, std::nullopt},
      {{{"alamat", "/a"}, {"kuki", "_koak=a;_kots=b"}, {"muatan", nullptr}}, std::nullopt},
      {{{"alamat", "/a"}, {"kuki", "a\tb"}, {"muatan", 0}}, json(0)},
      {{{"alamat", "/a"}, {"kuki", ""}, {"muatan", false}}, json(false)},
      {{{"alamat", "/a?surel=x@y.z"}, {"kuki", ""}, {"muatan", "ni"}}, json("ni")},
      {{{"alamat", "/"}, {"kuki", ""}, {"muatan", {{"a", {1, 2}}}}}, json{{"a", {1, 2}}}},
  };
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.args.dump());
    auto hasil = bacaArgumen(k.args);
    ASSERT_TRUE(hasil.ok()) << hasil.galat().pesan;
    // The texts must come through unchanged, including the query in the address and the tab in the
    // cookie.
    EXPECT_EQ(hasil->alamat, k.args["alamat"].get<std::string>());
    EXPECT_EQ(hasil->kuki, k.args["kuki"].get<std::string>());
    EXPECT_EQ(hasil->muatan, k.muatan);
  }
}

// The text must hold exactly one value, with whitespace allowed around it. An object counts as a
// level like an array: one object around 127 arrays makes 128 and passes, around 128 it makes 129
// and fails. A byte order mark, invalid UTF-8 and a lone surrogate are refused.
TEST(UraiJson, SatuNilaiDenganKedalamanTerbatas) {
  const std::vector<std::pair<std::string, bool>> tabel = {
      {" [1, 2]\n", true},
      {"\"teks\"", true},
      {"null", true},
      {"{\"a\":" + bersarang(127) + "}", true},
      {"{\"a\":" + bersarang(128) + "}", false},
      {bersarang(128), true},
      {bersarang(129), false},
      {"", false},
      {"   ", false},
      {"[1] [2]", false},
      {"[1] x", false},
      {"ok", false},
      {"{\"a\":", false},
      {"\xEF\xBB\xBF[1]", false},
      {"\"\xFF\"", false},
      {"\"\\ud800\"", false},
      {"[1,]", false},
  };
  for (const auto& [teks, sah] : tabel) {
    // Cut to 40 bytes because the nested rows are over 250 bytes long.
    SCOPED_TRACE(teks.substr(0, 40));
    auto hasil = uraiJson(teks);
    ASSERT_EQ(hasil.has_value(), sah);
    if (sah) {
      // Runs for accepted texts only, as json::parse throws on malformed ones. It checks that the
      // depth limit does not alter the value.
      EXPECT_EQ(*hasil, json::parse(teks));
    }
  }
}

}  // namespace
