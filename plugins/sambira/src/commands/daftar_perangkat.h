#pragma once
// Command `daftar_perangkat`: the serial ports, as {data: [{nama, alamat}]}, both fields the
// device path, in the device manager's order.
#include "hasil.h"
#include "json_terbatas.h"

namespace tendara::sambira {

Hasil<Json> daftarPerangkat();

}  // namespace tendara::sambira
