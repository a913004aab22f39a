/*
 * Decodes each call's arguments, then relays them with limits fixed at registration.
 */
#include "api/perintah_api.h"

namespace tendara {

void daftarkanPerintahApi(Jembatan& j, std::string asal, api::BatasWaktu batas) {
  // Keeps the stop flag's address, so the flag must outlive every call.
  const api::Opsi opsi{batas, &j.berhenti()};
  j.daftar(
      "api",
      [asal = std::move(asal), opsi](const Json& args) -> Hasil<Json> {
        auto p = api::bacaArgumen(args);
        if (!p) return p.galat();
        return api::kirim(asal, *p, opsi);
      },
      Benang::LatarSinggah);
}

}  // namespace tendara
