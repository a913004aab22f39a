#include "desktop/pemilihan.h"

namespace tendara::sambira {

Pilihan pilih(const PerangkatTty& p) {
  if (p.devnode.empty()) return Pilihan::Buang;
  // Without a parent only a Bluetooth serial link is a port; the rest are virtual consoles,
  // pseudo-terminals and the like.
  if (p.leluhur.empty()) return p.sysname.starts_with("rfcomm") ? Pilihan::Simpan : Pilihan::Buang;
  // Newer kernels put serial-base devices between the tty and the hardware.
  for (const auto& l : p.leluhur) {
    if (l.subsistem == "serial-base") continue;
    return l.driver == "serial8250" ? Pilihan::SimpanBilaTerbuka : Pilihan::Simpan;
  }
  return Pilihan::Simpan;
}

std::vector<std::string> pilihPort(const std::vector<PerangkatTty>& perangkat,
                                   const std::function<bool(const std::string&)>& terbuka) {
  std::vector<std::string> port;
  for (const auto& p : perangkat) {
    switch (pilih(p)) {
      case Pilihan::Buang:
        break;
      case Pilihan::SimpanBilaTerbuka:
        if (terbuka(p.devnode)) port.push_back(p.devnode);
        break;
      case Pilihan::Simpan:
        port.push_back(p.devnode);
        break;
    }
  }
  return port;
}

}  // namespace tendara::sambira
