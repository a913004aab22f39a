/*
 * Replaces files by writing a temporary one in the same directory and renaming it over the target,
 * since a rename is atomic only within one file system. tulisAtomik prepares the directory, then
 * runs buat, tulis and pasang in that order; any failure returns early and BerkasSementara's
 * destructor removes the temporary file. bacaSemua is the separate reading half and works on a
 * descriptor its caller owns.
 */
#include "tulis_atomik.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tendara {

namespace fs = std::filesystem;

int bacaSemua(int fd, std::string& isi, std::size_t batas) {
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    // Compares with the room left instead of adding sizes, which could overflow. With batas 10 and
    // 8 bytes in isi, a read of 3 exceeds the room of 2 and nothing of it is appended. Text
    // already in isi counts towards the limit.
    if (static_cast<std::size_t>(n) > batas - std::min(batas, isi.size())) return EFBIG;
    isi.append(buf, static_cast<std::size_t>(n));
  }
}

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
    // kini grows by one component a turn: "/", "/a", "/a/b". EEXIST is also what a plain file in
    // the way gives, so the stat below checks that the end result is a directory.
    if (::mkdir(kini.c_str(), 0700) != 0 && errno != EEXIST) return galatSistem("cannot create directory", kini, errno);
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Galat::sistem("not a directory: " + dir.string());
  return {};
}

}  // namespace

bool namaSementaraMilik(const std::string& nama, const std::string& target) {
  const std::string awal = "." + target + ".";
  const std::size_t panjangAkhiran = std::strlen(AKHIRAN_TEMPLAT);
  // The exact length matters: for target "a", the name ".a.b.XXXXXX" belongs to target "a.b" and
  // must not match.
  if (nama.size() != awal.size() + panjangAkhiran || nama.compare(0, awal.size(), awal) != 0) return false;
  for (std::size_t i = awal.size(); i < nama.size(); ++i) {
    char c = nama[i];
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

Hasil<BerkasSementara> BerkasSementara::buat(const fs::path& tujuan, unsigned mode) {
  fs::path dir = tujuan.parent_path();
  // Appended piece by piece: GCC 12 warns falsely about "." + std::string here.
  std::string templat = ".";
  templat += tujuan.filename().string();
  templat += ".";
  templat += AKHIRAN_TEMPLAT;
  templat = (dir / templat).string();
  std::vector<char> nama(templat.begin(), templat.end());
  nama.push_back('\0');
  int fd = ::mkostemp(nama.data(), O_CLOEXEC);
  if (fd < 0) return galatSistem("cannot create a temporary file in", dir, errno);
  BerkasSementara b(tujuan, fs::path(nama.data()), fd);
  // mkostemp creates the file with mode 0600; fchmod then sets the wanted bits without the umask.
  // On failure b goes out of scope, which closes and removes the file.
  if (auto m = b.aturMode(mode); !m) return m.galat();
  return b;
}

BerkasSementara::BerkasSementara(BerkasSementara&& lain) noexcept
    : tujuan_(std::move(lain.tujuan_)), jalur_(std::move(lain.jalur_)), fd_(lain.fd_), terpasang_(lain.terpasang_) {
  lain.fd_ = -1;
  lain.terpasang_ = true;  // the moved-from one removes nothing
}

BerkasSementara::~BerkasSementara() {
  if (fd_ >= 0) ::close(fd_);
  if (!terpasang_) ::unlink(jalur_.c_str());
}

Hasil<void> BerkasSementara::tulis(const char* p, std::size_t sisa) {
  while (sisa > 0) {
    ssize_t n = ::write(fd_, p, sisa);
    if (n < 0) {
      if (errno == EINTR) continue;
      return galatSistem("cannot write", jalur_, errno);
    }
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    p += n;
    sisa -= static_cast<std::size_t>(n);
  }
  return {};
}

Hasil<void> BerkasSementara::aturMode(unsigned mode) {
  if (::fchmod(fd_, mode) != 0) return galatSistem("cannot set the mode of", jalur_, errno);
  return {};
}

// The last step: the descriptor is closed here, so nothing can be written or have its mode set
// afterwards.
Hasil<void> BerkasSementara::pasang() {
  // The data must be on disk before the name points at it, or a crash could leave an empty file.
  if (::fsync(fd_) != 0) return galatSistem("cannot sync", jalur_, errno);
  int hasilTutup = ::close(fd_);
  // Cleared before the result is checked, so the destructor cannot close the same number again
  // after another file has received it.
  fd_ = -1;
  if (hasilTutup != 0) return galatSistem("cannot close", jalur_, errno);
  if (::rename(jalur_.c_str(), tujuan_.c_str()) != 0) return galatSistem("cannot replace", tujuan_, errno);
  // Set only after the rename, so that every earlier return still leaves the removal to the
  // destructor.
  terpasang_ = true;

  fs::path dir = tujuan_.parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

Hasil<void> tulisAtomik(const fs::path& tujuan, const std::string& isi, unsigned mode) {
  if (auto siap = siapkanDirektori(tujuan.parent_path()); !siap) return siap;
  auto b = BerkasSementara::buat(tujuan, mode);
  if (!b) return b.galat();
  if (auto t = b->tulis(isi.data(), isi.size()); !t) return t;
  return b->pasang();
}

}  // namespace tendara
