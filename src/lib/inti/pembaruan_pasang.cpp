#include "pembaruan_pasang.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "tulis_atomik.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* FOLDER_TERKUNCI =
    "Folder program Tendara tidak dapat ditulis, jadi pembaruan tidak dapat dipasang. "
    "Pasang ulang Tendara di folder milik Anda atau perbarui melalui pengelola paket.";

// The owner, group or other bits of `st` that apply to `siapa`, as rwx in the low three bits.
unsigned hakUntuk(const struct stat& st, const Identitas& siapa) {
  if (st.st_uid == siapa.uid) return (st.st_mode >> 6) & 7;
  bool anggota = st.st_gid == siapa.gid || std::find(siapa.grup.begin(), siapa.grup.end(), st.st_gid) != siapa.grup.end();
  return anggota ? (st.st_mode >> 3) & 7 : st.st_mode & 7;
}

}  // namespace

Hasil<fs::path> jalurProgramBerjalan() {
  std::error_code ec;
  fs::path jalur = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return Galat::sistem("cannot read /proc/self/exe: " + ec.message());
  // The link names "PATH (deleted)" once the file is gone: only a path that is still the
  // running image is ours.
  struct stat diri {}, berkas {};
  if (::stat("/proc/self/exe", &diri) != 0 || ::stat(jalur.c_str(), &berkas) != 0 || diri.st_dev != berkas.st_dev ||
      diri.st_ino != berkas.st_ino)
    return Galat::sistem("the running program's file was replaced or removed: " + jalur.string());
  return jalur;
}

Identitas Identitas::prosesIni() {
  Identitas i{::geteuid(), ::getegid(), {}};
  int n = ::getgroups(0, nullptr);
  if (n > 0) {
    i.grup.resize(static_cast<std::size_t>(n));
    n = ::getgroups(n, i.grup.data());
    i.grup.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  return i;
}

Hasil<void> bolehMenggantiProgram(const fs::path& program, const Identitas& siapa) {
  struct stat st {};
  if (program.empty() || ::stat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::cerr << "tendara: update: no program file at " << program << "\n";
    return Galat::sistem("Berkas program Tendara tidak ditemukan, jadi pembaruan tidak dapat dipasang.");
  }
  if (st.st_uid == 0 && siapa.uid != 0) return Galat::ditolak(PESAN_DIPASANG_SISTEM);

  const fs::path dir = program.parent_path();
  struct stat sd {};
  struct statvfs vfs {};
  if (::stat(dir.c_str(), &sd) != 0 || ::statvfs(dir.c_str(), &vfs) != 0) {
    std::cerr << "tendara: update: cannot inspect " << dir << ": " << std::strerror(errno) << "\n";
    return Galat::ditolak(FOLDER_TERKUNCI);
  }
  // Root passes every permission bit, but not a read-only file system (an image mounted from a package).
  if (vfs.f_flag & ST_RDONLY) return Galat::ditolak(FOLDER_TERKUNCI);
  if (siapa.uid == 0) return {};
  if ((hakUntuk(sd, siapa) & 3) != 3) return Galat::ditolak(FOLDER_TERKUNCI);  // write and search
  // In a sticky directory only the owner of a file (or of the directory) may rename over it.
  if ((sd.st_mode & S_ISVTX) && st.st_uid != siapa.uid && sd.st_uid != siapa.uid) return Galat::ditolak(FOLDER_TERKUNCI);
  return {};
}

std::size_t hapusSisaUnduhan(const fs::path& program, uid_t pemilik) {
  if (program.empty()) return 0;
  const std::string namaProgram = program.filename().string();
  const fs::path dir = program.parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return 0;
  DIR* d = ::fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return 0;
  }
  std::size_t dihapus = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string nama = e->d_name;
    if (!namaSementaraMilik(nama, namaProgram)) continue;
    // Looked at before opening: a device or a link is never opened.
    struct stat st {};
    if (::fstatat(dfd, nama.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != pemilik)
      continue;
    int fd = ::openat(dfd, nama.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat dibuka {};
    // A download still running holds its file locked.
    bool basi = ::fstat(fd, &dibuka) == 0 && dibuka.st_dev == st.st_dev && dibuka.st_ino == st.st_ino &&
                ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct stat kini {};
    if (basi && ::fstatat(dfd, nama.c_str(), &kini, AT_SYMLINK_NOFOLLOW) == 0 && kini.st_dev == st.st_dev &&
        kini.st_ino == st.st_ino && ::unlinkat(dfd, nama.c_str(), 0) == 0)
      ++dihapus;
    ::close(fd);
  }
  ::closedir(d);
  if (dihapus > 0) std::cerr << "tendara: removed " << dihapus << " unfinished update download(s) from " << dir << "\n";
  return dihapus;
}

}  // namespace tendara
