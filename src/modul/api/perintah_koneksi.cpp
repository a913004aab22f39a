/*
 * Runs the connection probe for a bridge command whose arguments are ignored.
 */
#include "api/perintah_koneksi.h"

namespace tendara {

void daftarkanPerintahKoneksi(Jembatan& j, std::string asal, api::BatasKoneksi batas) {
  // Held as a pointer, so a probe already running sees a later stop.
  const std::atomic<bool>* berhenti = &j.berhenti();
  j.daftar(
      "koneksi",
      [asal = std::move(asal), batas, berhenti](const Json&) -> Hasil<Json> {
        return api::periksaKoneksi(asal, batas, berhenti);
      },
      Benang::Latar);
}

}  // namespace tendara
