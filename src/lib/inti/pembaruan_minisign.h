#pragma once
// Minisign signatures of update packages, verified with libsodium.
//   key line:       base64("Ed" + key id[8] + Ed25519 public key[32])
//   signature file: "untrusted comment: ...", base64(algorithm[2] + key id[8] + signature[64]),
//                   "trusted comment: TEXT", base64(global signature[64] over signature + TEXT)
// Algorithm "ED" signs the BLAKE2b-512 hash of the file (minisign's default), "Ed" the file itself.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hasil.h"

namespace tendara::minisign {

struct Kunci {
  std::array<std::uint8_t, 8> id{};
  std::array<std::uint8_t, 32> publik{};
};

struct Tanda {
  bool prahash = true;  // "ED"; false for the legacy "Ed"
  std::array<std::uint8_t, 8> idKunci{};
  std::array<std::uint8_t, 64> tanda{};
  std::string komentarTepercaya;
  std::array<std::uint8_t, 64> tandaGlobal{};
};

// The configured key: base64 of the whole two-line public key file (152 characters for the
// usual one-line comment). CRLF line ends and a missing final newline are accepted.
Hasil<Kunci> bacaKunciTerpasang(std::string_view base64BerkasKunci);
// Line 2 of a public key file on its own.
Hasil<Kunci> bacaBarisKunci(std::string_view baris);

// The text of a .minisig file.
Hasil<Tanda> bacaTanda(std::string_view isi);
// The same file as base64 (an update manifest's "signature").
Hasil<Tanda> bacaTandaBase64(std::string_view base64);

// The value of a "NAME:VALUE" entry of the trusted comment (entries apart by white space, as
// minisign's own "timestamp:...<TAB>file:..."); empty when there is none.
std::string entriKomentar(const Tanda& tanda, std::string_view nama);

// Checks the whole content of `fd` (read from offset 0, whatever its position) against `tanda`:
// the key ids match, the signature verifies, then the global signature over the signature and
// the trusted comment. Every failure is a Ditolak error with a message for the user.
Hasil<void> verifikasi(const Kunci& kunci, const Tanda& tanda, int fd);

}  // namespace tendara::minisign
