// Window `main`: the web view, the bridge's script world and the navigation rules.
#include <iostream>

#include "lib/aplikasi.h"
#include "lib/aset.h"
#include "lib/konfigurasi.h"

namespace tendara {

namespace {

constexpr const char* DUNIA = "tendara";   // isolated script world of the bridge
constexpr const char* PENANGAN = "tendara";  // script message handler name

// Glue in the bridge's world, top frame only: the page world reaches it through DOM
// events carrying JSON text, so no page object ever touches the handler itself.
constexpr const char* SKRIP_LEM = R"JS(
(() => {
  const penangan = window.webkit.messageHandlers.tendara;
  const jawab = (detail) => document.dispatchEvent(new CustomEvent("tendara:jawab", { detail }));
  document.addEventListener("tendara:panggil", (e) => {
    if (typeof e.detail !== "string") return;
    let id;
    try { id = JSON.parse(e.detail).id; } catch (_) { return; }
    const idTeks = JSON.stringify(id === undefined ? null : id);
    penangan.postMessage(e.detail).then(
      (nilai) => jawab('{"id":' + idTeks + ',"ok":true,"value":' + nilai + '}'),
      (galat) => jawab(JSON.stringify({ id, ok: false, error: String((galat && galat.message) || galat) })));
  });
})();
)JS";

// What an answer needs once padaPesan has returned. It holds one reference to each object, and the
// answer callback releases both.
struct Balasan {
  WebKitScriptMessageReply* balas;
  JSCContext* konteks;
};

// Receives the glue script's message and passes its text to the bridge. Returning TRUE tells
// WebKit that the reply is taken care of, even when it is sent later.
gboolean padaPesan(WebKitUserContentManager*, JSCValue* nilai, WebKitScriptMessageReply* balas, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (!jsc_value_is_string(nilai)) {
    webkit_script_message_reply_return_error_message(balas, "malformed bridge message");
    return TRUE;
  }
  gchar* teksMentah = jsc_value_to_string(nilai);
  std::string teks = teksMentah ? teksMentah : "";
  g_free(teksMentah);

  // The answer may come later from a worker: keep the reply and its context alive until then.
  auto* b = new Balasan{webkit_script_message_reply_ref(balas), JSC_CONTEXT(g_object_ref(jsc_value_get_context(nilai)))};
  app->jembatan.panggilTeks(teks, [b](Jawaban j) {
    if (j.ok) {
      // The value travels as JSON text, which the glue splices unparsed into its own reply.
      // Invalid UTF-8 would make dump throw by default; with replace, the bad bytes become the
      // replacement character and the page still gets an answer.
      auto json = j.nilai.dump(-1, ' ', false, Json::error_handler_t::replace);
      JSCValue* v = jsc_value_new_string(b->konteks, json.c_str());
      webkit_script_message_reply_return_value(b->balas, v);
      g_object_unref(v);
    } else {
      webkit_script_message_reply_return_error_message(b->balas, j.galat.c_str());
    }
    // Frees everything the answer held, so this callback may run only once; the bridge's rule of
    // one answer per call is what makes that hold.
    webkit_script_message_reply_unref(b->balas);
    g_object_unref(b->konteks);
    delete b;
  });
  return TRUE;
}

bool alamatHalaman(const char* uri) {
  if (!uri) return false;
  std::string_view u(uri);
  std::string awal = std::string(konfigurasi::ASAL_HALAMAN) + "/";
  return u.substr(0, awal.size()) == awal || u == konfigurasi::ASAL_HALAMAN || u == "about:blank" ||
         u == "about:srcdoc";
}

gboolean padaKeputusan(WebKitWebView*, WebKitPolicyDecision* keputusan, WebKitPolicyDecisionType jenis, gpointer data) {
  // FALSE leaves responses to WebKit's default handling. This has to come before the cast below,
  // because a response decision is not a navigation decision.
  if (jenis == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* aksi = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(keputusan));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(aksi));
  // The type is tested as well as the address, so a request for a new window is not let through
  // here even when it points at the app's own page.
  if (jenis == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && alamatHalaman(uri)) {
    webkit_policy_decision_use(keputusan);
    return TRUE;
  }
  // Nothing leaves the app's origin inside the window; a user's link to the web opens outside.
  if (jenis == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && webkit_navigation_action_is_user_gesture(aksi)) {
    auto* app = static_cast<Aplikasi*>(data);
    // Going through the bridge applies the same grant check as a call from the page. The answer is
    // dropped, as no page code waits for it.
    app->jembatan.panggil("opener.open_url", Json{{"url", uri ? uri : ""}}, [](Jawaban) {});
  } else {
    std::cerr << "tendara: navigation refused\n";
  }
  // Reached for links opened outside too: the view itself must not follow them.
  webkit_policy_decision_ignore(keputusan);
  return TRUE;
}

