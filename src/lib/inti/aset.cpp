/*
 * Answers page requests from an in-memory table of Brotli-compressed entries. A requested path
 * loses its query and fragment, is percent-decoded, and must then equal a table path exactly; the
 * match is decompressed in one go to the size its entry records, with a content type taken from
 * the extension. Failures come back as ordinary responses: 404 for a bad escape or unknown path,
 * 500 for an entry that does not unpack to its recorded size. Nothing is kept between calls.
 */
#include "aset.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <brotli/decode.h>

namespace tendara {

namespace {

// `ekstensi` is written in lower case without the dot, because tipeKonten lowers the name's
// extension before comparing.
struct Tipe {
  const char* ekstensi;
  const char* tipe;
};

// Module scripts only run with a JavaScript type, and the Lottie player's
// streaming WebAssembly start insists on application/wasm.
constexpr Tipe TIPE[] = {
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"svg", "image/svg+xml"},
    {"wasm", "application/wasm"},
    // A dotLottie file is a zip archive; the player reads it as bytes.
    {"lottie", "application/zip"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"txt", "text/plain; charset=utf-8"},
};

int nilaiHeksa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The web view asks for "/panduan/Discover%20x.lottie"; the table holds the plain name.
std::optional<std::string> uraiPersen(std::string_view s) {
  std::string hasil;
  hasil.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      hasil += s[i];
      continue;
    }
    // Both digits must exist: in "a%2" the sign is at 1 and the size is 3, so 1 + 2 >= 3 rejects
    // the whole path.
    if (i + 2 >= s.size()) return std::nullopt;
    int a = nilaiHeksa(s[i + 1]), b = nilaiHeksa(s[i + 2]);
    if (a < 0 || b < 0) return std::nullopt;
    // "%20" gives 2 * 16 + 0 = 32, a space. Bytes are appended raw, so a UTF-8 character escaped
    // as several bytes comes together again.
    hasil += static_cast<char>(a * 16 + b);
    // With the loop's own step this passes the whole escape, so output is never decoded twice:
    // "%2541" becomes "%41", not "A".
    i += 2;
  }
  return hasil;
}

Respons tidakDitemukan() {
  return {404, "text/plain; charset=utf-8", "404 Tidak ditemukan"};
}

}  // namespace

std::string tipeKonten(std::string_view jalur) {
  auto garis = jalur.rfind('/');
  // Only the last segment is searched for a dot; otherwise "/v1.2/data" would get the extension
  // "2/data".
  std::string_view nama = garis == std::string_view::npos ? jalur : jalur.substr(garis + 1);
  auto titik = nama.rfind('.');
  if (titik == std::string_view::npos) return "application/octet-stream";
  std::string ekstensi(nama.substr(titik + 1));
  std::transform(ekstensi.begin(), ekstensi.end(), ekstensi.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& t : TIPE) {
    if (ekstensi == t.ekstensi) return t.tipe;
  }
  return "application/octet-stream";
}

Respons layaniAset(std::string_view jalur, const EntriAset* tabel, std::size_t jumlah) {
  // Cut before decoding, so that an escaped "%3F" stays part of the file name instead of starting
  // a query.
  jalur = jalur.substr(0, jalur.find_first_of("?#"));
  auto urai = uraiPersen(jalur);
  if (!urai) return tidakDitemukan();
  std::string dicari = *urai == "/" || urai->empty() ? std::string("/index.html") : *urai;

  const EntriAset* entri = nullptr;
  for (std::size_t i = 0; i < jumlah; ++i) {
    if (dicari == tabel[i].jalur) {
      entri = &tabel[i];
      break;
    }
  }
  if (!entri) return tidakDitemukan();

  Respons r;
  r.tipe = tipeKonten(dicari);
  // The decoder writes straight into this buffer, so it needs its full size beforehand. `ukuran`
  // goes in as the capacity and comes out as the number of bytes written.
  r.isi.resize(entri->ukuranAsli);
  std::size_t ukuran = entri->ukuranAsli;
  auto hasil = BrotliDecoderDecompress(entri->ukuran, entri->data, &ukuran,
                                       reinterpret_cast<std::uint8_t*>(r.isi.data()));
  // Output larger than the buffer fails in the decoder; shorter output succeeds there and is
  // caught by the size comparison.
  if (hasil != BROTLI_DECODER_RESULT_SUCCESS || ukuran != entri->ukuranAsli) {
    return {500, "text/plain; charset=utf-8", "500 Berkas halaman rusak"};
  }
  return r;
}

}  // namespace tendara
