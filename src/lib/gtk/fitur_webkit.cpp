#include "gtk/fitur_webkit.h"

#include <system_error>

namespace tendara {

bool adaGpu(const std::filesystem::path& dri) {
  std::error_code ec;
  for (std::filesystem::directory_iterator i(dri, ec), akhir; !ec && i != akhir; i.increment(ec)) {
    if (i->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

void aturLukisJendela(GtkWidget* jendela, bool gpu) {
  if (gpu) return;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS  // the X11 backend still honours it; nothing replaces it in GTK 3
  gtk_widget_set_double_buffered(jendela, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_set_app_paintable(jendela, TRUE);
}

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
