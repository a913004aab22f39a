/*
 * Opens addresses with the desktop's default program, turning a GIO failure into a Galat, and
 * sends notifications through the application given at construction.
 */
#include "gtk/desktop_gio.h"

namespace tendara {

Hasil<void> DesktopGio::bukaAlamat(const std::string& alamat) {
  GError* galat = nullptr;
  if (!g_app_info_launch_default_for_uri(alamat.c_str(), nullptr, &galat)) {
    std::string pesan = galat ? galat->message : "unknown";
    g_clear_error(&galat);
    return Galat::sistem("opening the address failed: " + pesan);
  }
  return {};
}

void DesktopGio::kirimPemberitahuan(const std::string& judul, const std::optional<std::string>& isi) {
  GNotification* n = g_notification_new(judul.c_str());
  if (isi) g_notification_set_body(n, isi->c_str());
  // With a null id, a notification never replaces an earlier one.
  g_application_send_notification(aplikasi_, nullptr, n);
  g_object_unref(n);
}

}  // namespace tendara
