#pragma once
// Key-value store on a JSON file (the settings file "tendara.json").
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace tendara {

class BerkasToko {
 public:
  explicit BerkasToko(std::filesystem::path jalur);

  // Reads the file, once: later calls keep the state in memory. A missing file is an
  // empty store; a corrupt one is moved aside (".rusak-<time>") and the store starts
  // empty, with a message on stderr.
  void muat();
  nlohmann::json ambil(const std::string& kunci) const;  // null when absent
  void atur(const std::string& kunci, nlohmann::json nilai);
  bool hapus(const std::string& kunci);
  // Writes atomically (temporary file + rename), mode 0600 in a 0700 directory.
  // Returns an error text, empty on success.
  std::string simpan() const;
  const std::filesystem::path& jalur() const { return jalur_; }

 private:
  std::filesystem::path jalur_;
  nlohmann::json isi_ = nlohmann::json::object();
  bool dimuat_ = false;
  mutable std::mutex kunci_;
  mutable std::mutex kunciSimpan_;  // one save at a time, so the newest state lands last
};

// Store handles by resolved path, shared by all callers.
class DaftarToko {
 public:
  explicit DaftarToko(std::filesystem::path direktori) : direktori_(std::move(direktori)) {}
  // Relative names resolve inside the data directory; anything escaping it is refused (nullptr).
  // A store is loaded (muat) when it is first opened.
  std::shared_ptr<BerkasToko> buka(const std::string& nama);

 private:
  std::mutex kunci_;
  std::filesystem::path direktori_;
  std::map<std::string, std::shared_ptr<BerkasToko>> terbuka_;
};

// Writes bytes to `tujuan` atomically with the given mode; error text or empty.
std::string tulisAtomik(const std::filesystem::path& tujuan, const std::string& isi, unsigned mode = 0600);

}  // namespace tendara
