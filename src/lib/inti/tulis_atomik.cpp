#include "tulis_atomik.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* AKHIRAN_TEMPLAT = "XXXXXX";  // mkostemp fills these with letters and digits

Galat galatSistem(const char* apa, const fs::path& p, int err) {
  return Galat::sistem(std::string(apa) + " " + p.string() + ": " + std::strerror(err));
}

// Creates the missing directories of `dir` user-only; existing ones are left as they are.
Hasil<void> siapkanDirektori(const fs::path& dir) {
  if (dir.empty()) return {};
  fs::path kini;
  for (const auto& bagian : dir) {
    kini /= bagian;
    if (::mkdir(kini.c_str(), 0700) != 0 && errno != EEXIST) return galatSistem("cannot create directory", kini, errno);
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Galat::sistem("not a directory: " + dir.string());
  return {};
}

bool tulisSemua(int fd, const std::string& isi) {
  const char* p = isi.data();
  std::size_t sisa = isi.size();
  while (sisa > 0) {
    ssize_t n = ::write(fd, p, sisa);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    sisa -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool namaSementaraMilik(const std::string& nama, const std::string& target) {
  const std::string awal = "." + target + ".";
  const std::size_t panjangAkhiran = std::strlen(AKHIRAN_TEMPLAT);
  if (nama.size() != awal.size() + panjangAkhiran || nama.compare(0, awal.size(), awal) != 0) return false;
  for (std::size_t i = awal.size(); i < nama.size(); ++i) {
    char c = nama[i];
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

Hasil<void> tulisAtomik(const fs::path& tujuan, const std::string& isi, unsigned mode) {
  fs::path dir = tujuan.parent_path();
  if (auto siap = siapkanDirektori(dir); !siap) return siap;

  std::string templat = (dir / ("." + tujuan.filename().string() + "." + AKHIRAN_TEMPLAT)).string();
  std::vector<char> nama(templat.begin(), templat.end());
  nama.push_back('\0');
  int fd = ::mkostemp(nama.data(), O_CLOEXEC);
  if (fd < 0) return galatSistem("cannot create a temporary file in", dir, errno);
  fs::path sementara(nama.data());

  auto gagal = [&](const char* apa, const fs::path& p) {
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(sementara.c_str());
    return galatSistem(apa, p, e);
  };
  if (::fchmod(fd, mode) != 0) return gagal("cannot set the mode of", sementara);
  if (!tulisSemua(fd, isi)) return gagal("cannot write", sementara);
  // The data must be on disk before the name points at it, or a crash could leave an empty file.
  if (::fsync(fd) != 0) return gagal("cannot sync", sementara);
  int hasilTutup = ::close(fd);
  fd = -1;
  if (hasilTutup != 0) return gagal("cannot close", sementara);
  if (::rename(sementara.c_str(), tujuan.c_str()) != 0) return gagal("cannot replace", tujuan);

  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

}  // namespace tendara
