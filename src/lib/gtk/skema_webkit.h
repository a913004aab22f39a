#pragma once
// The two address schemes: the embedded page (SKEMA_HALAMAN) and cached local files (SKEMA_BERKAS).
#include <webkit2/webkit2.h>

namespace tendara {

void daftarkanSkema(WebKitWebContext* konteks);

}  // namespace tendara
