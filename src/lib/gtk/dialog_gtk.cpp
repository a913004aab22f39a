#include "gtk/dialog_gtk.h"

#include <memory>

#include "layanan/dialog.h"

namespace tendara {

namespace {

struct Menunggu {
  GtkFileChooserNative* dialog;
  DialogSimpan::Selesai selesai;
};

void padaJawab(GtkNativeDialog*, gint jawaban, gpointer data) {
  std::unique_ptr<Menunggu> m(static_cast<Menunggu*>(data));
  if (jawaban != GTK_RESPONSE_ACCEPT) {
    m->selesai(std::nullopt);
  } else if (gchar* nama = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(m->dialog))) {
    std::string jalur = nama;
    g_free(nama);
    m->selesai(std::move(jalur));
  } else {
    // A place without a local path (a remote location): nothing the file service could write.
    m->selesai(Galat::sistem("the chosen location is not a local file"));
  }
  g_object_unref(m->dialog);
}

}  // namespace

void DialogGtk::tanyaSimpan(const PermintaanSimpan& p, Selesai selesai) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new("Simpan Berkas", induk_, GTK_FILE_CHOOSER_ACTION_SAVE, "Simpan", "Batal");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  auto* pemilih = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(pemilih, TRUE);
  if (p.folder) gtk_file_chooser_set_current_folder(pemilih, p.folder->c_str());
  if (!p.nama.empty()) gtk_file_chooser_set_current_name(pemilih, p.nama.c_str());
  for (const auto& s : p.saringan) {
    GtkFileFilter* saringan = gtk_file_filter_new();
    gtk_file_filter_set_name(saringan, s.nama.c_str());
    for (const auto& e : s.ekstensi) gtk_file_filter_add_pattern(saringan, polaEkstensi(e).c_str());
    gtk_file_chooser_add_filter(pemilih, saringan);  // takes the floating reference
  }
  // Shown without a nested loop: the page's other calls go on while the user chooses.
  auto* menunggu = new Menunggu{dialog, std::move(selesai)};
  g_signal_connect(dialog, "response", G_CALLBACK(padaJawab), menunggu);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace tendara
