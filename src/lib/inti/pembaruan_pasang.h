#pragma once
// Where the running program lives, and whether this user may replace it with an update.
#include <sys/types.h>

#include <filesystem>
#include <vector>

#include "hasil.h"

namespace tendara {

// The running program's file, read from /proc/self/exe. Resolved once at start-up: after an
// update has replaced the file, /proc/self/exe names the old, deleted one, and executing it
// would start the old version again. An error when the link does not name the running image.
Hasil<std::filesystem::path> jalurProgramBerjalan();

// Whose rights count when replacing the program: the process's effective ids by default,
// another user's in tests (which run as root, whom no permission bit stops).
struct Identitas {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> grup;  // supplementary groups
  static Identitas prosesIni();
};

inline constexpr const char* PESAN_DIPASANG_SISTEM =
    "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt).";

// Checked before anything is downloaded: the program is a regular file, not owned by root
// unless `siapa` is root (then the package manager owns it), and its directory lets `siapa`
// create and rename files (write and search rights, the sticky bit, a read-only file system).
Hasil<void> bolehMenggantiProgram(const std::filesystem::path& program, const Identitas& siapa);

// Removes what downloads that never finished left beside `program` (the program was closed or
// killed mid-download): entries named as BerkasSementara names the program's temporary file
// ("." + name + "." + 6 letters or digits) that are regular files owned by `pemilik` and that no
// running download holds locked. Links are not followed; nothing else is touched. Returns how
// many went.
std::size_t hapusSisaUnduhan(const std::filesystem::path& program, uid_t pemilik);

}  // namespace tendara
