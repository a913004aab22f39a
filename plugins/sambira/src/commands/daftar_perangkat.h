#pragma once
// Command `daftar_perangkat`: the serial ports, as {data: [{nama, alamat}]}, both fields the
// device path, in the device manager's order. A port this user may not open for reading and
// writing also carries "tanpa-izin": true, so the page can say how to get access.
#include <string>

#include "hasil.h"
#include "json_terbatas.h"

namespace tendara::sambira {

Hasil<Json> daftarPerangkat();

// One entry of the list for the device at `jalur`.
Json entriPort(const std::string& jalur);

}  // namespace tendara::sambira
