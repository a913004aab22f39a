// The notification service.
#include "layanan/layanan.h"

namespace tendara {

// Answers both permission queries with a fixed yes and hands notifications to `desktop`, which
// must outlive the handlers.
void daftarkanNotifikasi(Jembatan& j, Desktop& desktop) {
  // Desktop notifications need no permission on Linux.
  j.daftar("notification.is_permission_granted", [](const Json&) -> Hasil<Json> { return true; });
  j.daftar("notification.request_permission", [](const Json&) -> Hasil<Json> { return "granted"; });
  j.daftar("notification.notify", [&desktop](const Json& a) -> Hasil<Json> {
    std::optional<std::string> isi;
    // A body that is absent or not a string, such as null, is passed on as no body.
    if (a.contains("body") && a["body"].is_string()) isi = a["body"].get<std::string>();
    desktop.kirimPemberitahuan(argTeks(a, "title"), isi);
    return nullptr;
  });
}

}  // namespace tendara
