#pragma once
// The desktop's default programs (GIO's URI launcher) and notifications (GNotification).
#include <gio/gio.h>

#include "layanan/antarmuka.h"

namespace tendara {

class DesktopGio final : public Desktop {
 public:
  explicit DesktopGio(GApplication* aplikasi) : aplikasi_(aplikasi) {}
  Hasil<void> bukaAlamat(const std::string& alamat) override;
  void kirimPemberitahuan(const std::string& judul, const std::optional<std::string>& isi) override;

 private:
  GApplication* aplikasi_;
};

}  // namespace tendara
