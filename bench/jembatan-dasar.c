// Floor for the bridge figure: the same WebKitGTK path as the program (reply-capable handler in an
// isolated world, the program's glue script, DOM events in the page world) with a handler that
// answers a constant at once. What the program adds on top of this is its own cost.
// Usage: jembatan-dasar GLUE_JS (the page build's lem-jembatan.js, as the program embeds it)
// Prints one line: "dasar N mean_ms calls_per_s parallel_calls_per_s".
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

static const char* HALAMAN =
    "<!doctype html><html><body><script>\n"
    "const n = 5000, paralel = 32;\n"
    "const menunggu = new Map(); let berikut = 0;\n"
    "document.addEventListener('tendara:jawab', (e) => {\n"
    "  const d = JSON.parse(e.detail); const f = menunggu.get(d.id);\n"
    "  if (f) { menunggu.delete(d.id); f(d); } });\n"
    "const panggil = (cmd) => new Promise((r) => { const id = 'b-' + berikut++; menunggu.set(id, r);\n"
    "  document.dispatchEvent(new CustomEvent('tendara:panggil', { detail: JSON.stringify({ id, cmd, args: {} }) })); });\n"
    "(async () => {\n"
    "  for (let i = 0; i < 500; i++) await panggil('app.version');\n"
    "  const t0 = performance.now();\n"
    "  for (let i = 0; i < n; i++) await panggil('app.version');\n"
    "  const total = performance.now() - t0;\n"
    "  const t1 = performance.now();\n"
    "  for (let i = 0; i < n; i += paralel) await Promise.all(Array.from({ length: paralel }, () => panggil('app.version')));\n"
    "  const totalPar = performance.now() - t1;\n"
    "  await panggil('selesai ' + n + ' ' + (total / n).toFixed(3) + ' ' + (n / total * 1000).toFixed(0) + ' ' + (n / totalPar * 1000).toFixed(0));\n"
    "})();\n"
    "</script></body></html>";

static gboolean padaPesan(WebKitUserContentManager* m, JSCValue* nilai, WebKitScriptMessageReply* balas, gpointer d) {
  char* teks = jsc_value_to_string(nilai);
  const char* selesai = strstr(teks, "\"cmd\":\"selesai ");
  if (selesai) {
    char angka[128] = {0};
    sscanf(selesai + strlen("\"cmd\":\"selesai "), "%127[^\"]", angka);
    printf("dasar %s\n", angka);
    fflush(stdout);
    gtk_main_quit();
  }
  g_free(teks);
  JSCValue* v = jsc_value_new_string(jsc_value_get_context(nilai), "\"0.6.1\"");
  webkit_script_message_reply_return_value(balas, v);
  g_object_unref(v);
  return TRUE;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  gchar* lemTeks = NULL;
  if (argc != 2 || !g_file_get_contents(argv[1], &lemTeks, NULL, NULL)) {
    fprintf(stderr, "usage: jembatan-dasar GLUE_JS\n");
    return 2;
  }
  // The glue names its handler and world "tendara", as in the program.
  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  g_signal_connect(ucm, "script-message-with-reply-received::tendara", G_CALLBACK(padaPesan), NULL);
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "tendara", "tendara");
  WebKitUserScript* lem = webkit_user_script_new_for_world(lemTeks, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, "tendara",
                                                           NULL, NULL);
  webkit_user_content_manager_add_script(ucm, lem);
  GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(w), 800, 600);
  GtkWidget* v = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", ucm, NULL));
  gtk_container_add(GTK_CONTAINER(w), v);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(v), HALAMAN, "http://localhost/");
  gtk_widget_show_all(w);
  g_timeout_add_seconds(300, (GSourceFunc)gtk_main_quit, NULL);
  gtk_main();
  return 0;
}
