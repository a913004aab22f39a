#pragma once
// The rendering switches the window's web view starts with.
#include <webkit2/webkit2.h>

#include <string_view>
#include <utility>

namespace tendara {

// Identifier and state of each switch, as this WebKit names them.
inline constexpr std::pair<std::string_view, bool> FITUR_GAMBAR[] = {
    {"UseDamagingInformationForCompositing", true},
    {"CanvasUsesAcceleratedDrawing", false},
};

// Sets FITUR_GAMBAR on `setelan` (before the view is made from it).
void aturFiturGambar(WebKitSettings* setelan);

}  // namespace tendara
