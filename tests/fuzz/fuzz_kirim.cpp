// `kirim` argument decode: an accepted request carries the address text as given and exactly
// the listed bytes, each an integer 0 to 255 in the JSON, unchanged and in order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/kirim.h"
#include "json_terbatas.h"
#include "periksa.h"

using namespace tendara;

namespace {

bool bait(const Json& b, std::uint8_t diharap) {
  if (b.is_number_unsigned()) return b.get<std::uint64_t>() == diharap;
  if (b.is_number_integer()) return b.get<std::int64_t>() == diharap;
  return false;  // booleans, fractions, text: never a byte
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  auto json = uraiJsonTerbatas(std::string_view(reinterpret_cast<const char*>(data), n));
  if (!json.sah) return 0;
  const Json& args = json.nilai;
  auto p = sambira::bacaPermintaanKirim(args);
  if (!p) {
    PERIKSA(!p.galat().pesan.empty());
    return 0;
  }
  PERIKSA(args.is_object() && args.contains("muatan"));
  const Json& m = args["muatan"];
  const Json& alamat = m.is_object() ? m["alamat"] : m.at(0);
  const Json& daftar = m.is_object() ? m["data"] : m.at(1);
  PERIKSA(alamat.is_string() && alamat.get<std::string>() == p->alamat);
  PERIKSA(daftar.is_array() && daftar.size() == p->data.size());
  for (std::size_t i = 0; i < daftar.size(); ++i) PERIKSA(bait(daftar[i], p->data[i]));
  return 0;
}
