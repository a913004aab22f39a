// The program's own command `api`: the backend relay, off the GUI thread.
#include <variant>

#include "lib/aplikasi.h"
#include "modul/api/relay.h"

namespace tendara {

void daftarkanPerintahApi(Aplikasi& app) {
  std::string asal = app.konfigurasi.asalBackend;
  app.jembatan.daftar(Perintah{"api", true, nullptr, [asal](const Json& args) {
                                 auto baca = api::bacaArgumen(args, asal);
                                 if (auto* galat = std::get_if<std::string>(&baca)) return Jawaban::gagal(*galat);
                                 return Jawaban::berhasil(api::kirim(asal, std::get<api::Permintaan>(baca)));
                               }});
}

}  // namespace tendara
