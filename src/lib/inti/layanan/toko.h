#pragma once
// Key-value store on a JSON file (the settings file "tendara.json") and its bridge commands.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "hasil.h"
#include "json_terbatas.h"

namespace tendara {

class BerkasToko {
 public:
  explicit BerkasToko(std::filesystem::path jalur);

  // Reads the file, once: later calls keep the state in memory. A missing file is an
  // empty store; a corrupt one (or one nested deeper than KEDALAMAN_MAKS) is moved aside
  // (".rusak-<time>") and the store starts empty, with a message on stderr. Temporary files
  // that a save cut short left beside the file are removed first.
  void muat();
  Json ambil(const std::string& kunci) const;  // null when absent
  void atur(const std::string& kunci, Json nilai);
  bool hapus(const std::string& kunci);
  // Writes atomically (temporary file + rename), mode 0600 in a 0700 directory: one member
  // per line, each value compact, so the file grows with its content and never with the
  // square of a value's depth.
  Hasil<void> simpan() const;
  const std::filesystem::path& jalur() const { return jalur_; }

 private:
  void buangSementaraLama() const;
  std::filesystem::path jalur_;
  Json isi_ = Json::object();
  bool dimuat_ = false;
  mutable std::mutex kunci_;
  mutable std::mutex kunciSimpan_;  // one save at a time, so the newest state lands last
};

// Store handles by resolved path, shared by all callers.
class DaftarToko {
 public:
  explicit DaftarToko(std::filesystem::path direktori) : direktori_(std::move(direktori)) {}
  // Relative names resolve inside the data directory; anything escaping it is refused.
  // A store is loaded (muat) when it is first opened.
  Hasil<std::shared_ptr<BerkasToko>> buka(const std::string& nama);

 private:
  std::mutex kunci_;
  std::filesystem::path direktori_;
  std::map<std::string, std::shared_ptr<BerkasToko>> terbuka_;
};

}  // namespace tendara
