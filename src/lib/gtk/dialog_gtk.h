#pragma once
// The save-file dialog through GtkFileChooserNative, so a desktop portal shows it where one runs.
#include <gtk/gtk.h>

#include "layanan/antarmuka.h"

namespace tendara {

class DialogGtk final : public DialogSimpan {
 public:
  // `induk` is window `main`'s pointer, read when a dialog opens (the window comes later).
  explicit DialogGtk(GtkWindow* const& induk) : induk_(induk) {}
  void tanyaSimpan(const PermintaanSimpan& permintaan, Selesai selesai) override;

 private:
  GtkWindow* const& induk_;
};

}  // namespace tendara
