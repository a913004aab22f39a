// The shell's services, registered in their fixed order, and the window's own operations.
#include <cstdlib>
#include <iostream>

#include "lib/aplikasi.h"
#include "lib/jalur.h"
#include "lib/konfigurasi.h"
#include "lib/layanan/rahasia.h"

namespace tendara {

namespace {

// Puts the handler in the third slot of Perintah. The keyring commands fill the fourth instead, to
// stay off the GUI thread.
Perintah sinkron(std::string nama, std::function<Jawaban(const Json&)> f) {
  return Perintah{std::move(nama), true, std::move(f), nullptr};
}

// Known operations that window `main` holds no grant for: refused, never run.
Perintah ditolak(std::string nama) {
  // `false` marks the missing grant. The handler itself only answers with a refusal, so even
  // running it would change nothing.
  return Perintah{std::move(nama), false, [](const Json&) { return Jawaban::gagal("not allowed"); }, nullptr};
}

std::string teks(std::string_view v) { return std::string(v); }

void layananJendela(Aplikasi& app) {
  auto& j = app.jembatan;
  j.daftar(sinkron("window.is_fullscreen", [&app](const Json&) { return Jawaban::berhasil(app.layarPenuh); }));
  j.daftar(sinkron("window.set_fullscreen", [&app](const Json& a) {
    bool penuh = argBool(a, "fullscreen");
    // The argument is read before this check, and a missing window is reported rather than passed
    // to GTK as null.
    if (!app.jendela) return Jawaban::gagal("no window");
    if (penuh)
      gtk_window_fullscreen(app.jendela);
    else
      gtk_window_unfullscreen(app.jendela);
    // Success means only that the request was made: GTK hands it to the window manager, which
    // decides. layarPenuh is not updated here, so window.is_fullscreen may still answer the old
    // state right afterwards.
    return Jawaban::berhasil();
  }));
  for (const char* n : {"window.create", "window.close", "window.set_title", "window.set_size", "window.hide"})
    j.daftar(ditolak(n));
  j.daftar(sinkron("app.version", [](const Json&) { return Jawaban::berhasil(teks(konfigurasi::VERSI)); }));
  j.daftar(sinkron("app.konfigurasi", [&app](const Json&) {
    const auto& k = app.konfigurasi;
    // The page sees just the fields listed here; a new configuration field stays hidden from it
    // until it is added.
    return Jawaban::berhasil(Json{{"asalBackend", k.asalBackend},
                                  {"hostMedia", k.hostMedia},
                                  {"hostMasukWeb", k.hostMasukWeb},
                                  {"situsWeb", k.situsWeb},
                                  {"halamanProduk", k.halamanProduk},
                                  {"surelDukungan", k.surelDukungan},
                                  {"domainProduksi", k.domainProduksi}});
  }));
  // Benchmark marks: printed only when asked for, so a normal run stays quiet.
  j.daftar(sinkron("app.tanda", [](const Json& a) {
    auto nama = argTeks(a, "nama");
    // Only the variable's presence counts, so TENDARA_TANDA=0 turns the marks on as well.
    if (std::getenv("TENDARA_TANDA")) std::cerr << "tendara-tanda " << nama << std::endl;
    return Jawaban::berhasil();
  }));
}

void layananProses(Aplikasi& app) {
  app.jembatan.daftar(sinkron("app.restart", [&app](const Json&) {
    // Set before quitting, so the flag is in place for whatever runs once the main loop has ended.
    // g_application_quit takes effect on return to the main loop, which is why the answer below is
    // still built.
    app.mulaiUlang = true;
    g_application_quit(G_APPLICATION(app.gtk));
    return Jawaban::berhasil();
  }));
}

void layananBerkas(Aplikasi& app) {
  app.berkas.daftarkan(app.jembatan);
  app.jembatan.daftar(
      sinkron("path.app_local_data_dir", [](const Json&) { return Jawaban::berhasil(direktoriDataLokal().string()); }));
  app.jembatan.daftar(
      sinkron("path.app_data_dir", [](const Json&) { return Jawaban::berhasil(direktoriData().string()); }));
  app.jembatan.daftar(ditolak("fs.remove"));
  app.jembatan.daftar(ditolak("fs.read_file"));
}

void layananOs(Aplikasi& app) {
  app.jembatan.daftar(sinkron("os.platform", [](const Json&) { return Jawaban::berhasil(teks(konfigurasi::PLATFORM)); }));
  app.jembatan.daftar(sinkron("os.arch", [](const Json&) { return Jawaban::berhasil(teks(konfigurasi::ARSITEKTUR)); }));
}

void layananToko(Aplikasi& app) {
  // Finds the store by its path on each call, so the page needs no handle of its own. DaftarToko
  // gives the same object for the same resolved path. The handlers copy this lambda, because the
  // local is gone by the time they run.
  auto buka = [&app](const Json& a) {
    auto h = app.toko.buka(argTeks(a, "path"));
    if (!h) throw ArgumenSalah("store path outside the data directory");
    return h;
  };
  auto& j = app.jembatan;
  j.daftar(sinkron("store.load", [buka](const Json& a) {
    // Opening already loads a store, so muat returns at once here; the command mainly checks the
    // path and opens the store early.
    buka(a)->muat();
    return Jawaban::berhasil();
  }));
  // An absent key and a key that holds null give the same answer, null.
  j.daftar(sinkron("store.get", [buka](const Json& a) { return Jawaban::berhasil(buka(a)->ambil(argTeks(a, "key"))); }));
  j.daftar(sinkron("store.set", [buka](const Json& a) {
    // An explicit null is accepted and stored. The check must come before a["value"], since
    // reading an absent key from a const Json is undefined behaviour.
    if (!a.contains("value")) throw ArgumenSalah("`value` is missing");
    // Changes the state in memory only; nothing reaches the disk until store.save.
    buka(a)->atur(argTeks(a, "key"), a["value"]);
    return Jawaban::berhasil();
  }));
  // Answers whether the key was there; like store.set, it leaves the file alone until a save.
  j.daftar(sinkron("store.delete", [buka](const Json& a) { return Jawaban::berhasil(buka(a)->hapus(argTeks(a, "key"))); }));
  j.daftar(sinkron("store.save", [buka](const Json& a) {
    auto galat = buka(a)->simpan();
    if (!galat.empty()) return Jawaban::gagal("saving the store failed: " + galat);
    return Jawaban::berhasil();
  }));
}

bool skemaBolehDibuka(const std::string& url) {
  // Needs an absolute address: text without a scheme fails to parse and is refused.
  GUri* u = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!u) return false;
  std::string skema = g_uri_get_scheme(u);
  g_uri_unref(u);
  return skema == "http" || skema == "https" || skema == "mailto" || skema == "tel";
}

void layananPembuka(Aplikasi& app) {
  app.jembatan.daftar(sinkron("opener.open_url", [](const Json& a) {
    auto url = argTeks(a, "url");
    if (!skemaBolehDibuka(url)) return Jawaban::gagal("only http, https, mailto and tel addresses are opened");
    GError* galat = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &galat)) {
      // The message is copied before g_clear_error frees the error that owns it.
      std::string pesan = galat ? galat->message : "unknown";
      g_clear_error(&galat);
      return Jawaban::gagal("opening the address failed: " + pesan);
    }
    return Jawaban::berhasil();
  }));
}

