#pragma once
// Command bridge: the table of native commands the page may call.
// Plain C++: the toolkit side (jendela.cpp) only moves JSON text in and out.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace tendara {

using Json = nlohmann::json;

// A command's answer: a JSON value, or an error text that rejects the page's promise.
struct Jawaban {
  bool ok = true;
  Json nilai;
  std::string galat;

  static Jawaban berhasil(Json v = nullptr) { return {true, std::move(v), {}}; }
  static Jawaban gagal(std::string pesan) { return {false, nullptr, std::move(pesan)}; }
};

using Balas = std::function<void(Jawaban)>;

struct Perintah {
  std::string nama;
  // Whether window `main` holds the grant. Known but refused operations stay in
  // the table so the refusal says so instead of "unknown".
  bool diizinkan = true;
  // Runs on the GUI thread. Exactly one of `sinkron` and `asinkron` is set.
  std::function<Jawaban(const Json& args)> sinkron;
  // Runs on a worker thread; the answer is delivered back on the GUI thread.
  std::function<Jawaban(const Json& args)> asinkron;
};

class KolamKerja;

class Jembatan {
 public:
  // `keGui` schedules a function on the GUI thread (g_idle_add in the app, direct in tests).
  Jembatan(KolamKerja& kolam, std::function<void(std::function<void()>)> keGui);

  void daftar(Perintah p);
  bool ada(const std::string& nama) const;

  // Every call is answered exactly once through `balas`, on the GUI thread
  // (synchronous commands answer before this returns).
  void panggil(const std::string& nama, const Json& args, Balas balas);

  // Decodes the page's JSON text {"cmd": ..., "args": {...}} and calls.
  void panggilTeks(const std::string& teks, Balas balas);

 private:
  KolamKerja& kolam_;
  std::function<void(std::function<void()>)> keGui_;
  std::map<std::string, Perintah> tabel_;
};

// Argument helpers for handlers: throw ArgumenSalah, which the bridge turns into an error reply.
struct ArgumenSalah : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::string argTeks(const Json& args, const char* nama);
bool argBool(const Json& args, const char* nama);

}  // namespace tendara
