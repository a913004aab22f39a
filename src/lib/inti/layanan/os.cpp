// The OS information service.
#include "layanan/layanan.h"

namespace tendara {

// Answers the platform and architecture queries from build constants; the handlers read no
// arguments and keep no state.
void daftarkanOs(Jembatan& j) {
  j.daftar("os.platform", [](const Json&) -> Hasil<Json> { return std::string(konfigurasi::PLATFORM); });
  j.daftar("os.arch", [](const Json&) -> Hasil<Json> { return std::string(konfigurasi::ARSITEKTUR); });
}

}  // namespace tendara
