#include "gtk/jendela_webkit.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "aset.h"
#include "gtk/fitur_webkit.h"
#include "konfigurasi.h"

namespace tendara {

namespace {

constexpr const char* DUNIA = "tendara";     // isolated script world of the bridge
constexpr const char* PENANGAN = "tendara";  // script message handler name

// Content rules: a document may load into the top frame only from the app's own origin.
// They act before a request leaves, which the navigation policy cannot do for the top frame
// alone (it does not say which frame navigates); frames inside the page are left free.
constexpr const char* ATURAN_BINGKAI_ATAS = R"JSON([
  {"trigger": {"url-filter": ".*", "resource-type": ["document"], "load-context": ["top-frame"]},
   "action": {"type": "block"}},
  {"trigger": {"url-filter": "^tendara-app://app/"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^about:"}, "action": {"type": "ignore-previous-rules"}}
])JSON";

// A call's reply. WebKit builds the values it hands a signal in a shared script context that it
// drops after a few idle seconds, and a reply value must come from the context it holds at
// that moment: nothing of the signal's context outlives the signal. A command still running
// when the signal ends is therefore answered at once with a token, and its answer later goes
// to the glue as text in one call into the bridge's world, which needs no script value here.
// (Posting the token back to fetch the answer cost two more trips to the web process, each
// queued behind whatever the page draws.)
struct Panggilan {
  WebKitScriptMessageReply* balas;
  JSCContext* konteksKini;  // the signal's context, only while the signal runs
  double token = 0;         // set when the answer is sent later
};

double tokenBerikut = 1;  // GUI thread only

void kembalikan(WebKitScriptMessageReply* balas, JSCValue* v) {
  webkit_script_message_reply_return_value(balas, v);
  g_object_unref(v);
}

void padaJawabanTerkirim(GObject* sumber, GAsyncResult* hasil, gpointer) {
  GError* galat = nullptr;
  if (JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(sumber), hasil, &galat)) {
    g_object_unref(v);
  }
  if (galat) {
    // The page went away before the answer came: nobody waits for it any more.
    std::cerr << "tendara: a bridge answer could not be delivered (" << galat->message << ")\n";
    g_error_free(galat);
  }
}

void jawab(Aplikasi* app, Panggilan& p, Jawaban j) {
  if (p.konteksKini) {
    WebKitScriptMessageReply* balas = std::exchange(p.balas, nullptr);
    if (!j.ok) {
      webkit_script_message_reply_return_error_message(balas, j.galat.c_str());
    } else {
      auto json = j.nilai.dump(-1, ' ', false, Json::error_handler_t::replace);
      kembalikan(balas, jsc_value_new_string(p.konteksKini, json.c_str()));
    }
    webkit_script_message_reply_unref(balas);
    return;
  }
  if (!app->tampilan || p.token == 0) return;  // closing: nobody is left to answer
  auto teks = j.ok ? j.nilai.dump(-1, ' ', false, Json::error_handler_t::replace) : j.galat;
  GVariantDict dict;
  g_variant_dict_init(&dict, nullptr);
  g_variant_dict_insert(&dict, "t", "d", p.token);
  // A number, not a boolean: WebKit refuses boolean arguments here.
  g_variant_dict_insert(&dict, "ok", "d", j.ok ? 1.0 : 0.0);
  g_variant_dict_insert(&dict, "d", "s", teks.c_str());
  webkit_web_view_call_async_javascript_function(app->tampilan, "tendaraJawab(t, ok, d);", -1,
                                                 g_variant_dict_end(&dict), DUNIA, nullptr, nullptr,
                                                 padaJawabanTerkirim, nullptr);
}

gboolean padaPesan(WebKitUserContentManager*, JSCValue* nilai, WebKitScriptMessageReply* balas, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (!jsc_value_is_string(nilai)) {
    webkit_script_message_reply_return_error_message(balas, "malformed bridge message");
    return TRUE;
  }
  // The text is all that is taken from the message: nothing of its context is kept.
  gchar* teksMentah = jsc_value_to_string(nilai);
  std::string teks = teksMentah ? teksMentah : "";
  g_free(teksMentah);

  JSCContext* konteks = jsc_value_get_context(nilai);
  auto p = std::make_shared<Panggilan>(Panggilan{webkit_script_message_reply_ref(balas), konteks});
  app->jembatan.panggilTeks(teks, [app, p](Jawaban j) { jawab(app, *p, std::move(j)); });
  if (WebKitScriptMessageReply* tunda = std::exchange(p->balas, nullptr)) {
    // Still running: the call gets its token now, the answer comes through tendaraJawab.
    p->token = tokenBerikut++;
    kembalikan(tunda, jsc_value_new_number(konteks, p->token));
    webkit_script_message_reply_unref(tunda);
  }
  p->konteksKini = nullptr;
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
  auto* app = static_cast<Aplikasi*>(data);
  if (jenis == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // Whatever let a request through, the top frame never shows a document from outside the app.
    auto* r = WEBKIT_RESPONSE_POLICY_DECISION(keputusan);
    const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(r));
    if (webkit_response_policy_decision_is_main_frame_main_resource(r) && !alamatHalaman(uri)) {
      std::cerr << "tendara: navigation refused\n";
      webkit_policy_decision_ignore(keputusan);
      return TRUE;
    }
    return FALSE;
  }
  auto* aksi = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(keputusan));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(aksi));
  if (jenis == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    // With the content rules in place only the top frame is held to the app; without them,
    // every frame is, as a frame cannot be told from the top one here.
    if (app->penyaringAktif || alamatHalaman(uri)) {
      webkit_policy_decision_use(keputusan);
      return TRUE;
    }
  } else if (webkit_navigation_action_is_user_gesture(aksi)) {
    // A new window never opens inside the program; a user's link to the web opens outside.
    app->jembatan.panggil("opener.open_url", Json{{"url", uri ? uri : ""}}, [](Jawaban) {});
    webkit_policy_decision_ignore(keputusan);
    return TRUE;
  }
  std::cerr << "tendara: navigation refused\n";
  webkit_policy_decision_ignore(keputusan);
  return TRUE;
}

