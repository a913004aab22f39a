#pragma once
// The program's command `koneksi`: the connection probe, on a background task.
#include <string>

#include "api/koneksi.h"
#include "jembatan.h"

namespace tendara {

// Registers `koneksi` for the backend at `asal`; a probe gives up when the bridge's tasks are
// told to stop (the window closed).
void daftarkanPerintahKoneksi(Jembatan& j, std::string asal, api::BatasKoneksi batas = {});

}  // namespace tendara
