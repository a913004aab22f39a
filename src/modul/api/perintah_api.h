#pragma once
// The program's own command `api`: the backend relay, on a background task.
#include <string>

#include "api/relay.h"
#include "jembatan.h"

namespace tendara {

// Registers `api` for the backend at `asal`. A transfer gives up when the bridge's tasks are
// told to stop (the window closed).
void daftarkanPerintahApi(Jembatan& j, std::string asal, api::BatasWaktu batas = {});

}  // namespace tendara
