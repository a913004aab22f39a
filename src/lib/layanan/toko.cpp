/*
 * Holds JSON key-value stores in memory and writes them to disk on request. DaftarToko::buka turns
 * a name into a path inside its directory and hands out one shared, already loaded BerkasToko per
 * path. ambil, atur and hapus work on memory under kunci_; simpan takes a snapshot and passes it
 * to tulisAtomik, which the file service uses too.
 */
#include "lib/layanan/toko.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lib/jalur.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

std::string galatSistem(const char* apa, const fs::path& p, int err) {
  return std::string(apa) + " " + p.string() + ": " + std::strerror(err);
}

// Creates the missing directories of `dir` user-only; existing ones are left as they are.
std::string siapkanDirektori(const fs::path& dir) {
  // A bare file name has no parent part; the current directory needs no creating.
  if (dir.empty()) return {};
  fs::path kini;
  for (const auto& bagian : dir) {
    kini /= bagian;
    // Tries each prefix in turn, for "/a/b" that is "/", "/a" and "/a/b"; those already there
    // report EEXIST.
    if (::mkdir(kini.c_str(), 0700) != 0 && errno != EEXIST) {
      return galatSistem("cannot create directory", kini, errno);
    }
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return "not a directory: " + dir.string();
  }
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
    // write may accept only part: if 4 of 10 bytes went out, the next round sends the other 6.
    p += n;
    sisa -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads a whole file; errno is kept for the caller when it fails.
bool bacaBerkas(const fs::path& p, std::string& isi) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may change errno, and muat needs the read error to tell a missing file from an
      // unreadable one.
      int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    isi.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

std::string tulisAtomik(const fs::path& tujuan, const std::string& isi, unsigned mode) {
  fs::path dir = tujuan.parent_path();
  if (auto galat = siapkanDirektori(dir); !galat.empty()) return galat;

  std::string namaSementara = ".";
  namaSementara += tujuan.filename().string();
  namaSementara += ".XXXXXX";
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string templat = (dir / namaSementara).string();
  // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> nama(templat.begin(), templat.end());
  nama.push_back('\0');
  int fd = ::mkostemp(nama.data(), O_CLOEXEC);
  if (fd < 0) return galatSistem("cannot create a temporary file in", dir, errno);
  fs::path sementara(nama.data());

  auto gagal = [&](const char* apa, const fs::path& p) {
    // Saved first, since close and unlink may overwrite errno.
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(sementara.c_str());
    return galatSistem(apa, p, e);
  };
  // mkostemp creates the file as 0600; fchmod sets the requested mode exactly, whatever the umask.
  if (::fchmod(fd, mode) != 0) return gagal("cannot set the mode of", sementara);
  if (!tulisSemua(fd, isi)) return gagal("cannot write", sementara);
  // The data must be on disk before the name points at it, or a crash could leave an empty file.
  if (::fsync(fd) != 0) return gagal("cannot sync", sementara);
  int hasilTutup = ::close(fd);
  // Keeps gagal from closing the descriptor twice; another thread may already have been given the
  // same number.
  fd = -1;
  if (hasilTutup != 0) return gagal("cannot close", sementara);
  // Replaces the target in one step: a reader sees the old content or the new, never a mixture.
  if (::rename(sementara.c_str(), tujuan.c_str()) != 0) return gagal("cannot replace", tujuan);

  // Syncing the directory makes the rename itself last through a crash. Failure is ignored, as the
  // new file is already in place.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

BerkasToko::BerkasToko(fs::path jalur) : jalur_(std::move(jalur)) {}

void BerkasToko::muat() {
  std::lock_guard lk(kunci_);
  if (dimuat_) return;
  // Set before reading, so a failed read is not tried again either.
  dimuat_ = true;
  isi_ = nlohmann::json::object();

  std::string teks;
  if (!bacaBerkas(jalur_, teks)) {
    if (errno != ENOENT) {
      std::cerr << "tendara: cannot read the settings file " << jalur_.string() << ": "
                << std::strerror(errno) << "; starting with empty settings\n";
    }
    return;
  }
  // With exceptions off, bad JSON yields a discarded value. Valid JSON that is not an object, such
  // as [1], is also treated as corrupt.
  auto nilai = nlohmann::json::parse(teks, nullptr, false);
  if (!nilai.is_discarded() && nilai.is_object()) {
    isi_ = std::move(nilai);
    return;
  }

  // Keep the damaged file for inspection rather than overwriting it on the next save.
  // Its content is never printed: it may hold cookies or a password.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path samping = jalur_;
  samping += ".rusak-" + std::to_string(ms);
  if (::rename(jalur_.c_str(), samping.c_str()) == 0) {
    std::cerr << "tendara: the settings file " << jalur_.string() << " is corrupt; moved it to "
              << samping.string() << " and started with empty settings\n";
  } else {
    std::cerr << "tendara: the settings file " << jalur_.string() << " is corrupt and could not be moved aside ("
              << std::strerror(errno) << "); started with empty settings\n";
  }
}

nlohmann::json BerkasToko::ambil(const std::string& kunci) const {
  std::lock_guard lk(kunci_);
  auto it = isi_.find(kunci);
  return it == isi_.end() ? nlohmann::json(nullptr) : *it;
}

void BerkasToko::atur(const std::string& kunci, nlohmann::json nilai) {
  std::lock_guard lk(kunci_);
  isi_[kunci] = std::move(nilai);
}

bool BerkasToko::hapus(const std::string& kunci) {
  std::lock_guard lk(kunci_);
  return isi_.erase(kunci) > 0;
}

std::string BerkasToko::simpan() const {
  // Taken before kunci_ and held through the disk write, while kunci_ covers only the dump.
  // Readers and writers of keys therefore do not wait for the disk.
  std::lock_guard simpanLk(kunciSimpan_);
  std::string teks;
  {
    std::lock_guard lk(kunci_);
    // Invalid UTF-8 is replaced with U+FFFD; the default handler would throw and the save would
    // fail.
    teks = isi_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  teks += '\n';
  return tulisAtomik(jalur_, teks, 0600);
}

std::shared_ptr<BerkasToko> DaftarToko::buka(const std::string& nama) {
  if (nama.empty()) return nullptr;
  auto akar = dalamAkar(direktori_, direktori_);
  auto jalur = dalamAkar(direktori_, direktori_ / nama);
  // The root is resolved as well, so a name such as "." that leads to the directory itself is
  // refused.
  if (!akar || !jalur || *jalur == *akar) return nullptr;

  std::lock_guard lk(kunci_);
  // Inserts a null pointer on first use. Loading happens under the same lock, so no caller
  // receives a store that is not loaded yet.
  auto& toko = terbuka_[jalur->string()];
  if (!toko) {
    toko = std::make_shared<BerkasToko>(*jalur);
    toko->muat();
  }
  return toko;
}

}  // namespace tendara