// A top-frame load the content rules stopped: the app's page stays as it is, with no error page.
gboolean padaGagalMuat(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError*, gpointer) {
  return alamatHalaman(uri) ? FALSE : TRUE;
}

gboolean padaStatusJendela(GtkWidget*, GdkEventWindowState* e, gpointer data) {
  static_cast<Aplikasi*>(data)->penuh = (e->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  return FALSE;
}

void pasangIkon(GtkWindow* w) {
  auto r = layaniAset("/logo-tendara.png");
  if (r.status != 200) return;
  GdkPixbufLoader* pemuat = gdk_pixbuf_loader_new();
  if (gdk_pixbuf_loader_write(pemuat, reinterpret_cast<const guchar*>(r.isi.data()), r.isi.size(), nullptr) &&
      gdk_pixbuf_loader_close(pemuat, nullptr)) {
    if (GdkPixbuf* ikon = gdk_pixbuf_loader_get_pixbuf(pemuat)) gtk_window_set_icon(w, ikon);
  }
  g_object_unref(pemuat);
}

void muatHalaman(Aplikasi& app) {
  if (app.tampilan)
    webkit_web_view_load_uri(app.tampilan, (std::string(konfigurasi::ASAL_HALAMAN) + "/index.html").c_str());
}

// The page's web process died (crashed, or killed for its memory): the window would stay blank
// until the program is started again. The page comes back at its start, which picks up the
// session and the order's draft from disk.
void padaProsesWebBerhenti(WebKitWebView*, WebKitWebProcessTerminationReason alasan, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  if (alasan == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  std::cerr << "tendara: the page's web process "
            << (alasan == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "went over its memory limit" : "crashed");
  if (app->pemulihan.bolehMuatUlang(std::chrono::steady_clock::now())) {
    std::cerr << "; loading the page again\n";
    muatHalaman(*app);
  } else {
    std::cerr << "; it died " << PemulihanHalaman::MAKS << " times within "
              << PemulihanHalaman::JENDELA.count() << " s, so it is not loaded again\n";
  }
}

void padaPenyaringSiap(GObject* sumber, GAsyncResult* hasil, gpointer data) {
  auto* app = static_cast<Aplikasi*>(data);
  GError* galat = nullptr;
  WebKitUserContentFilter* penyaring =
      webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(sumber), hasil, &galat);
  g_object_unref(sumber);
  if (penyaring) {
    if (app->tampilan) {
      webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(app->tampilan), penyaring);
      app->penyaringAktif = true;
    }
    webkit_user_content_filter_unref(penyaring);
  } else {
    std::cerr << "tendara: the content rules could not be prepared (" << (galat ? galat->message : "unknown")
              << "); frames stay limited to the app's own pages\n";
    g_clear_error(&galat);
  }
  muatHalaman(*app);
}

