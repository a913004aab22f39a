// The view's rendering switches: each one exists in this WebKit under that name (a renamed one
// would be skipped without a word) and ends in the wanted state, whatever WebKit's default is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "direktori_sementara.h"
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

// A render node is what tells a GPU from software GL.
TEST(FiturWebKit, GpuDariNodeRender) {
  struct Kasus {
    const char* nama;
    std::vector<std::string> isi;  // entries of the dri directory; none: it does not exist
    bool ada;
  };
  const Kasus kasus[] = {
      {"no dri directory", {}, false},
      {"empty dri directory", {"."}, false},
      {"a display node only", {"card0", "by-path/"}, false},
      {"a render node", {"card0", "renderD128"}, true},
      {"a second GPU's render node", {"card1", "renderD129"}, true},
  };
  for (const auto& k : kasus) {
    DirektoriSementara tmp;
    const auto dri = tmp.jalur() / "dri";
    for (const std::string& e : k.isi) {
      std::filesystem::create_directories(dri);
      if (e == ".") continue;
      if (e.ends_with('/')) std::filesystem::create_directory(dri / e.substr(0, e.size() - 1));
      else std::ofstream(dri / e).put('\0');
    }
    EXPECT_EQ(adaGpu(dri), k.ada) << k.nama;
  }
}
