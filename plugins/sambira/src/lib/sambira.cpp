#include "lib/sambira.h"

#include "commands/daftar_perangkat.h"
#include "commands/kirim.h"

namespace tendara {

void daftarkanSambira(Jembatan& j, sambira::OpsiKirim opsi) {
  opsi.berhenti = &j.berhenti();
  j.daftar("daftar_perangkat", [](const Json&) { return sambira::daftarPerangkat(); }, Benang::Latar);
  j.daftar(
      "kirim",
      [opsi](const Json& args) -> Hasil<Json> {
        auto p = sambira::bacaPermintaanKirim(args);
        if (!p) return p.galat();
        // true only when the whole receipt reached the port, so the page can say when it
        // did not; stderr says why.
        return sambira::kirim(*p, opsi) == sambira::AkhirKirim::Terkirim ? Json(true) : Json(nullptr);
      },
      Benang::Latar);
}

}  // namespace tendara
