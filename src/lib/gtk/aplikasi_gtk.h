#pragma once
// The running program: the GtkApplication and its single-instance guard, the one window,
// and the services' state. It is the window and process side the services talk to.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gtk/desktop_gio.h"
#include "gtk/dialog_gtk.h"
#include "gtk/rahasia_libsecret.h"
#include "jembatan.h"
#include "pemulihan_halaman.h"
#include "susunan.h"
#include "tugas_latar.h"

namespace tendara {

struct Aplikasi final : LayarPenuh, MulaiUlang, SaluranPeristiwa {
  Aplikasi();
  ~Aplikasi() override;

  GtkApplication* gtk;
  GtkWindow* jendela = nullptr;
  WebKitWebView* tampilan = nullptr;
  WebKitWebContext* konteksWeb = nullptr;
  bool penuh = false;
  bool dimulaiUlang = false;
  bool otomasi = false;  // waiting for WebKitWebDriver to ask for the view
  // The bridge's glue script, from the embedded page files.
  std::string lem;
  // Set once the content filter that keeps the top frame in the app is in place.
  bool penyaringAktif = false;
  // Whether a page whose web process died is loaded again.
  PemulihanHalaman pemulihan;

  // The program's file as it was at start-up: a restart after an update starts the file now
  // at this path (the new version), which /proc/self/exe no longer names. Empty when unknown.
  const std::filesystem::path program;
  TugasLatar latar;
  Jembatan jembatan;
  StatusLayanan layanan;
  DesktopGio desktop;
  BrankasLibsecret brankas;
  DialogGtk dialog{jendela};

  bool layarPenuh() const override { return penuh; }
  Hasil<void> aturLayarPenuh(bool penuh) override;
  void mulaiUlang() override;
  void kirimPeristiwa(const std::string& nama, const Json& muatan) override;  // jendela_webkit.cpp
};

// Runs on the GUI thread from any thread.
void keGui(std::function<void()> f);

int jalankan(int argc, char** argv);

}  // namespace tendara
