/*
 * Builds the settings object from the build-time constants and, in automation builds, lets
 * non-empty environment variables replace some of them.
 */
#include "konfigurasi.h"

#include <cstdlib>

namespace tendara {

Konfigurasi Konfigurasi::dariBangunan() {
  auto teks = [](std::string_view v) { return std::string(v); };
  // Filled by position, so the order must match the members' declaration; all nine are strings, so
  // a swap would still compile. The two millisecond limits stay 0.
  Konfigurasi k{teks(konfigurasi::ASAL_BACKEND),   teks(konfigurasi::HOST_MEDIA),     teks(konfigurasi::HOST_PEMBARUAN),
                teks(konfigurasi::KUNCI_PEMBARUAN), teks(konfigurasi::HOST_MASUK_WEB), teks(konfigurasi::SITUS_WEB),
                teks(konfigurasi::HALAMAN_PRODUK), teks(konfigurasi::SUREL_DUKUNGAN), teks(konfigurasi::DOMAIN_PRODUKSI)};
#ifdef TENDARA_OTOMASI
  // Test builds only: each journey points the program at its own backend.
  auto ganti = [](std::string& nilai, const char* env) {
    if (const char* v = std::getenv(env); v && *v) nilai = v;
  };
  ganti(k.asalBackend, "TENDARA_UJI_ASAL_BACKEND");
  ganti(k.hostMedia, "TENDARA_UJI_HOST_MEDIA");
  ganti(k.hostPembaruan, "TENDARA_UJI_HOST_PEMBARUAN");
  ganti(k.kunciPembaruan, "TENDARA_UJI_KUNCI_PEMBARUAN");
  ganti(k.hostMasukWeb, "TENDARA_UJI_HOST_MASUK_WEB");
  auto gantiMs = [](long long& nilai, const char* env) {
    if (const char* v = std::getenv(env); v && *v) {
      char* akhir = nullptr;
      long long ms = std::strtoll(v, &akhir, 10);
      // The whole text must be a positive number: "1500" is taken, while "15s", "0" and "-3" leave
      // the field as it was.
      if (*akhir == '\0' && ms > 0) nilai = ms;
    }
  };
  gantiMs(k.batasMacetRelayMs, "TENDARA_UJI_BATAS_MACET_MS");
  gantiMs(k.jedaUlangJualMs, "TENDARA_UJI_JEDA_ULANG_MS");
#endif
  return k;
}

}  // namespace tendara
