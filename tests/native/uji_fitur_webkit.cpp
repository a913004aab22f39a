// The view's rendering switches: each one exists in this WebKit under that name (a renamed one
// would be skipped without a word) and ends in the wanted state, whatever WebKit's default is.
#include <gtest/gtest.h>

#include <string>

#include "gtk/fitur_webkit.h"

using namespace tendara;

TEST(FiturWebKit, SetiapSakelarAdaDanTerpasang) {
  WebKitSettings* setelan = webkit_settings_new();
  aturFiturGambar(setelan);
  WebKitFeatureList* daftar = webkit_settings_get_all_features();
  for (const auto& [nama, nyala] : FITUR_GAMBAR) {
    WebKitFeature* ketemu = nullptr;
    for (gsize i = 0; i < webkit_feature_list_get_length(daftar); i++) {
      WebKitFeature* f = webkit_feature_list_get(daftar, i);
      if (nama == webkit_feature_get_identifier(f)) ketemu = f;
    }
    ASSERT_NE(ketemu, nullptr) << "this WebKit has no switch " << nama;
    EXPECT_EQ(webkit_settings_get_feature_enabled(setelan, ketemu), nyala ? TRUE : FALSE) << nama;
  }
  webkit_feature_list_unref(daftar);
  g_object_unref(setelan);
}
