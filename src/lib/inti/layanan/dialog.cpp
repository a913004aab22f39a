// The dialog service: dialog.save.
#include "layanan/dialog.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "layanan/layanan.h"

namespace tendara {

namespace fs = std::filesystem;

namespace {

// Reads filters[i]; the message names the entry so the page's author finds it.
Hasil<SaringanBerkas> uraiSaringan(const Json& f, std::size_t i) {
  const std::string di = "`filters[" + std::to_string(i) + "]";
  if (!f.is_object()) return Galat::argumen(di + "` must be an object with `name` and `extensions`");
  auto nama = f.find("name");
  if (nama == f.end() || !nama->is_string()) return Galat::argumen(di + ".name` must be text");
  auto ekstensi = f.find("extensions");
  const auto bukanDaftar = Galat::argumen(di + ".extensions` must be a non-empty list of text");
  if (ekstensi == f.end() || !ekstensi->is_array() || ekstensi->empty()) return bukanDaftar;
  SaringanBerkas s{nama->get<std::string>(), {}};
  for (const auto& e : *ekstensi) {
    if (!e.is_string()) return bukanDaftar;
    s.ekstensi.push_back(e.get<std::string>());
  }
  return s;
}

#ifdef TENDARA_OTOMASI
// The stand-in for the window in driven builds: the journey reads the one line to see what the
// page offered, and decides the answer through the environment.
void simpanOtomasi(const PermintaanSimpan& p, const std::string& folder, const DialogSimpan::Selesai& selesai) {
  Json saringan = Json::array();
  for (const auto& s : p.saringan) saringan.push_back({{"nama", s.nama}, {"ekstensi", s.ekstensi}});
  Json baris = {{"nama", p.nama}, {"saringan", saringan}};
  std::cerr << "tendara-dialog-simpan " << baris.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (folder.empty()) return selesai(std::nullopt);
  selesai(folder + "/" + (p.nama.empty() ? std::string("tanpa-nama") : p.nama));
}
#endif

}  // namespace

Hasil<PermintaanSimpan> uraiPermintaanSimpan(const Json& a) {
  PermintaanSimpan p;
  if (auto it = a.find("defaultPath"); it != a.end() && !it->is_null()) {
    if (!it->is_string()) return Galat::argumen("`defaultPath` must be text");
    auto teks = it->get<std::string>();
    // The toolkit would cut the text at a NUL and suggest another name than the one asked for.
    if (teks.find('\0') != std::string::npos) return Galat::argumen("`defaultPath` must not contain NUL");
    const fs::path jalur(teks);
    const auto nama = jalur.filename().string();
    if (nama == "." || nama == "..") {
      p.folder = teks;  // names a folder, not a file
    } else {
      p.nama = nama;
      if (jalur.has_parent_path()) p.folder = jalur.parent_path().string();
    }
  }
  if (auto it = a.find("filters"); it != a.end() && !it->is_null()) {
    if (!it->is_array()) return Galat::argumen("`filters` must be a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto s = uraiSaringan((*it)[i], i);
      if (!s) return s.galat();
      p.saringan.push_back(std::move(*s));
    }
  }
  return p;
}

std::string polaEkstensi(std::string_view ekstensi) {
  std::string pola = "*.";
  for (char c : ekstensi) {
    const bool kecil = c >= 'a' && c <= 'z', besar = c >= 'A' && c <= 'Z';
    if (!kecil && !besar) {
      pola += c;
      continue;
    }
    const char k = kecil ? c : static_cast<char>(c - 'A' + 'a');
    pola += {'[', k, static_cast<char>(k - 'a' + 'A'), ']'};
  }
  return pola;
}

void daftarkanDialog(Jembatan& j, DialogSimpan& dialog, LayananBerkas& berkas) {
  j.daftarTunda("dialog.save", [&dialog, &berkas](const Json& args, BalasTunda balas) {
    auto permintaan = uraiPermintaanSimpan(args);
    if (!permintaan) return balas(permintaan.galat());

    // A toolkit that calls back twice must not grant a second path.
    auto sudah = std::make_shared<std::atomic<bool>>(false);
    DialogSimpan::Selesai selesai = [&berkas, balas, sudah](Hasil<std::optional<std::string>> h) {
      if (sudah->exchange(true)) return;
      if (!h) return balas(h.galat());
      if (!h->has_value()) return balas(nullptr);  // cancelled: nothing is granted
      std::string jalur = std::move(**h);
      if (!fs::path(jalur).is_absolute()) return balas(Galat::sistem("the save dialog gave no absolute path"));
      // The page's one write there is allowed before the page learns the path.
      berkas.izinkanSekali(jalur);
      balas(std::move(jalur));
    };
#ifdef TENDARA_OTOMASI
    if (const char* folder = std::getenv(VAR_SIMPAN_KE)) return simpanOtomasi(*permintaan, folder, selesai);
#endif
    dialog.tanyaSimpan(*permintaan, std::move(selesai));
  });
}

}  // namespace tendara
