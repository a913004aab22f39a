// The window shell's own operations: fullscreen, the refused window operations, app.*.
#include <cstdlib>
#include <iostream>

#include "layanan/layanan.h"

namespace tendara {

// Puts the window and app commands on the bridge, each as a handler that turns a Hasil into an
// answer or an error. `layar` and `k` are captured by reference, so both must outlive the handlers
// held by `j`; the configuration is read anew at each call.
void daftarkanJendela(Jembatan& j, LayarPenuh& layar, const Konfigurasi& k) {
  j.daftar("window.is_fullscreen", [&layar](const Json&) -> Hasil<Json> { return layar.layarPenuh(); });
  j.daftar("window.set_fullscreen", [&layar](const Json& a) -> Hasil<Json> {
    auto h = layar.aturLayarPenuh(argBool(a, "fullscreen"));
    if (!h) return h.galat();
    return nullptr;
  });
  for (const char* n : {"window.create", "window.close", "window.set_title", "window.set_size", "window.hide"})
    j.tolak(n);
  j.daftar("app.version", [](const Json&) -> Hasil<Json> { return std::string(konfigurasi::VERSI); });
  j.daftar("app.konfigurasi", [&k](const Json&) -> Hasil<Json> {
    Json j = Json{{"asalBackend", k.asalBackend},   {"hostMedia", k.hostMedia},
                  {"hostMasukWeb", k.hostMasukWeb}, {"situsWeb", k.situsWeb},
                  {"halamanProduk", k.halamanProduk}, {"surelDukungan", k.surelDukungan},
                  {"domainProduksi", k.domainProduksi}};
    // Zero or a negative value leaves the member out, so the page must cope without it: 0 gives no
    // "jedaUlangJualMs", 500 gives one holding 500.
    if (k.jedaUlangJualMs > 0) j["jedaUlangJualMs"] = k.jedaUlangJualMs;
    return j;
  });
#ifdef TENDARA_OTOMASI
  // Benchmark marks, for the builds the benchmarks drive: printed only when asked for.
  j.daftar("app.tanda", [](const Json& a) -> Hasil<Json> {
    auto nama = argTeks(a, "nama");
    if (std::getenv("TENDARA_TANDA")) std::cerr << "tendara-tanda " << nama << std::endl;
    return nullptr;
  });
#endif
}

}  // namespace tendara
