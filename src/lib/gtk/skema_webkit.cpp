// The page's address scheme (embedded files) and the local-file scheme (image cache).
#include <fstream>
#include <iterator>
#include <memory>

#include "aset.h"
#include "gtk/skema_webkit.h"
#include "jalur.h"
#include "konfigurasi.h"

namespace tendara {

namespace {

// Moves the body to the heap because the web view may still be reading the stream after this
// function returns. From the attach call below the stream owns `isi`, so its size is read only
// while the local reference to `aliran` is still held.
void jawab(WebKitURISchemeRequest* req, Respons r) {
  auto* isi = new std::string(std::move(r.isi));
  GInputStream* aliran = g_memory_input_stream_new_from_data(isi->data(), static_cast<gssize>(isi->size()),
                                                             [](gpointer) {});
  // The stream borrows the bytes; free them with the stream.
  g_object_set_data_full(G_OBJECT(aliran), "isi", isi, [](gpointer p) { delete static_cast<std::string*>(p); });
  WebKitURISchemeResponse* resp = webkit_uri_scheme_response_new(aliran, static_cast<gint64>(isi->size()));
  webkit_uri_scheme_response_set_status(resp, static_cast<guint>(r.status), nullptr);
  webkit_uri_scheme_response_set_content_type(resp, r.tipe.c_str());
  SoupMessageHeaders* header = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(header, "Content-Type", r.tipe.c_str());
  soup_message_headers_append(header, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(resp, header);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(req, resp);
  // Gives up only the references made here: the request keeps the response, and the response keeps
  // the stream, until the body has been read.
  g_object_unref(resp);
  g_object_unref(aliran);
}

void padaHalaman(WebKitURISchemeRequest* req, gpointer) {
  const char* host = nullptr;
  const char* uri = webkit_uri_scheme_request_get_uri(req);
  GUri* u = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
  if (u) host = g_uri_get_host(u);
  // The null test comes first, since a string_view may not be built from a null pointer. An
  // address that does not parse, or names another host, gets 404 without a table lookup.
  if (!host || std::string_view(host) != "app") {
    jawab(req, {404, "text/plain; charset=utf-8", "not found"});
  } else {
    jawab(req, layaniAset(webkit_uri_scheme_request_get_path(req)));
  }
  // `host` points into `u`, so `u` is released only after the last use of `host`.
  if (u) g_uri_unref(u);
}

void padaBerkas(WebKitURISchemeRequest* req, gpointer) {
  // tendara-berkas://lokal/<percent-encoded absolute path>
  const char* jalurMentah = webkit_uri_scheme_request_get_path(req);
  // Drops just the slash that follows the host: "/%2Fhome%2Fa.png" becomes "%2Fhome%2Fa.png",
  // which decodes to the absolute "/home/a.png".
  std::string jalur = jalurMentah && *jalurMentah == '/' ? jalurMentah + 1 : "";
  // Yields null for a malformed escape or an encoded NUL; `izin` then stays empty and the request
  // ends in 404. Decoding must precede the directory check, so that an encoded ".." is resolved
  // like a plain one.
  gchar* terurai = g_uri_unescape_string(jalur.c_str(), nullptr);
  std::optional<fs::path> izin;
  if (terurai) izin = dalamAkar(direktoriDataLokal(), terurai);
  g_free(terurai);
  // A refused path, a missing file and a directory all get the same 404. From here on the resolved
  // path in `izin` is used, not the one requested, so what is opened is what was checked.
  if (!izin || !fs::is_regular_file(*izin)) {
    jawab(req, {404, "text/plain; charset=utf-8", "not found"});
    return;
  }
  std::ifstream f(*izin, std::ios::binary);
  std::string isi((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto tipe = tipeKonten(izin->filename().string());
  // Cache files are named by record, without extension: let the web view sniff images.
  if (tipe == "application/octet-stream") tipe = "image/png";
  jawab(req, {200, tipe, std::move(isi)});
}

}  // namespace

void daftarkanSkema(WebKitWebContext* konteks) {
  auto halaman = std::string(konfigurasi::SKEMA_HALAMAN);
  auto berkas = std::string(konfigurasi::SKEMA_BERKAS);
  webkit_web_context_register_uri_scheme(konteks, halaman.c_str(), padaHalaman, nullptr, nullptr);
  webkit_web_context_register_uri_scheme(konteks, berkas.c_str(), padaBerkas, nullptr, nullptr);
  WebKitSecurityManager* keamanan = webkit_web_context_get_security_manager(konteks);
  // Both schemes need both marks: secure keeps their content from counting as mixed content, and
  // CORS-enabled lets cross-origin requests to them go through the CORS rules.
  for (const auto& s : {halaman, berkas}) {
    webkit_security_manager_register_uri_scheme_as_secure(keamanan, s.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(keamanan, s.c_str());
  }
}

}  // namespace tendara
