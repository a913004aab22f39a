// The remembered sign-in password, kept in the desktop keyring and never in a file:
// "rahasia.simpan" {akun, sandi} → null, "rahasia.ambil" {akun} → text or null,
// "rahasia.hapus" {akun} → null.
#include "layanan/layanan.h"

namespace tendara {

namespace {

std::string akunDari(const Json& a) {
  auto akun = argTeks(a, "akun");
  if (akun.empty()) throw ArgumenSalah("`akun` is empty");
  return akun;
}

Hasil<Json> nihilAtauGalat(const Hasil<void>& h) {
  if (!h) return h.galat();
  return nullptr;
}

}  // namespace

void daftarkanRahasia(Jembatan& j, Brankas& brankas) {
  // Each is a D-Bus round trip: kept off the GUI thread.
  j.daftar(
      "rahasia.simpan",
      [&brankas](const Json& a) {
        auto akun = akunDari(a);
        return nihilAtauGalat(brankas.simpan(akun, argTeks(a, "sandi")));
      },
      Benang::Latar);
  j.daftar(
      "rahasia.ambil",
      [&brankas](const Json& a) -> Hasil<Json> {
        auto h = brankas.ambil(akunDari(a));
        if (!h) return h.galat();
        if (!*h) return nullptr;
        return **h;
      },
      Benang::Latar);
  j.daftar(
      "rahasia.hapus", [&brankas](const Json& a) { return nihilAtauGalat(brankas.hapus(akunDari(a))); },
      Benang::Latar);
}

}  // namespace tendara
