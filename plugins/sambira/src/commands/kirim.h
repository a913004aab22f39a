#pragma once
// Command `kirim`: sends a block of bytes (a receipt) to a serial port. Answers null whether
// or not the port took them; only a malformed request is refused.
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/port_serial.h"
#include "hasil.h"
#include "json_terbatas.h"

namespace tendara::sambira {

struct PermintaanKirim {
  std::string alamat;
  std::vector<std::uint8_t> data;
};

// `muatan` as {alamat, data} or [alamat, data]; data a list of integers 0 to 255. Anything
// else is an argument error, decided before any device is touched.
Hasil<PermintaanKirim> bacaPermintaanKirim(const Json& args);

AkhirKirim kirim(const PermintaanKirim& p, const OpsiKirim& opsi);

}  // namespace tendara::sambira
