/*
 * Turns Minisign key and signature text into Kunci and Tanda values and checks an open file
 * against them with libsodium. Text is cut by baris and decoded by dariBase64, and decoded sizes
 * are tested before salin copies fixed slices out. verifikasi then goes in order: key id,
 * signature over the content, signature over the trusted comment. entriKomentar only searches
 * text, so its answer is backed by the key only after verifikasi has succeeded on the same Tanda.
 */
#include "pembaruan_minisign.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <sodium.h>

namespace tendara::minisign {

namespace {

constexpr const char* KUNCI_TIDAK_SAH = "Kunci publik pembaruan pada program ini tidak sah.";
constexpr const char* TANDA_RUSAK = "Berkas tanda tangan paket pembaruan rusak.";

// sodium_init returns 1 when the library is already set up, so repeated calls are fine and only a
// negative result is a failure.
Hasil<void> siapkanSodium() {
  if (sodium_init() < 0) return Galat::sistem("libsodium tidak dapat dimulai.");
  return {};
}

std::optional<std::vector<std::uint8_t>> dariBase64(std::string_view teks) {
  // Room for the longest decode: 56 characters hold at most 42 bytes and get 56 / 4 * 3 + 3 = 45.
  std::vector<std::uint8_t> hasil(teks.size() / 4 * 3 + 3);
  std::size_t panjang = 0;
  const char* akhir = nullptr;
  // Given an end pointer, libsodium stops at the first foreign character and still reports
  // success, so the end must be compared too. No characters are skipped: even a trailing newline
  // makes the text invalid.
  if (sodium_base642bin(hasil.data(), hasil.size(), teks.data(), teks.size(), nullptr, &panjang, &akhir,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      akhir != teks.data() + teks.size())
    return std::nullopt;
  hasil.resize(panjang);
  return hasil;
}

// Lines without their "\n" or "\r\n"; a final line without a newline counts too.
std::vector<std::string_view> baris(std::string_view isi) {
  // The views point into isi, which must outlive them.
  std::vector<std::string_view> hasil;
  while (!isi.empty()) {
    auto p = isi.find('\n');
    auto b = isi.substr(0, p);
    if (!b.empty() && b.back() == '\r') b.remove_suffix(1);
    hasil.push_back(b);
    if (p == std::string_view::npos) break;
    isi.remove_prefix(p + 1);
  }
  return hasil;
}

// N comes from the destination, so the caller must have checked that N bytes are readable at dari.
template <std::size_t N>
void salin(std::array<std::uint8_t, N>& tujuan, const std::uint8_t* dari) {
  std::memcpy(tujuan.data(), dari, N);
}

// Whether the signature covers the content of `fd`: its BLAKE2b-512 hash, or (legacy) the bytes.
Hasil<bool> tandaCocok(const Kunci& kunci, const Tanda& tanda, int fd) {
  auto cocok = [&](const unsigned char* pesan, std::size_t n) {
    return crypto_sign_verify_detached(tanda.tanda.data(), pesan, n, kunci.publik.data()) == 0;
  };
  if (tanda.prahash) {
    crypto_generichash_state keadaan;
    crypto_generichash_init(&keadaan, nullptr, 0, crypto_generichash_BYTES_MAX);
    std::vector<unsigned char> buf(1 << 16);
    off_t posisi = 0;
    for (;;) {
      // pread takes its own offset, so the descriptor's position neither matters nor moves. A
      // short read advances posisi by n; an interrupted one is repeated at the same offset.
      ssize_t n = ::pread(fd, buf.data(), buf.size(), posisi);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Galat::sistem(std::string("read: ") + std::strerror(errno));
      if (n == 0) break;
      crypto_generichash_update(&keadaan, buf.data(), static_cast<unsigned long long>(n));
      posisi += n;
    }
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&keadaan, hash, sizeof hash);
    return cocok(hash, sizeof hash);
  }
  // Legacy signatures cover the bytes themselves: map the file rather than copy it.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Galat::sistem(std::string("fstat: ") + std::strerror(errno));
  const auto ukuran = static_cast<std::size_t>(st.st_size);
  static const unsigned char kosong[1] = {};
  // mmap refuses a length of zero, so an empty file is checked as an empty message.
  if (ukuran == 0) return cocok(kosong, 0);
  void* peta = ::mmap(nullptr, ukuran, PROT_READ, MAP_PRIVATE, fd, 0);
  if (peta == MAP_FAILED) return Galat::sistem(std::string("mmap: ") + std::strerror(errno));
  bool hasil = cocok(static_cast<const unsigned char*>(peta), ukuran);
  ::munmap(peta, ukuran);
  return hasil;
}

}  // namespace

Hasil<Kunci> bacaBarisKunci(std::string_view b) {
  if (auto s = siapkanSodium(); !s) return s.galat();
  auto bait = dariBase64(b);
  // 2 + 8 + 32 = 42 bytes. The size is tested before the indexing and keeps the slices at 2 and 10
  // in range.
  if (!bait || bait->size() != 42 || (*bait)[0] != 'E' || (*bait)[1] != 'd') return Galat::ditolak(KUNCI_TIDAK_SAH);
  Kunci k;
  salin(k.id, bait->data() + 2);
  salin(k.publik, bait->data() + 10);
  return k;
}

Hasil<Kunci> bacaKunciTerpasang(std::string_view base64BerkasKunci) {
  if (auto s = siapkanSodium(); !s) return s.galat();
  auto berkas = dariBase64(base64BerkasKunci);
  if (!berkas) return Galat::ditolak(KUNCI_TIDAK_SAH);
  auto b = baris(std::string_view(reinterpret_cast<const char*>(berkas->data()), berkas->size()));
  if (b.size() < 2) return Galat::ditolak(KUNCI_TIDAK_SAH);
  return bacaBarisKunci(b[1]);
}

Hasil<Tanda> bacaTanda(std::string_view isi) {
  if (auto s = siapkanSodium(); !s) return s.galat();
  auto b = baris(isi);
  constexpr std::string_view TEPERCAYA = "trusted comment: ";
  if (b.size() < 4 || b[0].rfind("untrusted comment:", 0) != 0 || b[2].substr(0, TEPERCAYA.size()) != TEPERCAYA)
    return Galat::ditolak(TANDA_RUSAK);
  auto utama = dariBase64(b[1]);
  auto global = dariBase64(b[3]);
  // 2 + 8 + 64 = 74 bytes for the main signature; the global one is 64 bare bytes.
  if (!utama || utama->size() != 74 || !global || global->size() != 64) return Galat::ditolak(TANDA_RUSAK);
  Tanda t;
  const std::string_view algoritma(reinterpret_cast<const char*>(utama->data()), 2);
  if (algoritma == "ED")
    t.prahash = true;
  else if (algoritma == "Ed")
    t.prahash = false;
  else
    return Galat::ditolak("Jenis tanda tangan paket pembaruan tidak dikenal.");
  salin(t.idKunci, utama->data() + 2);
  salin(t.tanda, utama->data() + 10);
  // Copied, because the views in b last only as long as the caller's text, which in
  // bacaTandaBase64 is a local buffer.
  t.komentarTepercaya = std::string(b[2].substr(TEPERCAYA.size()));
  salin(t.tandaGlobal, global->data());
  return t;
}

Hasil<Tanda> bacaTandaBase64(std::string_view base64) {
  if (auto s = siapkanSodium(); !s) return s.galat();
  auto isi = dariBase64(base64);
  if (!isi) return Galat::ditolak(TANDA_RUSAK);
  return bacaTanda(std::string_view(reinterpret_cast<const char*>(isi->data()), isi->size()));
}

std::string entriKomentar(const Tanda& tanda, std::string_view nama) {
  std::string_view k = tanda.komentarTepercaya;
  while (!k.empty()) {
    auto awal = k.find_first_not_of(" \t");
    if (awal == std::string_view::npos) break;
    k.remove_prefix(awal);
    auto akhir = k.find_first_of(" \t");
    auto entri = k.substr(0, akhir);
    // The size test makes the index valid. For the name "file", "file:a.bin" yields "a.bin", while
    // "files:a" has an "s" where the colon must be and is passed over. The first match wins.
    if (entri.size() > nama.size() && entri.substr(0, nama.size()) == nama && entri[nama.size()] == ':')
      return std::string(entri.substr(nama.size() + 1));
    if (akhir == std::string_view::npos) break;
    k.remove_prefix(akhir);
  }
  return {};
}

Hasil<void> verifikasi(const Kunci& kunci, const Tanda& tanda, int fd) {
  if (auto s = siapkanSodium(); !s) return s;
  // Ids are compared first so that a foreign key gets its own message without reading the file; a
  // matching id alone proves nothing.
  if (tanda.idKunci != kunci.id) return Galat::ditolak("Paket pembaruan ditandatangani dengan kunci yang tidak dikenal.");
  auto cocok = tandaCocok(kunci, tanda, fd);
  if (!cocok) return cocok.galat();
  if (!*cocok) return Galat::ditolak("Tanda tangan paket pembaruan tidak cocok dengan isinya.");
  // The signed message is the 64 signature bytes followed by the comment, so a 20-byte comment
  // gives 84 bytes. This ties the comment to this signature: one taken from another package fails.
  std::vector<unsigned char> global(tanda.tanda.begin(), tanda.tanda.end());
  global.insert(global.end(), tanda.komentarTepercaya.begin(), tanda.komentarTepercaya.end());
  if (crypto_sign_verify_detached(tanda.tandaGlobal.data(), global.data(), global.size(), kunci.publik.data()) != 0)
    return Galat::ditolak("Komentar tepercaya pada tanda tangan paket pembaruan tidak sah.");
  return {};
}

}  // namespace tendara::minisign
