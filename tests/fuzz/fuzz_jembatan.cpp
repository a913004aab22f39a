// The bridge's message decode with the bounded parser: nothing deeper than the bound is ever
// built, what parses survives a dump and a second parse unchanged and agrees with the unbounded
// parser, and every message is answered exactly once, whatever kind of command it names.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "jembatan.h"
#include "json_terbatas.h"
#include "periksa.h"
#include "tugas_latar.h"

using namespace tendara;

namespace {

std::size_t kedalaman(const Json& j) {
  if (!j.is_structured()) return 0;
  std::size_t maks = 0;
  for (const auto& anak : j) maks = std::max(maks, kedalaman(anak));
  return maks + 1;
}

// The GUI thread's queue; background commands post to it from their own threads.
std::mutex kunciGui;
std::deque<std::function<void()>> antreanGui;

void keGui(std::function<void()> f) {
  std::lock_guard lk(kunciGui);
  antreanGui.push_back(std::move(f));
}

bool jalankanSatu() {
  std::function<void()> f;
  {
    std::lock_guard lk(kunciGui);
    if (antreanGui.empty()) return false;
    f = std::move(antreanGui.front());
    antreanGui.pop_front();
  }
  f();
  return true;
}

struct Meja {
  TugasLatar latar;
  Jembatan jembatan{latar, keGui};
  Meja() {
    jembatan.daftar("gema", [](const Json& a) -> Hasil<Json> { return a; });
    jembatan.daftar("teks", [](const Json& a) -> Hasil<Json> { return argTeks(a, "nilai"); });
    jembatan.daftar("galat", [](const Json&) -> Hasil<Json> { return Galat::ditolak("tidak"); });
    jembatan.daftar("latar", [](const Json& a) -> Hasil<Json> { return a.size(); }, Benang::Latar);
    // Answers at once, later, twice, or never (dropping its answer), by the argument.
    jembatan.daftarTunda("tunda", [](const Json& a, BalasTunda balas) {
      const std::string cara = a.is_object() && a.contains("cara") && a["cara"].is_string() ? a["cara"].get<std::string>() : "";
      if (cara == "lempar") throw ArgumenSalah("lempar");
      if (cara == "buang") return;
      if (cara == "nanti") {
        keGui([balas] { balas(Json(1)); });
        return;
      }
      balas(Json(0));
      if (cara == "dua") balas(Json(2));
    });
    jembatan.tolak("terlarang");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  static Meja meja;
  if (n == 0) return 0;
  const std::string_view teks(reinterpret_cast<const char*>(data) + 1, n - 1);
  const std::size_t batas = 1 + data[0] % 8;

  // The bounded parser on its own.
  auto hasil = uraiJsonTerbatas(teks, batas);
  PERIKSA(!(hasil.sah && hasil.terlaluDalam));
  PERIKSA(kedalaman(hasil.nilai) <= batas);
  auto penuh = Json::parse(teks, nullptr, false);
  if (hasil.sah) {
    const std::string tulis = hasil.nilai.dump();
    auto lagi = uraiJsonTerbatas(tulis, batas);
    // Text compared, not values: a number beyond a double reads as infinity and writes as null.
    PERIKSA(lagi.sah && lagi.nilai.dump() == tulis);
    PERIKSA(!penuh.is_discarded() && penuh == hasil.nilai);
  } else if (!hasil.terlaluDalam) {
    // Refused as malformed: the unbounded parser refuses it too.
    PERIKSA(penuh.is_discarded());
  } else {
    PERIKSA(penuh.is_discarded() || kedalaman(penuh) > batas);
  }
  if (!penuh.is_discarded() && kedalaman(penuh) <= batas) PERIKSA(hasil.sah);

  // The whole bridge: one answer per message, on the GUI queue.
  int jawaban = 0;
  meja.jembatan.panggilTeks(teks, [&jawaban](Jawaban j) {
    ++jawaban;
    PERIKSA(j.ok || !j.galat.empty());
  });
  for (;;) {
    while (jalankanSatu()) {
    }
    if (meja.latar.berjalan() == 0 && !jalankanSatu()) break;
    std::this_thread::yield();
  }
  PERIKSA(jawaban == 1);
  return 0;
}
