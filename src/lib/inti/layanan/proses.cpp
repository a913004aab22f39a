// The process service: restarting the program.
#include "layanan/layanan.h"

namespace tendara {

void daftarkanProses(Jembatan& j, MulaiUlang& proses) {
  j.daftar("app.restart", [&proses](const Json&) -> Hasil<Json> {
    proses.mulaiUlang();
    return nullptr;
  });
}

}  // namespace tendara
