#pragma once
// The running program: GTK application, the one window, the bridge and the services' state.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/jembatan.h"
#include "lib/kolam_kerja.h"
#include "lib/layanan/berkas.h"
#include "lib/layanan/toko.h"

namespace tendara {

// Deployment values as the running program uses them.
struct Konfigurasi {
  std::string asalBackend, hostMedia, hostPembaruan, kunciPembaruan, hostMasukWeb, situsWeb, halamanProduk,
      surelDukungan, domainProduksi;
  static Konfigurasi dariBangunan();  // build values; test builds take TENDARA_UJI_* overrides
};

struct Aplikasi {
  Aplikasi();
  ~Aplikasi();

  GtkApplication* gtk = nullptr;
  GtkWindow* jendela = nullptr;
  WebKitWebView* tampilan = nullptr;
  WebKitWebContext* konteksWeb = nullptr;
  bool layarPenuh = false;
  bool mulaiUlang = false;
  bool otomasi = false;  // waiting for WebKitWebDriver to ask for the view
  std::optional<std::string> tautanSaatIni;

  Konfigurasi konfigurasi;
  KolamKerja kolam;
  Jembatan jembatan;
  DaftarToko toko;
  LayananBerkas berkas;

  // Pushes a named event with a JSON payload to the page.
  void kirimPeristiwa(const std::string& nama, const Json& muatan);
};

// Registers the services in their fixed order and the program's own commands.
void daftarkanLayanan(Aplikasi& app);
void daftarkanPerintahApi(Aplikasi& app);

// Creates window `main` on index.html. `otomasi`: the view is driven by WebKitWebDriver.
WebKitWebView* buatJendela(Aplikasi& app, bool otomasi);

// The two address schemes: the embedded page and local cached files.
void daftarkanSkema(Aplikasi& app, WebKitWebContext* konteks);

// Runs on the GUI thread from any thread.
void keGui(std::function<void()> f);

int jalankan(int argc, char** argv);

}  // namespace tendara
