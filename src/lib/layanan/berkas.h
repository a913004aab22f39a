#pragma once
// The file service: the operations the page may use on files, each kept inside
// the program's data directories (plus single paths the user picked in a save dialog).
#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

#include "lib/jembatan.h"

namespace tendara {

class LayananBerkas {
 public:
  explicit LayananBerkas(std::vector<std::filesystem::path> akar);

  // Command handlers; arguments as in contract/src/perintah.ts ("fs.*", "path.*").
  Jawaban ada(const Json& args);        // fs.exists
  Jawaban buatDirektori(const Json& args);  // fs.mkdir
  Jawaban metadata(const Json& args);   // fs.stat
  Jawaban tulis(const Json& args);      // fs.write_file
  Jawaban gabung(const Json& args);     // path.join

  // A path the user chose in the save dialog may be written once, outside the roots.
  void izinkanSekali(const std::filesystem::path& p);

  // Registers the commands above on the bridge.
  void daftarkan(Jembatan& j);

 private:
  std::optional<std::filesystem::path> izinkan(const std::string& jalur, bool untukTulis);
  std::vector<std::filesystem::path> akar_;
  std::set<std::filesystem::path> sekali_;
  std::mutex m_;
};

}  // namespace tendara
