// The update service: check, and download-and-install with progress events.
#include "layanan/layanan.h"

namespace tendara {

void daftarkanPembaruan(Jembatan& j, LayananPembaruan& pembaruan, SaluranPeristiwa& peristiwa) {
  const std::atomic<bool>* berhenti = &j.berhenti();
  j.daftar(
      "updater.check", [&pembaruan, berhenti](const Json&) -> Hasil<Json> { return pembaruan.periksa(berhenti); },
      Benang::Latar);
  j.daftar(
      "updater.download_and_install",
      [&j, &pembaruan, &peristiwa, berhenti](const Json&) -> Hasil<Json> {
        // Events go the answer's way to the GUI thread, so the page has them all before the answer.
        auto kemajuan = [&j, &peristiwa](const Json& muatan) {
          j.keGui([&peristiwa, muatan] { peristiwa.kirimPeristiwa(std::string(PERISTIWA_KEMAJUAN), muatan); });
        };
        return pembaruan.unduhDanPasang(kemajuan, berhenti);
      },
      Benang::Latar);
}

}  // namespace tendara
