#include "gtk/fitur_webkit.h"

namespace tendara {

// Without a GPU, WebKit composites each frame with a software GL rasterizer over the whole view,
// so a 24 px loading circle cost as much as repainting the window. Composited from the damaged
// area only, and with canvases drawn in main memory (the Lottie player hands over finished
// pixels), a small animation costs about its own area.
void aturFiturGambar(WebKitSettings* setelan) {
  WebKitFeatureList* daftar = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(daftar); i++) {
    WebKitFeature* f = webkit_feature_list_get(daftar, i);
    const std::string_view id = webkit_feature_get_identifier(f);
    for (const auto& [nama, nyala] : FITUR_GAMBAR) {
      if (id == nama) webkit_settings_set_feature_enabled(setelan, f, nyala ? TRUE : FALSE);
    }
  }
  webkit_feature_list_unref(daftar);
}

}  // namespace tendara
