#include "gtk/aplikasi_gtk.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "aset.h"
#include "gtk/jendela_webkit.h"
#include "gtk/skema_webkit.h"
#include "jalur.h"
#include "konfigurasi.h"
#include "pembaruan.h"
#include "pembaruan_pasang.h"
#include "pembaruan_versi.h"

namespace tendara {

namespace {

// How long closing waits for background tasks to give up before the process ends anyway.
constexpr std::chrono::milliseconds TUNGGU_TUGAS{300};

std::string teks(std::string_view v) { return std::string(v); }

std::filesystem::path jalurProgram() {
  auto jalur = jalurProgramBerjalan();
  if (jalur) return *jalur;
  std::cerr << "tendara: " << jalur.galat().pesan << "\n";
  return {};
}

[[noreturn]] void gagalFatal(const std::string& sebab) {
  std::cerr << "error while running tendara application: " << sebab << "\n";
  std::exit(1);
}

int padaBarisPerintah(GApplication*, GApplicationCommandLine* baris, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (!g_application_command_line_get_is_remote(baris)) {
    if (app->otomasi) return 0;  // the driver asks for the view when its session starts
    buatJendela(*app, false);
    return 0;
  }
  // A second start: only a single tendara: address does anything, and the window stays where it is.
  gint argc = 0;
  gchar** argv = g_application_command_line_get_arguments(baris, &argc);
  std::vector<std::string> args(argv, argv + argc);
  g_strfreev(argv);
  app->layanan.tautan.terima(args, *app);
  return 0;
}

#ifdef TENDARA_OTOMASI
WebKitWebView* padaBuatTampilanOtomasi(WebKitAutomationSession*, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (!app->tampilan) {
    buatJendela(*app, true);
    g_application_release(G_APPLICATION(app->gtk));
  }
  return app->tampilan;
}

void padaOtomasiMulai(WebKitWebContext*, WebKitAutomationSession* sesi, gpointer data) {
  auto* info = webkit_application_info_new();
  webkit_application_info_set_name(info, teks(konfigurasi::NAMA_PRODUK).c_str());
  if (auto v = uraiVersi(konfigurasi::VERSI))
    webkit_application_info_set_version(info, static_cast<guint64>(v->mayor), static_cast<guint64>(v->minor),
                                        static_cast<guint64>(v->patch));
  webkit_automation_session_set_application_info(sesi, info);
  webkit_application_info_unref(info);
  g_signal_connect(sesi, "create-web-view", G_CALLBACK(padaBuatTampilanOtomasi), data);
}
#endif

}  // namespace

Aplikasi::Aplikasi()
    : gtk(gtk_application_new(teks(konfigurasi::PENGENAL).c_str(), G_APPLICATION_HANDLES_COMMAND_LINE)),
      program(jalurProgram()),
      jembatan(latar, keGui),
      layanan(Konfigurasi::dariBangunan(), direktoriDataLokal(), direktoriData(), program),
      desktop(G_APPLICATION(gtk)) {
  // A backend on this computer or the shop's network answers within a few milliseconds; a
  // third of a frame is as long as the window may stand still for it.
  jembatan.aturSinggah(std::chrono::milliseconds(5));
}

Aplikasi::~Aplikasi() { g_object_unref(gtk); }

Hasil<void> Aplikasi::aturLayarPenuh(bool penuhkan) {
  if (!jendela) return Galat::sistem("no window");
  if (penuhkan)
    gtk_window_fullscreen(jendela);
  else
    gtk_window_unfullscreen(jendela);
  return {};
}

void Aplikasi::mulaiUlang() {
  dimulaiUlang = true;
  g_application_quit(G_APPLICATION(gtk));
}

void keGui(std::function<void()> f) {
  auto* kotak = new std::function<void()>(std::move(f));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      kotak, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

int jalankan(int argc, char** argv) {
  g_set_prgname(teks(konfigurasi::NAMA_PRODUK).c_str());
  g_set_application_name(teks(konfigurasi::JUDUL).c_str());
  if (!gtk_init_check(&argc, &argv)) gagalFatal("failed to create the window: cannot open display");

  Aplikasi app;
  g_signal_connect(app.gtk, "command-line", G_CALLBACK(padaBarisPerintah), &app);

  // The single-instance guard comes first: a second start hands over and leaves before anything else.
  GError* galat = nullptr;
  if (!g_application_register(G_APPLICATION(app.gtk), nullptr, &galat)) {
    std::string sebab = galat ? galat->message : "unknown";
    g_clear_error(&galat);
    gagalFatal("failed to forward arguments to the running instance: " + sebab);
  }
  if (g_application_get_is_remote(G_APPLICATION(app.gtk))) {
    int status = g_application_run(G_APPLICATION(app.gtk), argc, argv);
    if (status != 0)
      gagalFatal("failed to forward arguments to the running instance: exit status " + std::to_string(status));
    return 0;
  }

  // Only the first instance: a second start must not touch a download the running one holds.
  hapusSisaUnduhan(app.program, ::geteuid());

  // Without its glue the page would open with no bridge at all.
  auto lem = layaniAset(std::string("/") + std::string(konfigurasi::BERKAS_LEM));
  if (lem.status != 200) {
    gagalFatal("the embedded page has no /" + teks(konfigurasi::BERKAS_LEM) +
               " (the bridge's glue script): build the page with npm run build -w page");
  }
  app.lem = std::move(lem.isi);

  Antarmuka antarmuka{app, app, app.desktop, app.brankas, app.dialog, app};
  daftarkanSemua(app.jembatan, app.layanan, antarmuka);

  app.konteksWeb = webkit_web_context_new_with_website_data_manager(webkit_website_data_manager_new_ephemeral());
  daftarkanSkema(app.konteksWeb);
#ifdef TENDARA_OTOMASI
  if (std::getenv("WEBKIT_INSPECTOR_SERVER")) {
    app.otomasi = true;
    webkit_web_context_set_automation_allowed(app.konteksWeb, TRUE);
    g_signal_connect(app.konteksWeb, "automation-started", G_CALLBACK(padaOtomasiMulai), &app);
    g_application_hold(G_APPLICATION(app.gtk));  // no window yet
  }
#endif

  int status = g_application_run(G_APPLICATION(app.gtk), argc, argv);
  if (status != 0) gagalFatal("the event loop ended with status " + std::to_string(status));

  // The window is gone: transfers still in flight give up, and nothing the page asked for is
  // sent after the user closed the program.
  bool semuaSelesai = hentikanTugasSaatTutup(app.latar, app.layanan.pembaruan, TUNGGU_TUGAS);

  if (app.dimulaiUlang) {
    // Let go of the single-instance name before the new image claims it.
    if (auto* bus = g_application_get_dbus_connection(G_APPLICATION(app.gtk)))
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
    // The path, not /proc/self/exe: after an update that link still names the old image.
    execv(app.program.empty() ? "/proc/self/exe" : app.program.c_str(), argv);
    std::cerr << "tendara: restart failed\n";
    return 1;
  }
  if (!semuaSelesai) {
    // A task still inside a blocking call would outlive the objects it uses: leave now.
    std::cerr << "tendara: closing with " << app.latar.berjalan() << " background task(s) still stopping\n";
    std::fflush(nullptr);
    _exit(0);
  }
  return 0;
}

}  // namespace tendara
