/*
 * Starts the program, keeps it to a single instance and carries events to the page. jalankan
 * registers with GApplication first: a second start hands its command line to the running instance
 * and returns, while the first sets up services, commands and address schemes before entering the
 * main loop. The loop then calls padaBarisPerintah, which creates the window for the first start
 * and picks out a link for later ones. The callbacks share one Aplikasi on jalankan's stack,
 * passed as their data pointer, so it must outlive the loop.
 */
#include "lib/aplikasi.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "lib/jalur.h"
#include "lib/konfigurasi.h"
#include "lib/tautan_dalam.h"

namespace tendara {

namespace {

std::string teks(std::string_view v) { return std::string(v); }

// std::exit does not unwind the stack, so the Aplikasi in jalankan is not destroyed on this path.
[[noreturn]] void gagalFatal(const std::string& sebab) {
  std::cerr << "error while running tendara application: " << sebab << "\n";
  std::exit(1);
}

// Runs in the first instance for its own start and for each forwarded one; the returned 0 becomes
// the exit status that a second start checks in jalankan.
int padaBarisPerintah(GApplication* gapp, GApplicationCommandLine* baris, gpointer data) {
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
  if (auto alamat = tautanDariArgumen(args, {teks(konfigurasi::SKEMA_TAUTAN)})) {
    // Stored before the event goes out, because kirimPeristiwa drops events while there is no
    // view; the link then still stands in tautanSaatIni.
    app->tautanSaatIni = *alamat;
    app->kirimPeristiwa("deep-link://new-url", Json::array({*alamat}));
  }
  return 0;
}

#ifdef TENDARA_OTOMASI
WebKitWebView* padaBuatTampilanOtomasi(WebKitAutomationSession*, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (!app->tampilan) {
    buatJendela(*app, true);
    // Pairs with the hold taken in jalankan: the window now keeps the application running. It sits
    // inside the check so that a repeated request releases nothing twice.
    g_application_release(G_APPLICATION(app->gtk));
  }
  return app->tampilan;
}

void padaOtomasiMulai(WebKitWebContext*, WebKitAutomationSession* sesi, gpointer data) {
  auto* info = webkit_application_info_new();
  webkit_application_info_set_name(info, teks(konfigurasi::NAMA_PRODUK).c_str());
  webkit_application_info_set_version(info, 0, 6, 1);
  webkit_automation_session_set_application_info(sesi, info);
  webkit_application_info_unref(info);
  g_signal_connect(sesi, "create-web-view", G_CALLBACK(padaBuatTampilanOtomasi), data);
}
#endif

}  // namespace

Konfigurasi Konfigurasi::dariBangunan() {
  Konfigurasi k{teks(konfigurasi::ASAL_BACKEND),   teks(konfigurasi::HOST_MEDIA),     teks(konfigurasi::HOST_PEMBARUAN),
                teks(konfigurasi::KUNCI_PEMBARUAN), teks(konfigurasi::HOST_MASUK_WEB), teks(konfigurasi::SITUS_WEB),
                teks(konfigurasi::HALAMAN_PRODUK), teks(konfigurasi::SUREL_DUKUNGAN), teks(konfigurasi::DOMAIN_PRODUKSI)};
#ifdef TENDARA_OTOMASI
  // Test builds only: each journey points the program at its own backend.
  auto ganti = [](std::string& nilai, const char* env) {
    // A variable that is set but empty counts as absent and leaves the built-in value.
    if (const char* v = std::getenv(env); v && *v) nilai = v;
  };
  ganti(k.asalBackend, "TENDARA_UJI_ASAL_BACKEND");
  ganti(k.hostMedia, "TENDARA_UJI_HOST_MEDIA");
  ganti(k.hostPembaruan, "TENDARA_UJI_HOST_PEMBARUAN");
  ganti(k.kunciPembaruan, "TENDARA_UJI_KUNCI_PEMBARUAN");
  ganti(k.hostMasukWeb, "TENDARA_UJI_HOST_MASUK_WEB");
#endif
  return k;
}

Aplikasi::Aplikasi()
    : konfigurasi(Konfigurasi::dariBangunan()),
      jembatan(kolam, keGui),
      toko(direktoriData()),
      berkas({direktoriDataLokal(), direktoriData()}) {}

Aplikasi::~Aplikasi() = default;

void Aplikasi::kirimPeristiwa(const std::string& nama, const Json& muatan) {
  if (!tampilan) return;
  Json pesan = {{"event", nama}, {"payload", muatan}};
  // Invalid UTF-8 in the payload becomes replacement characters; the default handler would throw
  // here.
  auto detail = pesan.dump(-1, ' ', false, Json::error_handler_t::replace);
  GVariantDict dict;
  g_variant_dict_init(&dict, nullptr);
  g_variant_dict_insert(&dict, "d", "s", detail.c_str());
  // The JSON travels as the argument d, not as part of the script, so quotes in it need no
  // escaping. The null world name selects the page's own script world, where its listeners receive
  // detail as text.
  webkit_web_view_call_async_javascript_function(
      tampilan, "document.dispatchEvent(new CustomEvent('tendara:peristiwa', {detail: d}));", -1,
      g_variant_dict_end(&dict), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void keGui(std::function<void()> f) {
  // GLib carries only one pointer, so the function moves to the heap; the destroy callback deletes
  // it once the source is removed, after its single run.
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
  // Takes GTK's own options out of argc and argv; the rest is what gets forwarded or passed on at
  // a restart.
  if (!gtk_init_check(&argc, &argv)) gagalFatal("failed to create the window: cannot open display");

  Aplikasi app;
  app.gtk = gtk_application_new(teks(konfigurasi::PENGENAL).c_str(), G_APPLICATION_HANDLES_COMMAND_LINE);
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
    g_object_unref(app.gtk);
    return 0;
  }

  daftarkanLayanan(app);
  daftarkanPerintahApi(app);

  app.konteksWeb = webkit_web_context_new_with_website_data_manager(webkit_website_data_manager_new_ephemeral());
  daftarkanSkema(app, app.konteksWeb);
#ifdef TENDARA_OTOMASI
  if (std::getenv("WEBKIT_INSPECTOR_SERVER")) {
    app.otomasi = true;
    webkit_web_context_set_automation_allowed(app.konteksWeb, TRUE);
    g_signal_connect(app.konteksWeb, "automation-started", G_CALLBACK(padaOtomasiMulai), &app);
    // With neither a window nor a hold, g_application_run would return before the driver connects.
    g_application_hold(G_APPLICATION(app.gtk));  // no window yet
  }
#endif

  int status = g_application_run(G_APPLICATION(app.gtk), argc, argv);
  if (status != 0) gagalFatal("the event loop ended with status " + std::to_string(status));

  if (app.mulaiUlang) {
    // Let go of the single-instance name before the new image claims it.
    if (auto* bus = g_application_get_dbus_connection(G_APPLICATION(app.gtk)))
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
    // Returns only on failure; on success the process image is replaced and no destructor runs.
    execv("/proc/self/exe", argv);
    std::cerr << "tendara: restart failed\n";
    return 1;
  }
  g_object_unref(app.gtk);
  return 0;
}

}  // namespace tendara
