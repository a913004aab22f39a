#pragma once
// The rendering switches the window and its web view start with.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string_view>
#include <utility>

namespace tendara {

// Identifier and state of each switch, as this WebKit names them.
inline constexpr std::pair<std::string_view, bool> FITUR_GAMBAR[] = {
    {"UseDamagingInformationForCompositing", true},
    {"CanvasUsesAcceleratedDrawing", false},
};

// Where the kernel lists the GPUs a program may render with.
inline constexpr std::string_view DIREKTORI_DRI = "/dev/dri";

// Whether `dri` holds a render node (renderD128 ...): a GPU to draw with. Without one, GL is
// Mesa's software rasterizer.
bool adaGpu(const std::filesystem::path& dri);

// Without a GPU, `jendela` paints straight onto the screen. GTK otherwise paints each frame into
// a new window-sized image on the X server first, and the server then spent more on allocating
// that image for every frame of an animation than the program spent on the frame. The window
// draws no background of its own under the page, so nothing shows between the two.
void aturLukisJendela(GtkWidget* jendela, bool gpu);

// Sets FITUR_GAMBAR on `setelan` (before the view is made from it).
void aturFiturGambar(WebKitSettings* setelan);

}  // namespace tendara
