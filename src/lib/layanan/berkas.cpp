/*
 * Answers the page's file commands. A handler that touches the disk first passes its path through
 * izinkan, which gives back a resolved path or nothing, and then works on the resolved path alone;
 * gabung only computes text. One-time grants in sekali_, guarded by m_, are added by izinkanSekali
 * and used up by tulis. Malformed data or path lists throw ArgumenSalah, while refusals and system
 * errors come back as Jawaban::gagal.
 */
#include "lib/layanan/berkas.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "lib/jalur.h"
#include "lib/layanan/toko.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

// Takes the error number as an argument, so it is read before the string building here can change
// errno.
Jawaban galatSistem(const char* apa, const fs::path& p, int err) {
  return Jawaban::gagal(std::string(apa) + " " + p.string() + ": " + std::strerror(err));
}

Jawaban ditolak(const std::string& jalur) {
  return Jawaban::gagal("path outside the allowed directories: " + jalur);
}

}  // namespace

LayananBerkas::LayananBerkas(std::vector<fs::path> akar) : akar_(std::move(akar)) {}

std::optional<fs::path> LayananBerkas::izinkan(const std::string& jalur, bool untukTulis) {
  if (jalur.empty()) return std::nullopt;
  const fs::path p(jalur);
  for (const auto& akar : akar_) {
    // Roots are tried first, so a write inside a root never uses up a one-time grant.
    if (auto r = dalamAkar(akar, p)) return r;
  }
  if (!untukTulis) return std::nullopt;
  // Everything lies under "/": this only resolves the path the way the dialog's choice was resolved.
  auto r = dalamAkar("/", p);
  std::lock_guard lk(m_);
  // The erase both tests and spends the grant under one lock, so two simultaneous writes cannot
  // share it.
  if (r && sekali_.erase(*r) > 0) return r;
  return std::nullopt;
}

void LayananBerkas::izinkanSekali(const fs::path& p) {
  auto r = dalamAkar("/", p);
  if (!r) return;
  std::lock_guard lk(m_);
  sekali_.insert(*r);
}

Jawaban LayananBerkas::ada(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto p = izinkan(jalur, false);
  if (!p) return ditolak(jalur);
  struct stat st {};
  // Any stat failure counts as absent. Since stat follows links, a dangling link is absent too.
  return Jawaban::berhasil(::stat(p->c_str(), &st) == 0);
}

Jawaban LayananBerkas::buatDirektori(const Json& args) {
  auto jalur = argTeks(args, "path");
  // A missing or null `recursive` means false.
  bool rekursif = args.contains("recursive") && !args["recursive"].is_null() && argBool(args, "recursive");
  auto p = izinkan(jalur, false);
  if (!p) return ditolak(jalur);
  if (!rekursif) {
    // Without `recursive`, an existing directory or a missing parent is an error.
    if (::mkdir(p->c_str(), 0700) != 0) return galatSistem("cannot create directory", *p, errno);
    return Jawaban::berhasil();
  }
  // Every prefix of the resolved path is either an ancestor of a root or inside one.
  fs::path kini;
  for (const auto& bagian : *p) {
    kini /= bagian;
    if (::mkdir(kini.c_str(), 0700) != 0 && errno != EEXIST) {
      return galatSistem("cannot create directory", kini, errno);
    }
  }
  struct stat st {};
  // EEXIST is also what mkdir reports for an ordinary file, so the last part still has to be
  // proved a directory.
  if (::stat(p->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return Jawaban::gagal("not a directory: " + p->string());
  }
  return Jawaban::berhasil();
}

Jawaban LayananBerkas::metadata(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto p = izinkan(jalur, false);
  if (!p) return ditolak(jalur);
  struct stat st {};
  if (::stat(p->c_str(), &st) != 0) return galatSistem("cannot read the metadata of", *p, errno);
  // Milliseconds since the epoch: 12 s and 345,678,900 ns give 12,345.
  long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
  return Jawaban::berhasil(Json{{"isFile", S_ISREG(st.st_mode)},
                                {"isDirectory", S_ISDIR(st.st_mode)},
                                {"size", static_cast<long long>(st.st_size)},
                                {"mtime", mtime}});
}

Jawaban LayananBerkas::tulis(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto data = args.find("data");
  if (data == args.end() || !data->is_array()) throw ArgumenSalah("`data` must be a list of byte values");
  std::string isi;
  isi.reserve(data->size());
  for (const auto& b : *data) {
    // The range is checked before narrowing to char: -1, 256 and 1.5 are all refused.
    bool bait = (b.is_number_unsigned() || b.is_number_integer()) && b.get<long long>() >= 0 && b.get<long long>() <= 255;
    if (!bait) throw ArgumenSalah("`data` must be a list of byte values");
    isi += static_cast<char>(b.get<int>());
  }

  bool dalamData = false;
  // izinkan does not tell which rule accepted the path, so the roots are asked separately to
  // choose the file mode below.
  for (const auto& akar : akar_) dalamData = dalamData || dalamAkar(akar, fs::path(jalur)).has_value();
  auto p = izinkan(jalur, true);
  if (!p) return ditolak(jalur);

  // Like any file write, the directory must already be there.
  struct stat st {};
  // tulisAtomik would create missing parents, so this check has to come before it.
  if (::stat(p->parent_path().c_str(), &st) != 0) return galatSistem("cannot write", *p, errno);
  if (!S_ISDIR(st.st_mode)) return galatSistem("cannot write", *p, ENOTDIR);
  // Files of the data directories are user-only; a file the user saved elsewhere is an ordinary document.
  auto galat = tulisAtomik(*p, isi, dalamData ? 0600 : 0644);
  if (!galat.empty()) return Jawaban::gagal(galat);
  return Jawaban::berhasil();
}

Jawaban LayananBerkas::gabung(const Json& args) {
  auto daftar = args.find("paths");
  if (daftar == args.end() || !daftar->is_array()) throw ArgumenSalah("`paths` must be a list of text");
  fs::path hasil;
  for (const auto& bagian : *daftar) {
    if (!bagian.is_string()) throw ArgumenSalah("`paths` must be a list of text");
    // An absolute part replaces everything before it: "a" then "/b" gives "/b".
    hasil /= bagian.get<std::string>();
  }
  // Resolves dots as text, without looking at the disk: "a/../b/" becomes "b/", and the loop below
  // trims it to "b". An empty list ends up as ".".
  std::string teks = hasil.lexically_normal().string();
  while (teks.size() > 1 && teks.back() == '/') teks.pop_back();
  return Jawaban::berhasil(teks.empty() ? std::string(".") : teks);
}

void LayananBerkas::daftarkan(Jembatan& j) {
  auto perintah = [this](const char* nama, Jawaban (LayananBerkas::*f)(const Json&)) {
    // The handler keeps `this`, so the service must outlive the bridge's use of these commands.
    return Perintah{nama, true, [this, f](const Json& a) { return (this->*f)(a); }, nullptr};
  };
  j.daftar(perintah("fs.exists", &LayananBerkas::ada));
  j.daftar(perintah("fs.mkdir", &LayananBerkas::buatDirektori));
  j.daftar(perintah("fs.stat", &LayananBerkas::metadata));
  j.daftar(perintah("fs.write_file", &LayananBerkas::tulis));
  j.daftar(perintah("path.join", &LayananBerkas::gabung));
}

}  // namespace tendara
