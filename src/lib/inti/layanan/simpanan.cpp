/*
 * Keeps the page's entries as one file each, in a fixed set of folders under one root, and offers
 * writing, reading, listing and removing them as commands. A handler first passes its arguments
 * through argFolder and argNama, which throw ArgumenSalah, and only then calls the method. That
 * order matters because the methods join folder and name into a path unchecked. Only the root path
 * is held in memory, so every call works on the disk.
 */
#include "layanan/simpanan.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tulis_atomik.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 4> FOLDER = {"antrean", "ditolak", "draf", "struk"};

Galat galatSistem(const char* apa, const fs::path& p, int err) {
  return Galat::sistem(std::string(apa) + " " + p.string() + ": " + std::strerror(err));
}

bool hurufAngka(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string argFolder(const Json& a) {
  std::string folder = argTeks(a, "folder");
  if (std::find(FOLDER.begin(), FOLDER.end(), folder) == FOLDER.end()) {
    throw ArgumenSalah("`folder` must be one of antrean, ditolak, draf, struk");
  }
  return folder;
}

std::string argNama(const Json& a) {
  std::string nama = argTeks(a, "nama");
  if (!namaSimpananSah(nama)) throw ArgumenSalah("`nama` must be a plain file name of 1 to 128 characters");
  return nama;
}

// The entry's directory, synced after a name in it was added or removed.
void sinkronDirektori(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

}  // namespace

bool namaSimpananSah(std::string_view nama) {
  if (nama.empty() || nama.size() > 128 || !hurufAngka(nama.front())) return false;
  for (char c : nama) {
    if (!hurufAngka(c) && c != '.' && c != '_' && c != '-') return false;
  }
  // Single dots pass the loop, so this is what refuses "a..b" while "a.b" stays valid.
  return nama.find("..") == std::string_view::npos;
}

LayananSimpanan::LayananSimpanan(const fs::path& data) : akar_(data / "simpanan") {}

Hasil<void> LayananSimpanan::tulis(const std::string& folder, const std::string& nama, const std::string& isi) {
  // The limit itself is allowed: 1048576 bytes are written, 1048577 are refused before the disk is
  // touched.
  if (isi.size() > BATAS_ISI_SIMPANAN) return Galat::argumen("`isi` is larger than the entry limit");
  // tulisAtomik makes the missing directories 0700 and syncs the file, then the directory.
  return tulisAtomik(akar_ / folder / nama, isi, 0600);
}

Hasil<std::optional<std::string>> LayananSimpanan::baca(const std::string& folder, const std::string& nama) const {
  const fs::path p = akar_ / folder / nama;
  // With O_NOFOLLOW a symbolic link in the entry's place fails to open instead of being read
  // through.
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    // A missing entry or folder is an empty optional, which the handler answers as null, not an
    // error.
    if (errno == ENOENT) return std::optional<std::string>();
    return galatSistem("cannot open", p, errno);
  }
  struct stat st {};
  // Checked on the open descriptor, so the file tested is the very file read below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Galat::sistem("not a regular file: " + p.string());
  }
  std::string isi;
  // The error code is returned rather than left in errno, so the close that follows cannot
  // overwrite it.
  const int e = bacaSemua(fd, isi, BATAS_ISI_SIMPANAN);
  ::close(fd);
  if (e == EFBIG) return Galat::sistem("larger than the entry limit: " + p.string());
  if (e != 0) return galatSistem("cannot read", p, e);
  return std::optional<std::string>(std::move(isi));
}

Hasil<std::vector<std::string>> LayananSimpanan::daftar(const std::string& folder) const {
  const fs::path dir = akar_ / folder;
  std::vector<std::string> nama;
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    // A folder nothing was written to yet may not exist; it lists as empty.
    if (errno == ENOENT) return nama;
    return galatSistem("cannot list", dir, errno);
  }
  // Temporaries of writes in progress or cut short start with "." and fail the name rule.
  while (dirent* e = ::readdir(d)) {
    if (!namaSimpananSah(e->d_name)) continue;
    struct stat st {};
    // Links are judged as links and skipped, which matches baca refusing them. An entry that
    // vanished since readdir is skipped too.
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    nama.emplace_back(e->d_name);
  }
  ::closedir(d);
  // readdir gives no useful order. Names compare as bytes, so "10" comes before "9".
  std::sort(nama.begin(), nama.end());
  return nama;
}

Hasil<void> LayananSimpanan::hapus(const std::string& folder, const std::string& nama) {
  const fs::path dir = akar_ / folder;
  const fs::path p = dir / nama;
  if (::unlink(p.c_str()) != 0) {
    // Removing an entry that is already gone succeeds, so a repeated call does no harm.
    if (errno == ENOENT) return {};
    return galatSistem("cannot remove", p, errno);
  }
  // A sale removed from the queue once sent must stay removed after a power cut.
  sinkronDirektori(dir);
  return {};
}

void LayananSimpanan::daftarkan(Jembatan& j) {
  j.daftar("simpanan.tulis", [this](const Json& a) -> Hasil<Json> {
    // Read in its own statement before the name, as C++ leaves the order of call arguments open; a
    // bad folder is thus reported first.
    auto folder = argFolder(a);
    auto nama = argNama(a);
    auto h = tulis(folder, nama, argTeks(a, "isi"));
    if (!h) return h.galat();
    return nullptr;
  });
  j.daftar("simpanan.baca", [this](const Json& a) -> Hasil<Json> {
    auto folder = argFolder(a);
    auto h = baca(folder, argNama(a));
    if (!h) return h.galat();
    if (!*h) return nullptr;
    return Json(std::move(**h));
  });
  j.daftar("simpanan.daftar", [this](const Json& a) -> Hasil<Json> {
    auto h = daftar(argFolder(a));
    if (!h) return h.galat();
    return Json(*h);
  });
  j.daftar("simpanan.hapus", [this](const Json& a) -> Hasil<Json> {
    auto folder = argFolder(a);
    auto h = hapus(folder, argNama(a));
    if (!h) return h.galat();
    return nullptr;
  });
}

}  // namespace tendara
