#pragma once
// The remembered sign-in password, kept in the desktop keyring (Secret Service) and never in a file.
#include <optional>
#include <string>

#include "lib/jembatan.h"

namespace tendara::rahasia {

// One outcome of a keyring call: `galat` is empty on success. The text never holds the password.
struct Hasil {
  std::string galat;
  std::optional<std::string> sandi;  // only for ambil: nullopt when nothing is stored
  bool ok() const { return galat.empty(); }
};

Hasil simpan(const std::string& akun, const std::string& sandi);
Hasil ambil(const std::string& akun);
Hasil hapus(const std::string& akun);

// "rahasia.simpan" {akun, sandi} → null, "rahasia.ambil" {akun} → string|null, "rahasia.hapus" {akun} → null.
void daftarkan(Jembatan& j);

}  // namespace tendara::rahasia
