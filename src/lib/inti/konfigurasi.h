#pragma once
// Identity and deployment values, fixed at build time.
#include <string>
#include <string_view>

#include "konfigurasi_bangun.h"

namespace tendara::konfigurasi {

inline constexpr std::string_view NAMA_PRODUK = "tendara";
inline constexpr std::string_view JUDUL = "Tendara";
// Defined in versi.cpp alone, so a test build of another version recompiles one small file.
extern const std::string_view VERSI;
inline constexpr std::string_view PENGENAL = "com.vormel.tendara";
inline constexpr std::string_view DESKRIPSI = "Aplikasi kasir dari VORMEL untuk memudahkan semua proses penjualan.";

inline constexpr int LEBAR = 800;
inline constexpr int TINGGI = 600;
inline constexpr std::string_view LABEL_JENDELA = "main";

// The page is served from SKEMA_HALAMAN://app/, cached local files from SKEMA_BERKAS://lokal/.
inline constexpr std::string_view SKEMA_HALAMAN = "tendara-app";
inline constexpr std::string_view ASAL_HALAMAN = "tendara-app://app";
inline constexpr std::string_view SKEMA_BERKAS = "tendara-berkas";
inline constexpr std::string_view SKEMA_TAUTAN = "tendara";
// The bridge's glue script among the page files (built from page/src/jembatan/lem.js).
inline constexpr std::string_view BERKAS_LEM = "lem-jembatan.js";

inline constexpr std::string_view ASAL_BACKEND = TENDARA_ASAL_BACKEND;
inline constexpr std::string_view HOST_MEDIA = TENDARA_HOST_MEDIA;
inline constexpr std::string_view HOST_PEMBARUAN = TENDARA_HOST_PEMBARUAN;
inline constexpr std::string_view JALUR_MANIFES =
    "/vormel/tendara/releases/download/latest/tendara-linux-amd64-AppImage.json";
inline constexpr std::string_view KUNCI_PEMBARUAN = TENDARA_KUNCI_PEMBARUAN;
inline constexpr std::string_view HOST_MASUK_WEB = TENDARA_HOST_MASUK_WEB;
inline constexpr std::string_view SITUS_WEB = TENDARA_SITUS_WEB;
inline constexpr std::string_view HALAMAN_PRODUK = TENDARA_HALAMAN_PRODUK;
inline constexpr std::string_view SUREL_DUKUNGAN = TENDARA_SUREL_DUKUNGAN;
inline constexpr std::string_view DOMAIN_PRODUKSI = TENDARA_DOMAIN_PRODUKSI;

#if defined(__x86_64__)
inline constexpr std::string_view ARSITEKTUR = "x86_64";
#elif defined(__aarch64__)
inline constexpr std::string_view ARSITEKTUR = "aarch64";
#else
inline constexpr std::string_view ARSITEKTUR = "unknown";
#endif
inline constexpr std::string_view PLATFORM = "linux";

}  // namespace tendara::konfigurasi

namespace tendara {

// Deployment values as the running program uses them.
struct Konfigurasi {
  std::string asalBackend, hostMedia, hostPembaruan, kunciPembaruan, hostMasukWeb, situsWeb, halamanProduk,
      surelDukungan, domainProduksi;
  // How long the relay waits with no byte moving; 0 keeps the relay's own limit. Only automation
  // builds set it (TENDARA_UJI_BATAS_MACET_MS), so a journey can reach the limit in seconds.
  long long batasMacetRelayMs = 0;
  // The pause between tries of a sale that got no reply; 0 keeps the page's own back-off. Only
  // automation builds set it (TENDARA_UJI_JEDA_ULANG_MS), so a journey reaches "offline" in seconds.
  long long jedaUlangJualMs = 0;
  // The build's values; automation builds take TENDARA_UJI_* overrides from the environment.
  static Konfigurasi dariBangunan();
};

}  // namespace tendara
