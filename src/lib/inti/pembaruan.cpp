#include "pembaruan.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>
#include <iostream>

#include "konfigurasi.h"
#include "pembaruan_minisign.h"
#include "pembaruan_versi.h"
#include "tugas_latar.h"
#include "tulis_atomik.h"

namespace tendara {

namespace {

constexpr const char* MANIFES_RUSAK = "Manifes pembaruan dari server tidak dapat dibaca.";
constexpr const char* PESAN_DIHENTIKAN = "Pembaruan dihentikan karena Tendara ditutup.";
// Progress reaches the page at most this often; the lengths it carries still add up.
constexpr std::chrono::milliseconds JEDA_KEMAJUAN{100};

Json peristiwa(const char* nama, Json data) { return Json{{"event", nama}, {"data", std::move(data)}}; }

Hasil<minisign::Kunci> kunciTerpasang(const std::string& kunci) {
  if (kunci.empty()) return Galat::ditolak("Program ini tidak membawa kunci tanda tangan pembaruan.");
  return minisign::bacaKunciTerpasang(kunci);
}

}  // namespace

Hasil<Rilis> bacaManifes(std::string_view teks) {
  auto urai = uraiJsonTerbatas(teks);
  if (!urai.sah || urai.terlaluDalam || !urai.nilai.is_object()) return Galat::sistem(MANIFES_RUSAK);
  const Json& m = urai.nilai;
  Rilis r;
  auto versi = m.find("version");
  if (versi == m.end() || !versi->is_string() || !uraiVersi(versi->get<std::string>()))
    return Galat::sistem("Versi pada manifes pembaruan tidak sah.");
  r.versi = versi->get<std::string>();
  if (auto catatan = m.find("notes"); catatan != m.end() && !catatan->is_null()) {
    if (!catatan->is_string()) return Galat::sistem(MANIFES_RUSAK);
    r.catatan = catatan->get<std::string>();
  }
  const std::string platform(PLATFORM_PEMBARUAN);
  auto semua = m.find("platforms");
  if (semua == m.end() || !semua->is_object()) return Galat::sistem(MANIFES_RUSAK);
  auto milikIni = semua->find(platform);
  if (milikIni == semua->end())
    return Galat::sistem("Server pembaruan belum menyediakan Tendara untuk " + platform + ".");
  auto url = milikIni->is_object() ? milikIni->find("url") : milikIni->end();
  auto tanda = milikIni->is_object() ? milikIni->find("signature") : milikIni->end();
  if (url == milikIni->end() || tanda == milikIni->end() || !url->is_string() || !tanda->is_string())
    return Galat::sistem("Manifes pembaruan untuk " + platform + " tidak lengkap.");
  r.alamatPaket = url->get<std::string>();
  r.tanda = tanda->get<std::string>();
  return r;
}

Hasil<void> periksaAlamatPaket(const std::string& alamat, const std::string& hostPembaruan) {
  if (!pembaruan::diHostPembaruan(alamat, hostPembaruan)) {
    std::cerr << "tendara: update: package address refused: " << alamat << "\n";
    return Galat::ditolak("Alamat paket pembaruan tidak diizinkan: paket hanya diunduh dari server pembaruan Tendara.");
  }
  return {};
}

Hasil<Json> LayananPembaruan::periksa(const std::atomic<bool>* berhenti) {
  if (auto k = kunciTerpasang(opsi_.kunci); !k) return k.galat();
  const std::string alamat = opsi_.hostPembaruan + std::string(konfigurasi::JALUR_MANIFES);
  std::string teks;
  auto h = pembaruan::unduh(alamat, opsi_.hostPembaruan, "manifes pembaruan", opsi_.batas, opsi_.batas.maksManifes,
                            opsi_.batas.totalManifes, berhenti,
                            {[](std::optional<std::uint64_t>) {},
                             [&teks](const char* d, std::size_t n) -> Hasil<void> {
                               teks.append(d, n);
                               return {};
                             }});
  if (!h) return h.galat();
  auto rilis = bacaManifes(teks);
  if (!rilis) return rilis.galat();
  if (auto a = periksaAlamatPaket(rilis->alamatPaket, opsi_.hostPembaruan); !a) return a.galat();
  if (auto t = minisign::bacaTandaBase64(rilis->tanda); !t) return t.galat();

  std::lock_guard lk(m_);
  if (!lebihBaru(rilis->versi, opsi_.versiKini)) {
    ditemukan_.reset();
    return nullptr;
  }
  Json jawab{{"version", rilis->versi}, {"body", rilis->catatan}};
  // An update the install would refuse (a program the package manager owns) is not offered for
  // download: the page says why instead.
  if (auto boleh = bolehMenggantiProgram(opsi_.program, opsi_.siapa); !boleh)
    jawab["tidak-dapat-dipasang"] = boleh.galat().pesan;
  ditemukan_ = std::move(rilis).nilai();
  return jawab;
}

Hasil<Json> LayananPembaruan::unduhDanPasang(const std::function<void(const Json&)>& kemajuan,
                                             const std::atomic<bool>* berhenti) {
  if (sibuk_.exchange(true)) return Galat::ditolak("Pembaruan sedang diunduh.");
  std::optional<Rilis> rilis;
  {
    std::lock_guard lk(m_);
    rilis = ditemukan_;
  }
  Hasil<Json> hasil = rilis ? unduhDanPasangRilis(*rilis, kemajuan, berhenti)
                            : Hasil<Json>(Galat::ditolak("Belum ada pembaruan yang ditemukan. Periksa pembaruan terlebih dahulu."));
  sibuk_ = false;
  return hasil;
}

Hasil<Json> LayananPembaruan::unduhDanPasangRilis(const Rilis& rilis, const std::function<void(const Json&)>& kemajuan,
                                                  const std::atomic<bool>* berhenti) {
  if (!lebihBaru(rilis.versi, opsi_.versiKini))
    return Galat::ditolak("Versi " + rilis.versi + " tidak lebih baru dari versi yang berjalan (" + opsi_.versiKini +
                          "): pembaruan ditolak.");
  auto kunci = kunciTerpasang(opsi_.kunci);
  if (!kunci) return kunci.galat();
  auto tanda = minisign::bacaTandaBase64(rilis.tanda);
  if (!tanda) return tanda.galat();
  // The version in the signed comment is what keeps an older signed package from passing for a
  // newer release (the manifest is not signed): without one the package is refused unread.
  if (minisign::entriKomentar(*tanda, "version").empty()) {
    std::cerr << "tendara: update: the signature's trusted comment names no version: " << tanda->komentarTepercaya
              << "\n";
    return Galat::ditolak(PESAN_VERSI_TAK_PASTI);
  }
  if (auto a = periksaAlamatPaket(rilis.alamatPaket, opsi_.hostPembaruan); !a) return a.galat();

  // Refused before a byte is downloaded: a program this user cannot replace.
  if (auto boleh = bolehMenggantiProgram(opsi_.program, opsi_.siapa); !boleh) return boleh.galat();
  struct stat lama {};
  if (::stat(opsi_.program.c_str(), &lama) != 0) return Galat::sistem("Berkas program Tendara tidak ditemukan.");

  auto gagalPasang = [](const Galat& g) {
    std::cerr << "tendara: update: " << g.pesan << "\n";
    return Galat::sistem("Gagal memasang pembaruan: berkas program tidak dapat diganti.");
  };
  // Beside the program, so the final rename stays on one file system. Nobody runs it until it
  // verifies: user-only until then.
  auto sementara = BerkasSementara::buat(opsi_.program, 0600);
  if (!sementara) return gagalPasang(sementara.galat());
  // Held while the download runs, so a start-up clearing what a closed one left skips this file.
  ::flock(sementara->fd(), LOCK_EX | LOCK_NB);

  using Jam = std::chrono::steady_clock;
  std::uint64_t tertunda = 0;
  auto terakhir = Jam::now();
  auto kirimTertunda = [&] {
    if (tertunda == 0) return;
    kemajuan(peristiwa("Progress", Json{{"chunkLength", tertunda}}));
    tertunda = 0;
    terakhir = Jam::now();
  };
  auto unduhan = pembaruan::unduh(
      rilis.alamatPaket, opsi_.hostPembaruan, "paket pembaruan", opsi_.batas, opsi_.batas.maksPaket,
      std::chrono::milliseconds(0), berhenti,
      {[&](std::optional<std::uint64_t> panjang) {
         Json data = Json::object();
         if (panjang) data["contentLength"] = *panjang;
         kemajuan(peristiwa("Started", std::move(data)));
       },
       [&](const char* d, std::size_t n) -> Hasil<void> {
         if (auto t = sementara->tulis(d, n); !t) {
           std::cerr << "tendara: update: " << t.galat().pesan << "\n";
           return Galat::sistem("Gagal menyimpan paket pembaruan di folder program.");
         }
         tertunda += n;
         if (Jam::now() - terakhir >= JEDA_KEMAJUAN) kirimTertunda();
         return {};
       }});
  if (!unduhan) return unduhan.galat();
  kirimTertunda();

  // Closing waits only a moment for this task: what follows (reading the whole package again,
  // syncing it) is left undone, and the temporary file goes with the stop.
  auto ditutup = [berhenti] { return berhenti && berhenti->load(); };
  if (ditutup()) return Galat::sistem(PESAN_DIHENTIKAN);
  if (auto v = minisign::verifikasi(*kunci, *tanda, sementara->fd()); !v) return v.galat();
  // The signed version must be the one the manifest names.
  if (auto versiBertanda = minisign::entriKomentar(*tanda, "version"); versiBertanda != rilis.versi)
    return Galat::ditolak("Versi pada tanda tangan paket (" + versiBertanda + ") tidak sama dengan versi pembaruan (" +
                          rilis.versi + ").");

  // The download took a while: a package manager may have installed over the program since.
  if (auto boleh = bolehMenggantiProgram(opsi_.program, opsi_.siapa); !boleh) return boleh.galat();
  if (::stat(opsi_.program.c_str(), &lama) != 0) return Galat::sistem("Berkas program Tendara tidak ditemukan.");
  if (ditutup()) return Galat::sistem(PESAN_DIHENTIKAN);
  if (auto m = sementara->aturMode(lama.st_mode & 0777); !m) return gagalPasang(m.galat());
  if (auto p = sementara->pasang(); !p) return gagalPasang(p.galat());
  kemajuan(peristiwa("Finished", Json::object()));
  return nullptr;
}

bool hentikanTugasSaatTutup(TugasLatar& latar, const LayananPembaruan& pembaruan, std::chrono::milliseconds biasa) {
  if (latar.hentikan(biasa)) return true;
  // Leaving now would leave the download's temporary file beside the program.
  return pembaruan.sibuk() ? latar.hentikan(TUNGGU_UNDUHAN_BERHENTI) : false;
}

}  // namespace tendara
