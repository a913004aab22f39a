#include "jembatan.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "tugas_latar.h"

namespace tendara {

namespace {

Jawaban berhasil(Json nilai) { return {true, std::move(nilai), {}}; }
Jawaban gagal(std::string pesan) { return {false, nullptr, std::move(pesan)}; }

// The one place where an error becomes the page's rejection text.
Jawaban dariGalat(const std::string& nama, const Galat& g) {
  switch (g.kode) {
    case KodeGalat::Argumen:
      return gagal("invalid arguments for " + nama + ": " + g.pesan);
    case KodeGalat::TidakDikenal:
      return gagal("unknown command: " + nama);
    case KodeGalat::TidakDiizinkan:
      return gagal("command " + nama + " not allowed");
    case KodeGalat::Ditolak:
    case KodeGalat::Sistem:
      break;
  }
  return gagal(g.pesan);
}

Jawaban jalankanAman(const Penangan& f, const Json& args, const std::string& nama) {
  try {
    auto h = f(args);
    return h.ok() ? berhasil(std::move(h).nilai()) : dariGalat(nama, h.galat());
  } catch (const ArgumenSalah& e) {
    return dariGalat(nama, Galat::argumen(e.what()));
  } catch (const std::exception& e) {
    std::cerr << "tendara: command " << nama << " failed: " << e.what() << "\n";
    return gagal("command " + nama + " failed: " + e.what());
  }
}

// Where a LatarSinggah command's answer meets the GUI thread waiting for it. Whichever of the
// two comes second decides: the answer is taken in time, or it goes the usual way through keGui.
struct Temu {
  std::mutex m;
  std::condition_variable cv;
  std::optional<Jawaban> jawaban;
  bool menunggu = true;

  // Worker: true when the waiting GUI thread takes `j`; false leaves `j` as it was.
  bool serahkan(Jawaban& j) {
    std::lock_guard lk(m);
    if (!menunggu) return false;
    jawaban = std::move(j);
    cv.notify_one();
    return true;
  }
  // GUI thread: the answer if it came within `batas`; after this the worker no longer hands over.
  std::optional<Jawaban> ambil(std::chrono::microseconds batas) {
    std::unique_lock lk(m);
    cv.wait_for(lk, batas, [this] { return jawaban.has_value(); });
    menunggu = false;
    return std::exchange(jawaban, std::nullopt);
  }
};

}  // namespace

struct BalasTunda::Keadaan {
  Keadaan(std::string n, Balas b, std::function<void(std::function<void()>)> g)
      : nama(std::move(n)), balas(std::move(b)), keGui(std::move(g)) {}
  ~Keadaan() {
    if (!dijawab.load()) kirim(gagal("command " + nama + " failed: it ended without an answer"));
  }
  // Runs once: the caller won the answer, or the last copy went away without one.
  void kirim(Jawaban j) {
    keGui([b = std::move(balas), j = std::move(j)]() mutable { b(std::move(j)); });
  }

