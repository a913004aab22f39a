#pragma once
// The printer-port service `sambira`: `daftar_perangkat` and `kirim`, each call on a
// background task of its own. The permission queries exist only on mobile platforms and are
// not registered here: the bridge answers them as unknown commands.
#include "desktop/port_serial.h"
#include "jembatan.h"

namespace tendara {

// `opsi.berhenti` is ignored: a send gives up when the bridge's tasks are told to stop.
void daftarkanSambira(Jembatan& j, sambira::OpsiKirim opsi = {});

}  // namespace tendara
