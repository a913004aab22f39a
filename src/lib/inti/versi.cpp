// The program's version, on its own so the update journey's second build (tendara-versi-uji)
// differs from the program in this file only.
#include "konfigurasi.h"

namespace tendara::konfigurasi {

#ifdef TENDARA_VERSI_UJI
extern const std::string_view VERSI = TENDARA_VERSI_UJI;
#else
extern const std::string_view VERSI = TENDARA_VERSI;
#endif

}  // namespace tendara::konfigurasi
