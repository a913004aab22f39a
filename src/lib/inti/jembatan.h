#pragma once
// Command bridge: the table of native commands the page may call.
// Plain C++: the toolkit side (gtk/jendela_webkit.cpp) only moves JSON text in and out.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hasil.h"
#include "json_terbatas.h"

namespace tendara {

class TugasLatar;

// What the page receives: a JSON value, or an error text that rejects its promise.
struct Jawaban {
  bool ok = true;
  Json nilai;
  std::string galat;
};

using Balas = std::function<void(Jawaban)>;
using Penangan = std::function<Hasil<Json>(const Json& args)>;

// Where a command runs: on the GUI thread, answering at once, or on a background task whose
// answer comes back to the GUI thread. `LatarSinggah` is a background command that sends no
// events and often ends within moments (a backend call to a nearby server): the GUI thread waits
// up to Jembatan::singgah for it and answers at once, sparing the page a second trip; a command
// whose last run took longer is not waited for.
enum class Benang { Gui, Latar, LatarSinggah };

// The answer of a command that answers later (Jembatan::daftarTunda), from any thread; it reaches
// the page on the GUI thread. Copies share one answer: the first call answers, later calls do
// nothing, and when the last copy goes away unanswered the page gets an error, so a toolkit
// that forgets its callback never leaves a call hanging.
class BalasTunda {
 public:
  void operator()(Hasil<Json> hasil) const;

 private:
  friend class Jembatan;
  struct Keadaan;
  explicit BalasTunda(std::shared_ptr<Keadaan> k) : k_(std::move(k)) {}
  std::shared_ptr<Keadaan> k_;
};

// Starts the work on the GUI thread and answers through `balas` whenever it is done. An
// ArgumenSalah thrown before answering becomes the argument error.
using PenanganTunda = std::function<void(const Json& args, BalasTunda balas)>;

// The longest message text the bridge reads; a longer one is refused unread.
inline constexpr std::size_t BATAS_PESAN = std::size_t{64} << 20;

// Arguments nest at most this deep, the argument object itself being level 1.
inline constexpr std::size_t KEDALAMAN_ARGUMEN = KEDALAMAN_MAKS;

class Jembatan {
 public:
  // `keGui` schedules a function on the GUI thread (g_idle_add in the program, a queue in tests).
  Jembatan(TugasLatar& latar, std::function<void(std::function<void()>)> keGui);

  void daftar(std::string nama, Penangan penangan, Benang benang = Benang::Gui);
  // A command whose answer waits on something the GUI thread must not block for (a dialog).
  void daftarTunda(std::string nama, PenanganTunda penangan);
  // A known operation window `main` holds no grant for: refused as "not allowed", never run.
  void tolak(std::string nama);

  // The commands the page may call, sorted.
  std::vector<std::string> diizinkan() const;
  const std::atomic<bool>& berhenti() const;
  // Runs `f` on the GUI thread after what is already queued there: events a background command
  // sends this way reach the page before its answer.
  void keGui(std::function<void()> f) const { keGui_(std::move(f)); }

  // Every call is answered exactly once through `balas`, on the GUI thread
  // (GUI-thread commands answer before this returns, and so may a LatarSinggah one).
  void panggil(const std::string& nama, const Json& args, Balas balas);

  // Decodes the page's JSON text {"id": ..., "cmd": ..., "args": {...}} and calls. The whole
  // message may nest one level more than KEDALAMAN_ARGUMEN (its own object); a deeper one is
  // refused at its first level past the bound, and a text longer than BATAS_PESAN unread.
  void panggilTeks(std::string_view teks, Balas balas);

  // How long the GUI thread waits for a LatarSinggah command; zero (the default) never waits.
  void aturSinggah(std::chrono::microseconds singgah) { singgah_ = singgah; }

 private:
  struct Perintah {
    bool diizinkan = true;
    Benang benang = Benang::Gui;
    Penangan penangan;
    PenanganTunda tunda;  // set instead of `penangan` for a command that answers later
    // LatarSinggah only: whether its last run ended within the wait.
    std::shared_ptr<std::atomic<bool>> cepat;
  };
  TugasLatar& latar_;
  std::function<void(std::function<void()>)> keGui_;
  std::chrono::microseconds singgah_{0};
  std::map<std::string, Perintah, std::less<>> tabel_;
};

// Argument helpers for handlers: they throw ArgumenSalah, which the bridge turns into the
// argument error; handlers that return a Galat with KodeGalat::Argumen get the same text.
struct ArgumenSalah : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::string argTeks(const Json& args, const char* nama);
bool argBool(const Json& args, const char* nama);

}  // namespace tendara
