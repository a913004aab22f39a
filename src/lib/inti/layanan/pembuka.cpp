// The URL opener: addresses go to the desktop's default program, for a few schemes only.
#include "layanan/layanan.h"
#include "skema_alamat.h"

namespace tendara {

void daftarkanPembuka(Jembatan& j, Desktop& desktop) {
  j.daftar("opener.open_url", [&desktop](const Json& a) -> Hasil<Json> {
    auto url = argTeks(a, "url");
    auto skema = skemaAlamat(url);
    if (!skema || (*skema != "http" && *skema != "https" && *skema != "mailto" && *skema != "tel")) {
      return Galat::ditolak("only http, https, mailto and tel addresses are opened");
    }
    auto h = desktop.bukaAlamat(url);
    if (!h) return h.galat();
    return nullptr;
  });
}

}  // namespace tendara
