#include "jalur.h"

#include <cerrno>
#include <cstdlib>
#include <deque>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tendara {

namespace {

constexpr const char* ID_APLIKASI = "com.vormel.tendara";
constexpr int BATAS_TAUTAN = 40;  // as the kernel's ELOOP limit

fs::path rumah() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// Resolves an absolute path component by component, the way the kernel would
// open it: ".." applies to the resolved parent, every symbolic link is followed
// (dangling ones too, since a write would create their target), and a tail that
// does not exist yet is taken as written.
std::optional<fs::path> selesaikan(const fs::path& p) {
  const fs::path relatif = p.relative_path();
  std::deque<fs::path> sisa(relatif.begin(), relatif.end());
  fs::path kini = "/";
  int tautan = 0;
  while (!sisa.empty()) {
    fs::path bagian = std::move(sisa.front());
    sisa.pop_front();
    if (bagian.empty() || bagian == ".") continue;
    if (bagian == "..") {
      kini = kini.parent_path();
      continue;
    }
    fs::path berikut = kini / bagian;
    struct stat st {};
    if (lstat(berikut.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      if (++tautan > BATAS_TAUTAN) return std::nullopt;
      std::error_code ec;
      fs::path sasaran = fs::read_symlink(berikut, ec);
      if (ec) return std::nullopt;
      if (sasaran.is_absolute()) kini = "/";
      const fs::path sasaranRelatif = sasaran.relative_path();
      sisa.insert(sisa.begin(), sasaranRelatif.begin(), sasaranRelatif.end());
      continue;
    }
    kini = std::move(berikut);
  }
  return kini;
}

}  // namespace

fs::path direktoriData() {
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the base directory rules say.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return fs::path(x) / ID_APLIKASI;
  return rumah() / ".local" / "share" / ID_APLIKASI;
}

fs::path direktoriDataLokal() { return direktoriData(); }

std::optional<fs::path> dalamAkar(const fs::path& akar, const fs::path& jalur) {
  if (!jalur.is_absolute() || !akar.is_absolute()) return std::nullopt;
  // A NUL would cut the path short at the system call.
  if (jalur.native().find('\0') != std::string::npos || akar.native().find('\0') != std::string::npos) {
    return std::nullopt;
  }
  auto akarNyata = selesaikan(akar);
  auto jalurNyata = selesaikan(jalur);
  if (!akarNyata || !jalurNyata) return std::nullopt;
  auto a = akarNyata->begin(), aAkhir = akarNyata->end();
  auto j = jalurNyata->begin(), jAkhir = jalurNyata->end();
  for (; a != aAkhir; ++a, ++j) {
    if (j == jAkhir || *a != *j) return std::nullopt;
  }
  return jalurNyata;
}

}  // namespace tendara
