#pragma once
// The till's own files (unsent and refused sales, the order draft, recent receipts): one folder
// each under the data directory, one user-only file per entry, and their bridge commands.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hasil.h"
#include "jembatan.h"

namespace tendara {

// The largest entry kept: a sale of a few hundred lines fits many times over.
inline constexpr std::size_t BATAS_ISI_SIMPANAN = std::size_t{1} << 20;

// [A-Za-z0-9][A-Za-z0-9._-]{0,127} without "..": a plain name that never leaves its folder
// and never looks like a temporary file of an atomic write (those start with ".").
bool namaSimpananSah(std::string_view nama);

class LayananSimpanan {
 public:
  // Entries live in `data`/simpanan/<folder>/.
  explicit LayananSimpanan(const std::filesystem::path& data);

  // Arguments are checked by the command handlers; these take a folder and a name that passed.
  Hasil<void> tulis(const std::string& folder, const std::string& nama, const std::string& isi);
  Hasil<std::optional<std::string>> baca(const std::string& folder, const std::string& nama) const;
  Hasil<std::vector<std::string>> daftar(const std::string& folder) const;  // ascending byte order
  Hasil<void> hapus(const std::string& folder, const std::string& nama);

  // Registers simpanan.tulis, .baca, .daftar and .hapus. They run on the GUI thread, so calls
  // take effect in the order the page made them.
  void daftarkan(Jembatan& j);

  const std::filesystem::path& akar() const { return akar_; }

 private:
  std::filesystem::path akar_;
};

}  // namespace tendara