  const std::string nama;
  Balas balas;
  const std::function<void(std::function<void()>)> keGui;
  std::atomic<bool> dijawab{false};
};

void BalasTunda::operator()(Hasil<Json> hasil) const {
  if (!k_ || k_->dijawab.exchange(true)) return;
  k_->kirim(hasil.ok() ? berhasil(std::move(hasil).nilai()) : dariGalat(k_->nama, hasil.galat()));
}

Jembatan::Jembatan(TugasLatar& latar, std::function<void(std::function<void()>)> keGui)
    : latar_(latar), keGui_(std::move(keGui)) {}

void Jembatan::daftar(std::string nama, Penangan penangan, Benang benang) {
  auto cepat = benang == Benang::LatarSinggah ? std::make_shared<std::atomic<bool>>(true) : nullptr;
  tabel_[std::move(nama)] = Perintah{true, benang, std::move(penangan), nullptr, std::move(cepat)};
}

void Jembatan::daftarTunda(std::string nama, PenanganTunda penangan) {
  tabel_[std::move(nama)] = Perintah{true, Benang::Gui, nullptr, std::move(penangan), nullptr};
}

void Jembatan::tolak(std::string nama) { tabel_[std::move(nama)] = Perintah{false, Benang::Gui, nullptr, nullptr, nullptr}; }

std::vector<std::string> Jembatan::diizinkan() const {
  std::vector<std::string> hasil;
  for (const auto& [nama, p] : tabel_) {
    if (p.diizinkan) hasil.push_back(nama);
  }
  return hasil;
}

const std::atomic<bool>& Jembatan::berhenti() const { return latar_.berhenti(); }

void Jembatan::panggil(const std::string& nama, const Json& args, Balas balas) {
  auto it = tabel_.find(nama);
  if (it == tabel_.end()) return balas(dariGalat(nama, {KodeGalat::TidakDikenal, {}}));
  const Perintah& p = it->second;
  if (!p.diizinkan) return balas(dariGalat(nama, {KodeGalat::TidakDiizinkan, {}}));
  static const Json kosong = Json::object();
  const Json& a = args.is_null() ? kosong : args;
  if (!a.is_object()) return balas(dariGalat(nama, Galat::argumen("expected an object")));
  if (p.tunda) {
    BalasTunda b(std::make_shared<BalasTunda::Keadaan>(nama, std::move(balas), keGui_));
    try {
      p.tunda(a, b);
    } catch (const ArgumenSalah& e) {
      b(Galat::argumen(e.what()));
    } catch (const std::exception& e) {
      std::cerr << "tendara: command " << nama << " failed: " << e.what() << "\n";
      b(Galat::sistem("command " + nama + " failed: " + e.what()));
    }
    return;
  }
  if (p.benang == Benang::Gui) return balas(jalankanAman(p.penangan, a, nama));

  // Copy what the task needs: the table is touched only on the GUI thread.
  auto b = std::make_shared<Balas>(std::move(balas));
  const auto singgah = singgah_;
  auto temu = p.cepat && singgah.count() > 0 && p.cepat->load() ? std::make_shared<Temu>() : nullptr;
  // Quick means quick as the caller sees it: from the call, not from when the task got a thread.
  const auto awal = std::chrono::steady_clock::now();
  bool mulai = latar_.jalankan([f = p.penangan, a, nama, keGui = keGui_, b, temu, cepat = p.cepat, singgah, awal] {
    Jawaban j = jalankanAman(f, a, nama);
    if (cepat) cepat->store(std::chrono::steady_clock::now() - awal <= singgah);
    if (temu && temu->serahkan(j)) return;
    auto jawaban = std::make_shared<Jawaban>(std::move(j));
    keGui([b, jawaban]() { (*b)(std::move(*jawaban)); });
  });
  // Once the program is closing nobody waits for an answer; otherwise one is owed.
  if (!mulai) {
    if (!latar_.berhenti()) (*b)(gagal("command " + nama + " failed: no thread to run it"));
    return;
  }
  if (temu) {
    if (auto j = temu->ambil(singgah)) (*b)(std::move(*j));
  }
}

void Jembatan::panggilTeks(std::string_view teks, Balas balas) {
  if (teks.size() > BATAS_PESAN) {
    return balas(gagal("bridge message larger than " + std::to_string(BATAS_PESAN >> 20) + " MiB"));
  }
  auto pesan = uraiJsonTerbatas(teks, 1 + KEDALAMAN_ARGUMEN);
  const Json& m = pesan.nilai;
  const bool adaNama = m.is_object() && m.contains("cmd") && m["cmd"].is_string();
  const std::string terlaluDalam = "nested deeper than " + std::to_string(KEDALAMAN_ARGUMEN) + " levels";
  if (pesan.terlaluDalam) {
    // Reading stopped at the first level past the bound; the name counts when it came before.
    if (!adaNama) return balas(gagal("bridge message " + terlaluDalam));
    return balas(dariGalat(m["cmd"].get<std::string>(), Galat::argumen(terlaluDalam)));
  }
  if (!pesan.sah || !adaNama) return balas(gagal("malformed bridge message"));
  panggil(m["cmd"].get<std::string>(), m.value("args", Json::object()), std::move(balas));
}

std::string argTeks(const Json& args, const char* nama) {
  auto it = args.find(nama);
  if (it == args.end() || !it->is_string()) throw ArgumenSalah(std::string("`") + nama + "` must be text");
  return it->get<std::string>();
}

bool argBool(const Json& args, const char* nama) {
  auto it = args.find(nama);
  if (it == args.end() || !it->is_boolean()) throw ArgumenSalah(std::string("`") + nama + "` must be a boolean");
  return it->get<bool>();
}

}  // namespace tendara
