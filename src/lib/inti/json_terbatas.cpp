#include "json_terbatas.h"

namespace tendara {

JsonTerbatas uraiJsonTerbatas(std::string_view teks, std::size_t batas) {
  JsonTerbatas h;
  // nlohmann hands each container's start with the number of containers around it: a
  // container at level batas + 1 is left out unbuilt, and the whole value is refused.
  auto saring = [&](int kedalaman, Json::parse_event_t peristiwa, Json&) {
    bool mulai = peristiwa == Json::parse_event_t::object_start || peristiwa == Json::parse_event_t::array_start;
    if (mulai && static_cast<std::size_t>(kedalaman) >= batas) {
      h.terlaluDalam = true;
      return false;
    }
    return true;
  };
  Json nilai = Json::parse(teks.begin(), teks.end(), saring, /*allow_exceptions=*/false);
  if (nilai.is_discarded()) return h;
  h.sah = true;
  h.nilai = std::move(nilai);
  return h;
}

}  // namespace tendara
