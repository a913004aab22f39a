#pragma once
// The desktop keyring through libsecret (Secret Service).
#include "layanan/antarmuka.h"

namespace tendara {

class BrankasLibsecret final : public Brankas {
 public:
  Hasil<void> simpan(const std::string& akun, const std::string& sandi) override;
  Hasil<std::optional<std::string>> ambil(const std::string& akun) override;
  Hasil<void> hapus(const std::string& akun) override;
};

}  // namespace tendara
