/*
 * Turns the page's JSON arguments into a typed request and passes such a request on to the
 * serial-port layer. Parsing stops at the first fault and returns it as an argument error, while
 * the outcome of a send comes back as an AkhirKirim. The two steps are separate calls, so a caller
 * must check the parsed result before sending.
 */
#include "commands/kirim.h"

namespace tendara::sambira {

namespace {

// The error texts name the field and the index, never the bytes.
Hasil<std::vector<std::uint8_t>> bacaBait(const Json& data) {
  if (!data.is_array()) return Galat::argumen("`muatan.data` must be a list of bytes (integers 0 to 255)");
  std::vector<std::uint8_t> bait;
  bait.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    const Json& b = data[i];
    // Booleans and fractions are not bytes; nlohmann keeps negative and non-negative
    // integers apart.
    bool ok = (b.is_number_unsigned() && b.get<std::uint64_t>() <= 255) ||
              (b.is_number_integer() && !b.is_number_unsigned() && b.get<std::int64_t>() >= 0 &&
               b.get<std::int64_t>() <= 255);
    // So 0 and 255 pass, while 256, -1, 1.0 and true are refused. One bad element refuses the
    // whole list, and the narrowing below cannot lose bits.
    if (!ok) return Galat::argumen("`muatan.data[" + std::to_string(i) + "]` is not a byte (an integer 0 to 255)");
    bait.push_back(static_cast<std::uint8_t>(b.get<std::uint64_t>()));
  }
  return bait;
}

}  // namespace

Hasil<PermintaanKirim> bacaPermintaanKirim(const Json& args) {
  if (!args.is_object()) return Galat::argumen("expected an object");
  auto muatan = args.find("muatan");
  if (muatan == args.end()) return Galat::argumen("`muatan` is missing");

  // Both point into `args`, so nothing is copied while the shape is checked. Each accepted shape
  // sets both; the other paths return.
  const Json* alamat = nullptr;
  const Json* data = nullptr;
  if (muatan->is_object()) {
    auto a = muatan->find("alamat");
    auto d = muatan->find("data");
    if (a == muatan->end()) return Galat::argumen("`muatan.alamat` is missing");
    if (d == muatan->end()) return Galat::argumen("`muatan.data` is missing");
    alamat = &*a;
    data = &*d;
  } else if (muatan->is_array() && muatan->size() == 2) {
    alamat = &(*muatan)[0];
    data = &(*muatan)[1];
  } else {
    return Galat::argumen("`muatan` must be {alamat, data} or [alamat, data]");
  }
  // The address is checked before the bytes, so when both are wrong the error names
  // `muatan.alamat`.
  if (!alamat->is_string()) return Galat::argumen("`muatan.alamat` must be text");
  auto bait = bacaBait(*data);
  if (!bait) return bait.galat();
  return PermintaanKirim{alamat->get<std::string>(), std::move(bait).nilai()};
}

AkhirKirim kirim(const PermintaanKirim& p, const OpsiKirim& opsi) { return kirimKePort(p.alamat, p.data, opsi); }

}  // namespace tendara::sambira
