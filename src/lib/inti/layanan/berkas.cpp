/*
 * Answers the page's file and path commands: a handler reads its JSON arguments and, if it touches
 * the disk, works on the resolved path that izinkan returns, not on the text received. izinkan
 * accepts paths under the two roots and, for writes, one granted earlier through izinkanSekali.
 * The grants are shared state behind a mutex. Registered handlers hold `this`, so the service must
 * outlive their use by the bridge.
 */
#include "layanan/berkas.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "jalur.h"
#include "tulis_atomik.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

// `err` is passed by value, so errno is read before the text is built, which could change it.
Galat galatSistem(const char* apa, const fs::path& p, int err) {
  return Galat::sistem(std::string(apa) + " " + p.string() + ": " + std::strerror(err));
}

Galat diLuar(const std::string& jalur) { return Galat::ditolak("path outside the allowed directories: " + jalur); }

}  // namespace

// `akar_` copies the members, not the parameters, which are already moved from; this relies on
// both members being declared before it.
LayananBerkas::LayananBerkas(fs::path dataLokal, fs::path data)
    : dataLokal_(std::move(dataLokal)), data_(std::move(data)), akar_{dataLokal_, data_} {}

std::optional<fs::path> LayananBerkas::izinkan(const std::string& jalur, bool untukTulis) {
  if (jalur.empty()) return std::nullopt;
  const fs::path p(jalur);
  for (const auto& akar : akar_) {
    if (auto r = dalamAkar(akar, p)) return r;
  }
  if (!untukTulis) return std::nullopt;
  // Everything lies under "/": this only resolves the path the way the dialog's choice was resolved.
  auto r = dalamAkar("/", p);
  std::lock_guard lk(m_);
  // Lookup and removal are one step under the lock, so two writes cannot share a grant. It is
  // spent before the write is tried.
  if (r && sekali_.erase(*r) > 0) return r;
  return std::nullopt;
}

// Stored in resolved form because izinkan looks up the resolved form; granting the same path twice
// before a write still allows only one.
void LayananBerkas::izinkanSekali(const fs::path& p) {
  auto r = dalamAkar("/", p);
  if (!r) return;
  std::lock_guard lk(m_);
  sekali_.insert(*r);
}

Hasil<Json> LayananBerkas::ada(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto p = izinkan(jalur, false);
  if (!p) return diLuar(jalur);
  struct stat st {};
  return ::stat(p->c_str(), &st) == 0;
}

Hasil<Json> LayananBerkas::buatDirektori(const Json& args) {
  auto jalur = argTeks(args, "path");
  bool rekursif = args.contains("recursive") && !args["recursive"].is_null() && argBool(args, "recursive");
  auto p = izinkan(jalur, false);
  if (!p) return diLuar(jalur);
  if (!rekursif) {
    if (::mkdir(p->c_str(), 0700) != 0) return galatSistem("cannot create directory", *p, errno);
    return nullptr;
  }
  // Every prefix of the resolved path is either an ancestor of a root or inside one.
  fs::path kini;
  for (const auto& bagian : *p) {
    kini /= bagian;
    // For /a/b this tries /, /a and /a/b in turn; those that exist are passed over.
    if (::mkdir(kini.c_str(), 0700) != 0 && errno != EEXIST) return galatSistem("cannot create directory", kini, errno);
  }
  struct stat st {};
  // EEXIST also comes up for a plain file, so the finished path is checked here.
  if (::stat(p->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Galat::sistem("not a directory: " + p->string());
  return nullptr;
}

Hasil<Json> LayananBerkas::metadata(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto p = izinkan(jalur, false);
  if (!p) return diLuar(jalur);
  struct stat st {};
  if (::stat(p->c_str(), &st) != 0) return galatSistem("cannot read the metadata of", *p, errno);
  long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
  return Json{{"isFile", S_ISREG(st.st_mode)},
              {"isDirectory", S_ISDIR(st.st_mode)},
              {"size", static_cast<long long>(st.st_size)},
              {"mtime", mtime}};
}

Hasil<Json> LayananBerkas::tulis(const Json& args) {
  auto jalur = argTeks(args, "path");
  auto data = args.find("data");
  const auto bukanBait = Galat::argumen("`data` must be a list of byte values");
  if (data == args.end() || !data->is_array()) return bukanBait;
  std::string isi;
  isi.reserve(data->size());
  for (const auto& b : *data) {
    // Floats such as 1.5 match neither integer type; an unsigned value too big for long long turns
    // negative and is refused too.
    bool bait = (b.is_number_unsigned() || b.is_number_integer()) && b.get<long long>() >= 0 && b.get<long long>() <= 255;
    if (!bait) return bukanBait;
    isi += static_cast<char>(b.get<int>());
  }

  bool dalamData = false;
  // izinkan does not tell a root from a grant, so the roots are asked again to pick the file mode.
  for (const auto& akar : akar_) dalamData = dalamData || dalamAkar(akar, fs::path(jalur)).has_value();
  auto p = izinkan(jalur, true);
  if (!p) return diLuar(jalur);

  // Like any file write, the directory must already be there.
  struct stat st {};
  if (::stat(p->parent_path().c_str(), &st) != 0) return galatSistem("cannot write", *p, errno);
  if (!S_ISDIR(st.st_mode)) return galatSistem("cannot write", *p, ENOTDIR);
  // Files of the data directories are user-only; a file the user saved elsewhere is an ordinary document.
  auto hasil = tulisAtomik(*p, isi, dalamData ? 0600 : 0644);
  if (!hasil) return hasil.galat();
  return nullptr;
}

Hasil<Json> LayananBerkas::gabung(const Json& args) {
  auto daftar = args.find("paths");
  const auto bukanTeks = Galat::argumen("`paths` must be a list of text");
  if (daftar == args.end() || !daftar->is_array()) return bukanTeks;
  fs::path hasil;
  for (const auto& bagian : *daftar) {
    if (!bagian.is_string()) return bukanTeks;
    // An absolute part replaces what came before: "a" then "/b" gives "/b".
    hasil /= bagian.get<std::string>();
  }
  // "a", "..", "b/" normalises to "b/", and the loop then drops the slash; an empty list ends as
  // ".".
  std::string teks = hasil.lexically_normal().string();
  while (teks.size() > 1 && teks.back() == '/') teks.pop_back();
  return teks.empty() ? std::string(".") : teks;
}

void LayananBerkas::daftarkan(Jembatan& j) {
  // With no Benang given, these handlers run on the GUI thread and answer before panggil returns.
  j.daftar("fs.exists", [this](const Json& a) { return ada(a); });
  j.daftar("fs.mkdir", [this](const Json& a) { return buatDirektori(a); });
  j.daftar("fs.stat", [this](const Json& a) { return metadata(a); });
  j.daftar("fs.write_file", [this](const Json& a) { return tulis(a); });
  j.daftar("path.join", [this](const Json& a) { return gabung(a); });
  j.daftar("path.app_local_data_dir", [this](const Json&) -> Hasil<Json> { return dataLokal_.string(); });
  j.daftar("path.app_data_dir", [this](const Json&) -> Hasil<Json> { return data_.string(); });
  j.tolak("fs.remove");
  j.tolak("fs.read_file");
}

}  // namespace tendara
