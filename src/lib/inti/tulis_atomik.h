#pragma once
// Atomic file writes (a temporary file beside the target, synced, then renamed over it) and
// the whole-file read their readers share.
#include <cstddef>
#include <limits>
#include <filesystem>
#include <string>

#include "hasil.h"

namespace tendara {

// Reads what is left of `fd` onto `isi` (retrying interrupted reads). 0 when all was read, else
// the errno of the failed read, or EFBIG once `isi` would pass `batas`. Does not close `fd`.
int bacaSemua(int fd, std::string& isi, std::size_t batas = std::numeric_limits<std::size_t>::max());

// Writes `isi` to `tujuan` with `mode`, creating missing directories user-only (0700).
// A reader sees the old content or the new one, never a part. The temporary file is named
// "." + the target's name + "." + 6 characters (see namaSementaraMilik).
Hasil<void> tulisAtomik(const std::filesystem::path& tujuan, const std::string& isi, unsigned mode = 0600);

// Whether `nama` has the form of a temporary file of tulisAtomik for a target named `target`.
bool namaSementaraMilik(const std::string& nama, const std::string& target);

// The temporary file of an atomic write, for content that arrives in pieces and is checked
// before it replaces the target (an update package). Named like tulisAtomik's; removed when
// it goes away without pasang() having succeeded.
class BerkasSementara {
 public:
  // Creates it beside `tujuan` (whose directory must exist) with `mode`.
  static Hasil<BerkasSementara> buat(const std::filesystem::path& tujuan, unsigned mode);

  BerkasSementara(BerkasSementara&& lain) noexcept;
  BerkasSementara& operator=(BerkasSementara&&) = delete;
  ~BerkasSementara();

  int fd() const { return fd_; }
  const std::filesystem::path& jalur() const { return jalur_; }

  Hasil<void> tulis(const char* data, std::size_t n);
  Hasil<void> aturMode(unsigned mode);
  // Syncs the data, renames the file over the target and syncs the directory.
  Hasil<void> pasang();

 private:
  BerkasSementara(std::filesystem::path tujuan, std::filesystem::path jalur, int fd)
      : tujuan_(std::move(tujuan)), jalur_(std::move(jalur)), fd_(fd) {}
  std::filesystem::path tujuan_, jalur_;
  int fd_ = -1;
  bool terpasang_ = false;
};

}  // namespace tendara