// Compiles the content rules, then loads the page: the top frame is never without them.
void pasangPenyaringLaluMuat(Aplikasi& app) {
  gchar* dir = g_build_filename(g_get_user_cache_dir(), std::string(konfigurasi::PENGENAL).c_str(), "aturan-konten",
                                nullptr);
  WebKitUserContentFilterStore* simpanan = webkit_user_content_filter_store_new(dir);
  g_free(dir);
  GBytes* aturan = g_bytes_new_static(ATURAN_BINGKAI_ATAS, std::char_traits<char>::length(ATURAN_BINGKAI_ATAS));
  webkit_user_content_filter_store_save(simpanan, "bingkai-atas", aturan, nullptr, padaPenyaringSiap, &app);
  g_bytes_unref(aturan);
}

}  // namespace

void Aplikasi::kirimPeristiwa(const std::string& nama, const Json& muatan) {
  if (!tampilan) return;
  Json pesan = {{"event", nama}, {"payload", muatan}};
  auto detail = pesan.dump(-1, ' ', false, Json::error_handler_t::replace);
  GVariantDict dict;
  g_variant_dict_init(&dict, nullptr);
  g_variant_dict_insert(&dict, "d", "s", detail.c_str());
  // The glue, in the bridge's world, turns it into the page's DOM event.
  webkit_web_view_call_async_javascript_function(tampilan, "tendaraPeristiwa(d);", -1, g_variant_dict_end(&dict),
                                                 DUNIA, nullptr, nullptr, nullptr, nullptr);
}

WebKitWebView* buatJendela(Aplikasi& app, bool otomasi) {
  if (app.tampilan) return app.tampilan;

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  g_signal_connect(ucm, "script-message-with-reply-received::tendara", G_CALLBACK(padaPesan), &app);
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, PENANGAN, DUNIA);
  // The glue lives in the bridge's world and the top frame only: the page world reaches it
  // through DOM events carrying JSON text, so no page object ever touches the handler itself.
  WebKitUserScript* lem = webkit_user_script_new_for_world(app.lem.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, DUNIA,
                                                           nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, lem);
  webkit_user_script_unref(lem);

  WebKitSettings* setelan = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(setelan, FALSE);
  aturFiturGambar(setelan);
#ifdef TENDARA_OTOMASI
  webkit_settings_set_enable_developer_extras(setelan, TRUE);
#endif

  auto* tampilan = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app.konteksWeb,
                                                "user-content-manager", ucm, "settings", setelan,
                                                "is-controlled-by-automation", otomasi ? TRUE : FALSE, nullptr));
  g_object_unref(ucm);
  g_object_unref(setelan);
  g_signal_connect(tampilan, "decide-policy", G_CALLBACK(padaKeputusan), &app);
  g_signal_connect(tampilan, "load-failed", G_CALLBACK(padaGagalMuat), &app);
  g_signal_connect(tampilan, "web-process-terminated", G_CALLBACK(padaProsesWebBerhenti), &app);
  // A driven session ends by closing the view; the program ends with it.
  g_signal_connect(tampilan, "close", G_CALLBACK(+[](WebKitWebView*, gpointer data) {
                     auto* a = static_cast<Aplikasi*>(data);
                     if (a->jendela) gtk_widget_destroy(GTK_WIDGET(a->jendela));
                   }),
                   &app);

  GtkWidget* w = gtk_application_window_new(app.gtk);
  gtk_widget_set_name(w, std::string(konfigurasi::LABEL_JENDELA).c_str());
  gtk_window_set_title(GTK_WINDOW(w), std::string(konfigurasi::JUDUL).c_str());
  gtk_window_set_default_size(GTK_WINDOW(w), konfigurasi::LEBAR, konfigurasi::TINGGI);
  aturLukisJendela(w, adaGpu(DIREKTORI_DRI));
  pasangIkon(GTK_WINDOW(w));
  gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(tampilan));
  g_signal_connect(w, "window-state-event", G_CALLBACK(padaStatusJendela), &app);
  g_signal_connect(w, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* a = static_cast<Aplikasi*>(data);
                     a->jendela = nullptr;
                     a->tampilan = nullptr;
                   }),
                   &app);

  app.jendela = GTK_WINDOW(w);
  app.tampilan = tampilan;
  pasangPenyaringLaluMuat(app);
  gtk_widget_show_all(w);
  gtk_window_present(GTK_WINDOW(w));
  return tampilan;
}

}  // namespace tendara
