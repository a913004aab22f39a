#pragma once
// What the services need from the window and the desktop, each in its own small interface.
// The toolkit side (src/lib/gtk) implements them; unit tests use fakes.
#include <optional>
#include <string>

#include "hasil.h"
#include "json_terbatas.h"

namespace tendara {

// Window `main`'s fullscreen state.
struct LayarPenuh {
  virtual ~LayarPenuh() = default;
  virtual bool layarPenuh() const = 0;
  virtual Hasil<void> aturLayarPenuh(bool penuh) = 0;
};

// Ends the running program and starts it again.
struct MulaiUlang {
  virtual ~MulaiUlang() = default;
  virtual void mulaiUlang() = 0;
};

// The desktop's default programs and its notifications.
struct Desktop {
  virtual ~Desktop() = default;
  virtual Hasil<void> bukaAlamat(const std::string& alamat) = 0;
  virtual void kirimPemberitahuan(const std::string& judul, const std::optional<std::string>& isi) = 0;
};

// The desktop keyring. Errors never carry the secret; they are called off the GUI thread.
struct Brankas {
  virtual ~Brankas() = default;
  virtual Hasil<void> simpan(const std::string& akun, const std::string& sandi) = 0;
  virtual Hasil<std::optional<std::string>> ambil(const std::string& akun) = 0;  // nullopt: nothing stored
  virtual Hasil<void> hapus(const std::string& akun) = 0;
};

// Named events with a JSON payload, pushed to the page.
struct SaluranPeristiwa {
  virtual ~SaluranPeristiwa() = default;
  virtual void kirimPeristiwa(const std::string& nama, const Json& muatan) = 0;
};

// The implementations the services are registered with.
struct Antarmuka {
  LayarPenuh& layarPenuh;
  MulaiUlang& mulaiUlang;
  Desktop& desktop;
  Brankas& brankas;
};

}  // namespace tendara
