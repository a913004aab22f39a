// Minisign key, signature and trusted-comment parsing and verification. A genuine key signs a
// genuine package at start; each input is either a whole text of its own (key line, key file,
// .minisig, package) or a set of byte edits to the genuine one. Whatever verifies must be the
// genuine key, signature, comment and package.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sodium.h>

#include "pembaruan_minisign.h"
#include "periksa.h"

using namespace tendara;

namespace {

std::string base64(const std::vector<std::uint8_t>& b) {
  std::string s(sodium_base64_encoded_len(b.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(s.data(), s.size(), b.data(), b.size(), sodium_base64_VARIANT_ORIGINAL);
  s.resize(s.size() - 1);
  return s;
}

struct Asli {
  std::string paket = "paket pembaruan tendara\n";
  std::string barisKunci, berkasKunci, teksTanda;
  minisign::Kunci kunci;
  minisign::Tanda tanda;

  Asli() {
    if (sodium_init() < 0) std::abort();
    unsigned char benih[crypto_sign_SEEDBYTES] = {7};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk, sk, benih);
    const std::uint8_t id[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    std::vector<std::uint8_t> kunciBait = {'E', 'd'};
    kunciBait.insert(kunciBait.end(), id, id + 8);
    kunciBait.insert(kunciBait.end(), pk, pk + 32);
    barisKunci = base64(kunciBait);
    berkasKunci = "untrusted comment: minisign public key 0102030405060708\n" + barisKunci + "\n";

    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(paket.data()), paket.size(), nullptr, 0);
    unsigned char sig[64];
    crypto_sign_detached(sig, nullptr, hash, sizeof hash, sk);
    const std::string komentar = "timestamp:1700000000\tfile:paket\tversion:1.2.3";
    std::vector<std::uint8_t> global(sig, sig + 64);
    global.insert(global.end(), komentar.begin(), komentar.end());
    unsigned char sigGlobal[64];
    crypto_sign_detached(sigGlobal, nullptr, global.data(), global.size(), sk);

    std::vector<std::uint8_t> utama = {'E', 'D'};
    utama.insert(utama.end(), id, id + 8);
    utama.insert(utama.end(), sig, sig + 64);
    teksTanda = "untrusted comment: signature from minisign secret key\n" + base64(utama) +
                "\ntrusted comment: " + komentar + "\n" + base64({sigGlobal, sigGlobal + 64}) + "\n";

    auto k = minisign::bacaBarisKunci(barisKunci);
    auto t = minisign::bacaTanda(teksTanda);
    if (!k || !t) std::abort();
    kunci = *k;
    tanda = *t;
    // The genuine set verifies, or every check below would hold vacuously.
    int fd = paketFd(paket);
    if (!minisign::verifikasi(kunci, tanda, fd)) std::abort();
    ::close(fd);
  }

  static int paketFd(std::string_view isi) {
    int fd = ::memfd_create("paket", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, isi.data(), isi.size()) != static_cast<ssize_t>(isi.size())) std::abort();
    return fd;
  }
};

// Byte edits to `dasar`: each three input bytes set one byte (position mod size); a final
// lone byte cuts the text at that position.
std::string sunting(std::string dasar, const std::uint8_t* d, std::size_t n) {
  std::size_t i = 0;
  for (; i + 3 <= n && !dasar.empty(); i += 3) dasar[((d[i] << 8) | d[i + 1]) % dasar.size()] = static_cast<char>(d[i + 2]);
  if (i < n && n - i == 1 && !dasar.empty()) dasar.resize(d[i] % dasar.size());
  return dasar;
}

// What verifies is the genuine material, byte for byte where it counts.
void periksaVerifikasi(const Asli& asli, const minisign::Kunci& k, const minisign::Tanda& t, std::string_view paket) {
  int fd = Asli::paketFd(paket);
  const bool ok = static_cast<bool>(minisign::verifikasi(k, t, fd));
  ::close(fd);
  if (!ok) return;
  PERIKSA(k.publik == asli.kunci.publik);
  PERIKSA(t.idKunci == k.id);
  PERIKSA(t.prahash == asli.tanda.prahash);
  PERIKSA(t.tanda == asli.tanda.tanda);
  PERIKSA(t.komentarTepercaya == asli.tanda.komentarTepercaya);
  PERIKSA(t.tandaGlobal == asli.tanda.tandaGlobal);
  PERIKSA(paket == asli.paket);
  PERIKSA(minisign::entriKomentar(t, "version") == "1.2.3");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  static const Asli asli;
  if (n == 0) return 0;
  const std::uint8_t mode = data[0] % 8;
  const std::uint8_t* d = data + 1;
  const std::size_t m = n - 1;
  const std::string mentah(reinterpret_cast<const char*>(d), m);

  std::string barisKunci = asli.barisKunci, teksTanda = asli.teksTanda, paket = asli.paket;
  switch (mode) {
    case 0: barisKunci = mentah; break;
    case 1: teksTanda = mentah; break;
    case 2: paket = mentah; break;
    case 3: barisKunci = sunting(asli.barisKunci, d, m); break;
    case 4: teksTanda = sunting(asli.teksTanda, d, m); break;
    case 5: paket = sunting(asli.paket, d, m); break;
    case 6: {
      // The configured-key and manifest forms: base64 of the whole file.
      if (auto k = minisign::bacaKunciTerpasang(mentah)) PERIKSA(k->publik.size() == 32);
      if (auto t = minisign::bacaTandaBase64(mentah)) periksaVerifikasi(asli, asli.kunci, *t, asli.paket);
      return 0;
    }
    default: {
      // Trusted-comment entries: a found value holds no separator and follows "NAME:".
      minisign::Tanda t = asli.tanda;
      const auto pisah = mentah.find('\n');
      t.komentarTepercaya = mentah.substr(0, pisah);
      const std::string nama = pisah == std::string::npos ? "version" : mentah.substr(pisah + 1);
      const auto nilai = minisign::entriKomentar(t, nama);
      PERIKSA(nilai.find_first_of(" \t") == std::string::npos);
      if (!nilai.empty()) PERIKSA(t.komentarTepercaya.find(nama + ":" + nilai) != std::string::npos);
      return 0;
    }
  }
  auto k = minisign::bacaBarisKunci(barisKunci);
  auto t = minisign::bacaTanda(teksTanda);
  if (k && t) periksaVerifikasi(asli, *k, *t, paket);
  return 0;
}
