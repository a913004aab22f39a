#pragma once
// The update service: the channel's manifest, the rules its addresses must keep, and the
// download that is verified before it replaces the running program's file.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "hasil.h"
#include "json_terbatas.h"
#include "pembaruan_pasang.h"
#include "pembaruan_unduh.h"

namespace tendara {

class Jembatan;
class TugasLatar;
struct SaluranPeristiwa;

// The manifest's entry for this program.
inline constexpr std::string_view PLATFORM_PEMBARUAN = "linux-x86_64";
inline constexpr std::string_view PERISTIWA_KEMAJUAN = "updater://progress";
// A package whose signed comment names no version.
inline constexpr const char* PESAN_VERSI_TAK_PASTI = "Versi paket tidak dapat dipastikan.";

// A release named by the manifest.
struct Rilis {
  std::string versi;
  std::string catatan;
  std::string alamatPaket;
  std::string tanda;  // base64 of the package's .minisig file
};

// {"version", "notes", "platforms": {"linux-x86_64": {"url", "signature"}}}; anything else
// (no such platform, a version that is no semantic version) is an error for the user.
Hasil<Rilis> bacaManifes(std::string_view teks);

// A package address may be fetched when it is https (or http to loopback) on the update host
// itself: same scheme, host and port as `hostPembaruan`.
Hasil<void> periksaAlamatPaket(const std::string& alamat, const std::string& hostPembaruan);

struct OpsiPembaruan {
  std::string hostPembaruan;   // origin of the update host (a path prefix is kept)
  std::string kunci;           // the built-in Minisign public key, 152 base64 characters
  std::string versiKini;       // the running program's version
  std::filesystem::path program;  // the running program's file, resolved at start-up
  pembaruan::BatasUnduh batas{};
  Identitas siapa = Identitas::prosesIni();
};

class LayananPembaruan {
 public:
  explicit LayananPembaruan(OpsiPembaruan opsi) : opsi_(std::move(opsi)) {}

  // updater.check: {version, body} of a release newer than the running one, or null. The
  // release is kept for unduhDanPasang: the page never names what gets installed. When this
  // user may not replace the program (bolehMenggantiProgram), "tidak-dapat-dipasang" carries
  // the reason, and unduhDanPasang would refuse with it.
  Hasil<Json> periksa(const std::atomic<bool>* berhenti);

  // updater.download_and_install: downloads the kept release beside the program, verifies its
  // signature with the built-in key, then renames it over the program. `kemajuan` gets the
  // progress payloads in order: Started, Progress..., and Finished once installed. On any
  // failure nothing is installed and the temporary file is gone.
  Hasil<Json> unduhDanPasang(const std::function<void(const Json&)>& kemajuan, const std::atomic<bool>* berhenti);

  const OpsiPembaruan& opsi() const { return opsi_; }

  // Whether unduhDanPasang is running.
  bool sibuk() const { return sibuk_; }

 private:
  Hasil<Json> unduhDanPasangRilis(const Rilis& rilis, const std::function<void(const Json&)>& kemajuan,
                                  const std::atomic<bool>* berhenti);

  OpsiPembaruan opsi_;
  std::mutex m_;
  std::optional<Rilis> ditemukan_;
  std::atomic<bool> sibuk_{false};
};

// How long closing waits for a running update download: it looks at the stop flag at least once
// a second, even on a silent line, then removes its temporary file.
inline constexpr std::chrono::milliseconds TUNGGU_UNDUHAN_BERHENTI{3000};

// Closing: raises `latar`'s stop flag and waits up to `biasa` for the tasks to end, and while an
// update download runs, up to TUNGGU_UNDUHAN_BERHENTI. True when none is left.
bool hentikanTugasSaatTutup(TugasLatar& latar, const LayananPembaruan& pembaruan, std::chrono::milliseconds biasa);

}  // namespace tendara