void layananNotifikasi(Aplikasi& app) {
  // Desktop notifications need no permission on Linux.
  app.jembatan.daftar(sinkron("notification.is_permission_granted", [](const Json&) { return Jawaban::berhasil(true); }));
  app.jembatan.daftar(
      sinkron("notification.request_permission", [](const Json&) { return Jawaban::berhasil("granted"); }));
  app.jembatan.daftar(sinkron("notification.notify", [&app](const Json& a) {
    GNotification* n = g_notification_new(argTeks(a, "title").c_str());
    // The body is optional: if it is missing or not text, the notification goes out with its title
    // alone.
    if (a.contains("body") && a["body"].is_string()) g_notification_set_body(n, a["body"].get<std::string>().c_str());
    // Without an id, a notification does not replace an earlier one and cannot be withdrawn later.
    g_application_send_notification(G_APPLICATION(app.gtk), nullptr, n);
    g_object_unref(n);
    return Jawaban::berhasil();
  }));
}

void layananTautanDalam(Aplikasi& app) {
  app.jembatan.daftar(sinkron("deep_link.get_current", [&app](const Json&) {
    // Null means no link; otherwise the page gets a list with exactly one address.
    if (!app.tautanSaatIni) return Jawaban::berhasil(nullptr);
    return Jawaban::berhasil(Json::array({*app.tautanSaatIni}));
  }));
}

}  // namespace

// Many handlers keep a reference to `app`, so it must outlive the bridge's use of them.
void daftarkanLayanan(Aplikasi& app) {
  // 1 single-instance guard: claimed in jalankan() before anything else.
  layananJendela(app);
  // 2 update service: registered with the settings screen's update flow.
  layananProses(app);       // 3
  layananBerkas(app);       // 4
  layananOs(app);           // 5
  layananToko(app);         // 6
  layananPembuka(app);      // 7
  rahasia::daftarkan(app.jembatan);  // the remembered password, in the desktop keyring
  // 8 printer-port service `sambira`: registered with the receipt printing.
  layananNotifikasi(app);   // 9
  layananTautanDalam(app);  // 10
  // 11 dialog service: registered with the report download.
}

}  // namespace tendara
