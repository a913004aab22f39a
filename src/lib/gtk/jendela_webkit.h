#pragma once
// Window `main`: the web view, the bridge's script world, its glue and the navigation rules.
#include "gtk/aplikasi_gtk.h"

namespace tendara {

// Creates window `main` and loads index.html into it. `otomasi`: the view is driven by
// WebKitWebDriver. Nothing creates a second window: a later call returns the first view.
WebKitWebView* buatJendela(Aplikasi& app, bool otomasi);

}  // namespace tendara
