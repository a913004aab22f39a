#pragma once
// The file service: the operations the page may use on files, each kept inside
// the program's data directories (plus single paths the user picked in a save dialog).
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "jembatan.h"

namespace tendara {

class LayananBerkas {
 public:
  LayananBerkas(std::filesystem::path dataLokal, std::filesystem::path data);

  // Command handlers; arguments as in contract/src/perintah.ts ("fs.*", "path.*").
  Hasil<Json> ada(const Json& args);            // fs.exists
  Hasil<Json> buatDirektori(const Json& args);  // fs.mkdir
  Hasil<Json> metadata(const Json& args);       // fs.stat
  Hasil<Json> tulis(const Json& args);          // fs.write_file
  Hasil<Json> gabung(const Json& args);         // path.join

  // A path the user chose in the save dialog may be written once, outside the roots.
  void izinkanSekali(const std::filesystem::path& p);

  // Registers the file service's commands (the ones above, the two directories, and the
  // refused fs.remove and fs.read_file) on the bridge.
  void daftarkan(Jembatan& j);

 private:
  std::optional<std::filesystem::path> izinkan(const std::string& jalur, bool untukTulis);
  std::filesystem::path dataLokal_, data_;
  std::vector<std::filesystem::path> akar_;
  std::set<std::filesystem::path> sekali_;
  std::mutex m_;
};

}  // namespace tendara
