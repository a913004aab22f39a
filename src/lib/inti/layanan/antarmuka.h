#pragma once
// What the services need from the window and the desktop, each in its own small interface.
// The toolkit side (src/lib/gtk) implements them; unit tests use fakes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// One filter of the save dialog: its name and the extensions it shows, without the dot.
struct SaringanBerkas {
  std::string nama;
  std::vector<std::string> ekstensi;
  bool operator==(const SaringanBerkas&) const = default;
};

// What the save dialog offers: the file name it suggests (empty: none), the folder it opens in
// (none: the toolkit's choice), and its filters in order.
struct PermintaanSimpan {
  std::string nama;
  std::optional<std::string> folder;
  std::vector<SaringanBerkas> saringan;
  bool operator==(const PermintaanSimpan&) const = default;
};

// The native save-file dialog, modal to window `main`. Called on the GUI thread and must not
// block it; `selesai` gets the chosen absolute path, nullopt when the user cancelled, or an error.
struct DialogSimpan {
  using Selesai = std::function<void(Hasil<std::optional<std::string>>)>;
  virtual ~DialogSimpan() = default;
  virtual void tanyaSimpan(const PermintaanSimpan& permintaan, Selesai selesai) = 0;
};

// The implementations the services are registered with.
struct Antarmuka {
  LayarPenuh& layarPenuh;
  MulaiUlang& mulaiUlang;
  Desktop& desktop;
  Brankas& brankas;
  DialogSimpan& dialog;
  SaluranPeristiwa& peristiwa;  // called on the GUI thread
};

}  // namespace tendara
