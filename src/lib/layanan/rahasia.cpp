/*
 * Keeps one password per account name in the desktop keyring through libsecret. simpan, ambil and
 * hapus make blocking calls and report through Hasil, and daftarkan wraps them as commands for the
 * page. An account with nothing stored is no error: ambil succeeds without a password and hapus
 * simply succeeds.
 */
#include "lib/layanan/rahasia.h"

#include <libsecret/secret.h>

namespace tendara::rahasia {

namespace {

// Items are matched by schema name and by the `akun` attribute, so changing either would leave
// passwords already stored unfindable.
const SecretSchema* skema() {
  static const SecretSchema s = {
      "com.vormel.tendara.KataSandi",
      SECRET_SCHEMA_NONE,
      {{"akun", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Takes the error's message (which names no secret) and frees it.
std::string pesanDari(GError* galat, const char* apa) {
  // The fallback text covers a failed call that set no error.
  std::string pesan = std::string(apa) + ": " + (galat && galat->message ? galat->message : "keyring unavailable");
  g_clear_error(&galat);
  return pesan;
}

std::string akunDari(const Json& a) {
  auto akun = argTeks(a, "akun");
  // Refused before any keyring call, so no password is filed under an empty name.
  if (akun.empty()) throw ArgumenSalah("`akun` is empty");
  return akun;
}

}  // namespace

Hasil simpan(const std::string& akun, const std::string& sandi) {
  GError* galat = nullptr;
  const std::string label = "Tendara (" + akun + ")";
  // Storing again under the same account replaces the old password. The attribute list is variadic
  // and must end with nullptr.
  gboolean ok = secret_password_store_sync(skema(), SECRET_COLLECTION_DEFAULT, label.c_str(), sandi.c_str(), nullptr,
                                           &galat, "akun", akun.c_str(), nullptr);
  if (!ok) return {pesanDari(galat, "storing the password failed"), std::nullopt};
  return {};
}

Hasil ambil(const std::string& akun) {
  GError* galat = nullptr;
  gchar* sandi = secret_password_lookup_sync(skema(), nullptr, &galat, "akun", akun.c_str(), nullptr);
  if (galat) {
    if (sandi) secret_password_free(sandi);
    return {pesanDari(galat, "reading the password failed"), std::nullopt};
  }
  // Null without an error means nothing is stored: ok() is true and `sandi` stays empty.
  if (!sandi) return {};
  Hasil h{{}, std::string(sandi)};
  // Wipes the keyring's copy before it goes back to the allocator.
  secret_password_free(sandi);
  return h;
}

Hasil hapus(const std::string& akun) {
  GError* galat = nullptr;
  // FALSE without an error only means nothing was stored under this name.
  secret_password_clear_sync(skema(), nullptr, &galat, "akun", akun.c_str(), nullptr);
  if (galat) return {pesanDari(galat, "removing the password failed"), std::nullopt};
  return {};
}

void daftarkan(Jembatan& j) {
  // D-Bus round trips: kept off the GUI thread.
  auto asinkron = [](std::string nama, std::function<Jawaban(const Json&)> f) {
    return Perintah{std::move(nama), true, nullptr, std::move(f)};
  };
  j.daftar(asinkron("rahasia.simpan", [](const Json& a) {
    auto akun = akunDari(a);
    auto h = simpan(akun, argTeks(a, "sandi"));
    return h.ok() ? Jawaban::berhasil() : Jawaban::gagal(h.galat);
  }));
  j.daftar(asinkron("rahasia.ambil", [](const Json& a) {
    auto h = ambil(akunDari(a));
    if (!h.ok()) return Jawaban::gagal(h.galat);
    // Null tells the page that nothing is stored, as distinct from a stored empty text.
    return h.sandi ? Jawaban::berhasil(*h.sandi) : Jawaban::berhasil(nullptr);
  }));
  j.daftar(asinkron("rahasia.hapus", [](const Json& a) {
    auto h = hapus(akunDari(a));
    return h.ok() ? Jawaban::berhasil() : Jawaban::gagal(h.galat);
  }));
}

}  // namespace tendara::rahasia
