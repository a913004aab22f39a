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
        // The page cannot tell a sent receipt from an unsent one; stderr says why.
        sambira::kirim(*p, opsi);
        return Json(nullptr);
      },
      Benang::Latar);
}

}  // namespace tendara
