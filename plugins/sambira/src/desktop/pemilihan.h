#pragma once
// Which terminal devices count as serial ports. Plain rules over a small description of a
// device, so they are tested without a device manager.
#include <functional>
#include <string>
#include <vector>

namespace tendara::sambira {

struct Leluhur {
  std::string subsistem;
  std::string driver;  // empty: no driver bound
};

// A device of the "tty" class as the device manager describes it.
struct PerangkatTty {
  std::string devnode;           // empty: no device node
  std::string sysname;           // such as "ttyUSB0", "rfcomm0"
  std::vector<Leluhur> leluhur;  // the parent first, then its parent, up to the top
};

enum class Pilihan {
  Buang,
  Simpan,
  // Driven by the PC serial-port driver, which also names ports that do not exist: kept
  // only when it opens at 9600 baud.
  SimpanBilaTerbuka,
};

Pilihan pilih(const PerangkatTty& p);

// The device paths of the ports among `perangkat`, in their order. `terbuka` opens a
// SimpanBilaTerbuka device at 9600 baud.
std::vector<std::string> pilihPort(const std::vector<PerangkatTty>& perangkat,
                                   const std::function<bool(const std::string& devnode)>& terbuka);

}  // namespace tendara::sambira