gboolean padaStatusJendela(GtkWidget*, GdkEventWindowState* e, gpointer data) {
  static_cast<Aplikasi*>(data)->layarPenuh = (e->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  // FALSE lets GTK go on with its other handlers for this event.
  return FALSE;
}

void pasangIkon(GtkWindow* w) {
  auto r = layaniAset("/logo-tendara.png");
  // The icon is optional: without the asset the window simply opens with no icon set here.
  if (r.status != 200) return;
  GdkPixbufLoader* pemuat = gdk_pixbuf_loader_new();
  if (gdk_pixbuf_loader_write(pemuat, reinterpret_cast<const guchar*>(r.isi.data()), r.isi.size(), nullptr) &&
      gdk_pixbuf_loader_close(pemuat, nullptr)) {
    // The loader owns the pixbuf and the window takes its own reference, so the loader can be
    // released afterwards.
    if (GdkPixbuf* ikon = gdk_pixbuf_loader_get_pixbuf(pemuat)) gtk_window_set_icon(w, ikon);
  }
  g_object_unref(pemuat);
}

}  // namespace

// Builds the view and its window, and records both in app. The script handler and the glue are in
// place before the page loads, since the page's first call depends on them.
WebKitWebView* buatJendela(Aplikasi& app, bool otomasi) {
  if (app.tampilan) return app.tampilan;  // nothing creates a second window

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  // The part after "::" must equal PENANGAN. Connecting before registering means no message can
  // arrive without a listener.
  g_signal_connect(ucm, "script-message-with-reply-received::tendara", G_CALLBACK(padaPesan), &app);
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, PENANGAN, DUNIA);
  // Must run in the world the handler was registered for, or messageHandlers.tendara would not
  // exist there. Injecting at document start lets the glue listen before the page's own scripts
  // send anything.
  WebKitUserScript* lem = webkit_user_script_new_for_world(SKRIP_LEM, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, DUNIA,
                                                           nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, lem);
  webkit_user_script_unref(lem);

  WebKitSettings* setelan = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(setelan, FALSE);
#ifdef TENDARA_OTOMASI
  webkit_settings_set_enable_developer_extras(setelan, TRUE);
#endif

  // The context, the content manager and the automation flag can only be given at construction,
  // hence g_object_new with properties instead of setters afterwards.
  auto* tampilan = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app.konteksWeb,
                                                "user-content-manager", ucm, "settings", setelan,
                                                "is-controlled-by-automation", otomasi ? TRUE : FALSE, nullptr));
  // The view holds its own references to both by now.
  g_object_unref(ucm);
  g_object_unref(setelan);
  g_signal_connect(tampilan, "decide-policy", G_CALLBACK(padaKeputusan), &app);
  // A driven session ends by closing the view; the program ends with it.
  g_signal_connect(tampilan, "close", G_CALLBACK(+[](WebKitWebView*, gpointer data) {
                     auto* a = static_cast<Aplikasi*>(data);
                     // Null once the destroy handler below has run, so a late close does nothing.
                     if (a->jendela) gtk_widget_destroy(GTK_WIDGET(a->jendela));
                   }),
                   &app);

  GtkWidget* w = gtk_application_window_new(app.gtk);
  gtk_widget_set_name(w, std::string(konfigurasi::LABEL_JENDELA).c_str());
  gtk_window_set_title(GTK_WINDOW(w), std::string(konfigurasi::JUDUL).c_str());
  gtk_window_set_default_size(GTK_WINDOW(w), konfigurasi::LEBAR, konfigurasi::TINGGI);
  pasangIkon(GTK_WINDOW(w));
  gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(tampilan));
  g_signal_connect(w, "window-state-event", G_CALLBACK(padaStatusJendela), &app);
  // Clears both pointers when the window goes, however that came about. Otherwise the check at the
  // top of buatJendela would return a view that is already destroyed.
  g_signal_connect(w, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* a = static_cast<Aplikasi*>(data);
                     a->jendela = nullptr;
                     a->tampilan = nullptr;
                   }),
                   &app);

  app.jendela = GTK_WINDOW(w);
  app.tampilan = tampilan;
  webkit_web_view_load_uri(tampilan, (std::string(konfigurasi::ASAL_HALAMAN) + "/index.html").c_str());
  gtk_widget_show_all(w);
  gtk_window_present(GTK_WINDOW(w));
  return tampilan;
}

}  // namespace tendara
