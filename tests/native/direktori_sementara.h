#pragma once
// A fresh directory for one test, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class DirektoriSementara {
 public:
  DirektoriSementara() {
    std::string templat = (std::filesystem::temp_directory_path() / "tendara-uji-XXXXXX").string();
    // Canonical, so comparisons with resolved paths hold even when TMPDIR is a symlink.
    jalur_ = std::filesystem::canonical(::mkdtemp(templat.data()));
  }
  ~DirektoriSementara() {
    std::error_code ec;
    std::filesystem::remove_all(jalur_, ec);
  }
  DirektoriSementara(const DirektoriSementara&) = delete;
  DirektoriSementara& operator=(const DirektoriSementara&) = delete;
  const std::filesystem::path& jalur() const { return jalur_; }

 private:
  std::filesystem::path jalur_;
};
