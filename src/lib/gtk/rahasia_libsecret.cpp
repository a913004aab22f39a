#include "gtk/rahasia_libsecret.h"

#include <libsecret/secret.h>

namespace tendara {

namespace {

const SecretSchema* skema() {
  static const SecretSchema s = {
      "com.vormel.tendara.KataSandi",
      SECRET_SCHEMA_NONE,
      {{"akun", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Takes the error's message (which names no secret) and frees it.
Galat galatDari(GError* galat, const char* apa) {
  std::string pesan = std::string(apa) + ": " + (galat && galat->message ? galat->message : "keyring unavailable");
  g_clear_error(&galat);
  return Galat::sistem(std::move(pesan));
}

}  // namespace

Hasil<void> BrankasLibsecret::simpan(const std::string& akun, const std::string& sandi) {
  GError* galat = nullptr;
  const std::string label = "Tendara (" + akun + ")";
  gboolean ok = secret_password_store_sync(skema(), SECRET_COLLECTION_DEFAULT, label.c_str(), sandi.c_str(), nullptr,
                                           &galat, "akun", akun.c_str(), nullptr);
  if (!ok) return galatDari(galat, "storing the password failed");
  return {};
}

Hasil<std::optional<std::string>> BrankasLibsecret::ambil(const std::string& akun) {
  GError* galat = nullptr;
  gchar* sandi = secret_password_lookup_sync(skema(), nullptr, &galat, "akun", akun.c_str(), nullptr);
  if (galat) {
    if (sandi) secret_password_free(sandi);
    return galatDari(galat, "reading the password failed");
  }
  if (!sandi) return std::optional<std::string>();
  std::optional<std::string> h(sandi);
  // Wipes the keyring's copy before it goes back to the allocator.
  secret_password_free(sandi);
  return h;
}

Hasil<void> BrankasLibsecret::hapus(const std::string& akun) {
  GError* galat = nullptr;
  // FALSE without an error only means nothing was stored under this name.
  secret_password_clear_sync(skema(), nullptr, &galat, "akun", akun.c_str(), nullptr);
  if (galat) return galatDari(galat, "removing the password failed");
  return {};
}

}  // namespace tendara
