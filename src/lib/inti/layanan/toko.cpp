/*
 * Holds settings as JSON objects in memory, each backed by one file, and serves them to the page
 * by path and key. Every command goes through DaftarToko::buka, which resolves the path and
 * returns the one shared store for it, loading it on first use. Setting and deleting change memory
 * only; nothing reaches the disk until simpan is called. `kunci_` in a store guards its values,
 * while `kunciSimpan_` puts saves in line and is taken first.
 */
#include "layanan/toko.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "jalur.h"
#include "layanan/layanan.h"
#include "tulis_atomik.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

// Reads a whole file; errno is kept for the caller when it fails.
bool bacaBerkas(const fs::path& p, std::string& isi) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const int e = bacaSemua(fd, isi);
  ::close(fd);
  // Set after the close, which could change errno; muat reads it to tell a missing file from other
  // failures.
  errno = e;
  return e == 0;
}

// Writes one member per line: {"a":1,"b":[2]} becomes "{", then "a":1, then "b":[2], then "}".
std::string tulisanBerkas(const Json& isi) {
  if (isi.empty()) return "{}\n";
  std::string teks = "{\n";
  bool pertama = true;
  for (const auto& [kunci, nilai] : isi.items()) {
    if (!pertama) teks += ",\n";
    pertama = false;
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw and stop the save.
    teks += Json(kunci).dump(-1, ' ', false, Json::error_handler_t::replace);
    teks += ':';
    teks += nilai.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return teks + "\n}\n";
}

}  // namespace

BerkasToko::BerkasToko(fs::path jalur) : jalur_(std::move(jalur)) {}

void BerkasToko::buangSementaraLama() const {
  // A save killed between creating its temporary file and the rename leaves a user-only copy
  // of the settings behind. Only this file's own temporaries go, and only regular files.
  const fs::path dir = jalur_.parent_path();
  const std::string nama = jalur_.filename().string();
  std::error_code ec;
  // Errors go to `ec` and end the loop, so a directory that does not exist yet simply leaves
  // nothing to clear.
  for (fs::directory_iterator it(dir, ec), akhir; !ec && it != akhir; it.increment(ec)) {
    const fs::path calon = it->path();
    if (!namaSementaraMilik(calon.filename().string(), nama)) continue;
    struct stat st {};
    if (::lstat(calon.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(calon.c_str()) == 0) {
      std::cerr << "tendara: removed " << calon.string() << ", left by a save that did not finish\n";
    }
  }
}

void BerkasToko::muat() {
  std::lock_guard lk(kunci_);
  if (dimuat_) return;
  // Set before reading, so a failed or corrupt load also counts as done and a later store.load
  // cannot wipe values set since.
  dimuat_ = true;
  isi_ = Json::object();
  buangSementaraLama();

  std::string teks;
  if (!bacaBerkas(jalur_, teks)) {
    if (errno != ENOENT) {
      std::cerr << "tendara: cannot read the settings file " << jalur_.string() << ": " << std::strerror(errno)
                << "; starting with empty settings\n";
    }
    return;
  }
  auto nilai = uraiJsonTerbatas(teks);
  // Valid JSON is not enough: a top-level array or number is treated as corrupt too.
  if (nilai.sah && !nilai.terlaluDalam && nilai.nilai.is_object()) {
    isi_ = std::move(nilai.nilai);
    return;
  }

  // Keep the damaged file for inspection rather than overwriting it on the next save.
  // Its content is never printed: it may hold cookies or a password.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  fs::path samping = jalur_;
  // += appends to the file name itself, so the damaged copy stays in the same directory.
  samping += ".rusak-" + std::to_string(ms);
  if (::rename(jalur_.c_str(), samping.c_str()) == 0) {
    std::cerr << "tendara: the settings file " << jalur_.string() << " is corrupt; moved it to " << samping.string()
              << " and started with empty settings\n";
  } else {
    std::cerr << "tendara: the settings file " << jalur_.string() << " is corrupt and could not be moved aside ("
              << std::strerror(errno) << "); started with empty settings\n";
  }
}

Json BerkasToko::ambil(const std::string& kunci) const {
  std::lock_guard lk(kunci_);
  auto it = isi_.find(kunci);
  return it == isi_.end() ? Json(nullptr) : *it;
}

void BerkasToko::atur(const std::string& kunci, Json nilai) {
  std::lock_guard lk(kunci_);
  isi_[kunci] = std::move(nilai);
}

bool BerkasToko::hapus(const std::string& kunci) {
  std::lock_guard lk(kunci_);
  return isi_.erase(kunci) > 0;
}

Hasil<void> BerkasToko::simpan() const {
  std::lock_guard simpanLk(kunciSimpan_);
  std::string teks;
  {
    // The values are turned into text under this lock and written after its release, so reads and
    // changes need not wait for the disk.
    std::lock_guard lk(kunci_);
    teks = tulisanBerkas(isi_);
  }
  return tulisAtomik(jalur_, teks, 0600);
}

Hasil<std::shared_ptr<BerkasToko>> DaftarToko::buka(const std::string& nama) {
  const auto luar = Galat::argumen("store path outside the data directory");
  if (nama.empty()) return luar;
  auto akar = dalamAkar(direktori_, direktori_);
  auto jalur = dalamAkar(direktori_, direktori_ / nama);
  // A name such as "." that resolves to the data directory itself is refused, since a store must
  // be a file inside it.
  if (!akar || !jalur || *jalur == *akar) return luar;

  // Held through muat as well, so a second caller never gets a store that is still loading.
  std::lock_guard lk(kunci_);
  auto& toko = terbuka_[jalur->string()];
  if (!toko) {
    toko = std::make_shared<BerkasToko>(*jalur);
    toko->muat();
  }
  return toko;
}

void daftarkanToko(Jembatan& j, DaftarToko& daftar) {
  auto buka = [&daftar](const Json& a) {
    auto h = daftar.buka(argTeks(a, "path"));
    // Thrown, not returned, so that the handlers can chain straight on the store.
    if (!h) throw ArgumenSalah(h.galat().pesan);
    return std::move(h).nilai();
  };
  j.daftar("store.load", [buka](const Json& a) -> Hasil<Json> {
    buka(a)->muat();
    return nullptr;
  });
  j.daftar("store.get", [buka](const Json& a) -> Hasil<Json> { return buka(a)->ambil(argTeks(a, "key")); });
  j.daftar("store.set", [buka](const Json& a) -> Hasil<Json> {
    // Only an absent member is refused; an explicit null is stored, and store.get then answers the
    // same as for an absent key.
    if (!a.contains("value")) return Galat::argumen("`value` is missing");
    buka(a)->atur(argTeks(a, "key"), a["value"]);
    return nullptr;
  });
  j.daftar("store.delete", [buka](const Json& a) -> Hasil<Json> { return buka(a)->hapus(argTeks(a, "key")); });
  j.daftar("store.save", [buka](const Json& a) -> Hasil<Json> {
    auto h = buka(a)->simpan();
    if (!h) return Galat::sistem("saving the store failed: " + h.galat().pesan);
    return nullptr;
  });
}

}  // namespace tendara
