// The path rule in a sandbox of links: in, out, up, absolute, loops and dangling ones. A path
// accepted under the root is, when it exists, exactly its realpath; when it does not, really
// creating it through the path as given lands inside the root, at the path the rule answered.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "jalur.h"
#include "periksa.h"

using namespace tendara;

namespace {

struct Kotak {
  fs::path dasar;
  Kotak() {
    char pola[] = "/tmp/tendara-fuzz-jalur-XXXXXX";
    if (!::mkdtemp(pola)) std::abort();
    dasar = fs::canonical(pola);
    const fs::path akar = dasar / "akar", luar = dasar / "luar";
    fs::create_directories(akar / "folder");
    fs::create_directories(luar);
    std::ofstream(akar / "berkas") << "x";
    std::ofstream(akar / "folder" / "isi") << "x";
    std::ofstream(luar / "rahasia") << "x";
    fs::create_symlink("folder", akar / "ke-dalam");
    fs::create_symlink(akar / "folder", akar / "ke-dalam-mutlak");
    fs::create_symlink("../luar", akar / "ke-luar");
    fs::create_symlink("..", akar / "ke-atas");
    fs::create_symlink("..", akar / "folder" / "ke-akar");
    fs::create_symlink("putaran-b", akar / "putaran-a");
    fs::create_symlink("putaran-a", akar / "putaran-b");
    fs::create_symlink("tiada", akar / "menggantung");
    fs::create_symlink("../luar/tiada", akar / "menggantung-luar");
    fs::create_symlink(luar / "baru", akar / "menggantung-mutlak");
    fs::create_symlink("folder/tiada", akar / "menggantung-dalam");
    fs::create_symlink("akar", dasar / "tautan-akar");
  }
  ~Kotak() {
    std::error_code ec;
    fs::remove_all(dasar, ec);
  }
};

const char* const BAGIAN[] = {".",        "..",        "",           "berkas",         "folder",          "isi",
                              "ke-dalam", "ke-dalam-mutlak", "ke-luar", "ke-atas",    "ke-akar",         "putaran-a",
                              "menggantung", "menggantung-luar", "menggantung-mutlak", "menggantung-dalam",
                              "rahasia",  "baru",      "tiada",      "akar",           "luar",            "tautan-akar"};

bool diDalam(const fs::path& akar, const fs::path& p) {
  auto a = akar.begin();
  auto j = p.begin();
  for (; a != akar.end(); ++a, ++j)
    if (j == p.end() || *a != *j) return false;
  return true;
}

std::optional<fs::path> nyata(const fs::path& p) {
  char buf[PATH_MAX];
  if (!::realpath(p.c_str(), buf)) return std::nullopt;
  return fs::path(buf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  static const Kotak kotak;
  if (n < 2 || n > 24) return 0;
  const fs::path akarNyata = kotak.dasar / "akar";
  const fs::path akar = data[0] & 1 ? kotak.dasar / "tautan-akar" : akarNyata;
  const fs::path awal[] = {akar, kotak.dasar, kotak.dasar / "luar", "/", akarNyata / "folder"};
  std::string jalur = awal[(data[0] >> 1) % std::size(awal)].string();
  for (std::size_t i = 1; i < n; ++i) {
    jalur += '/';
    jalur += BAGIAN[data[i] % std::size(BAGIAN)];
  }

  auto hasil = dalamAkar(akar, jalur);
  if (!hasil) return 0;
  PERIKSA(hasil->is_absolute() && diDalam(akarNyata, *hasil));
  struct stat st {};
  if (::stat(jalur.c_str(), &st) == 0) {
    PERIKSA(nyata(jalur) == *hasil);
    return 0;
  }
  // Not there yet: create it the way a write would, through the path as given.
  int fd = ::open(jalur.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return 0;  // a missing folder on the way, or a loop: nothing was made
  ::close(fd);
  auto dibuat = nyata(jalur);
  PERIKSA(dibuat.has_value());
  ::unlink(dibuat->c_str());
  PERIKSA(diDalam(akarNyata, *dibuat) && *dibuat == *hasil);
  return 0;
}
