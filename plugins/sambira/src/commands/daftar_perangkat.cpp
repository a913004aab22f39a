/*
 * Builds the page's port list: udev's tty devices are enumerated, the selection rules keep the
 * real ports, and each path becomes one JSON entry. A failed enumeration is returned as the error.
 */
#include "commands/daftar_perangkat.h"

#include "desktop/pemilihan.h"
#include "desktop/perangkat_udev.h"
#include "desktop/port_serial.h"

namespace tendara::sambira {

Json entriPort(const std::string& jalur) {
  Json e{{"nama", jalur}, {"alamat", jalur}};
  // The key is left out, not set to false, when access is no obstacle.
  if (tanpaIzin(jalur)) e["tanpa-izin"] = true;
  return e;
}

Hasil<Json> daftarPerangkat() {
  auto tty = daftarTtyUdev();
  if (!tty) return tty.galat();
  Json data = Json::array();
  for (const auto& jalur : pilihPort(*tty, bisaDibuka9600)) data.push_back(entriPort(jalur));
  return Json{{"data", std::move(data)}};
}

}  // namespace tendara::sambira
