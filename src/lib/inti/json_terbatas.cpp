#include "json_terbatas.h"

namespace tendara {

namespace {

// nlohmann's own tree builder, stopped at the first container past the bound: a SAX handler
// that answers false ends the parse there, before the parser looks at another byte.
class PembangunTerbatas : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Dasar = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  PembangunTerbatas(Json& akar, std::size_t batas) : Dasar(akar, /*allow_exceptions=*/false), batas_(batas) {}

  bool start_object(std::size_t n) { return masuk() && Dasar::start_object(n); }
  bool start_array(std::size_t n) { return masuk() && Dasar::start_array(n); }
  bool end_object() {
    --kedalaman_;
    return Dasar::end_object();
  }
  bool end_array() {
    --kedalaman_;
    return Dasar::end_array();
  }

  bool terlaluDalam = false;

 private:
  bool masuk() {
    if (kedalaman_ >= batas_) {
      terlaluDalam = true;
      return false;
    }
    ++kedalaman_;
    return true;
  }
  std::size_t batas_;
  std::size_t kedalaman_ = 0;
};

}  // namespace

JsonTerbatas uraiJsonTerbatas(std::string_view teks, std::size_t batas) {
  JsonTerbatas h;
  PembangunTerbatas p(h.nilai, batas);
  bool ok = false;
  try {
    ok = Json::sax_parse(teks.begin(), teks.end(), &p);
  } catch (const nlohmann::json::exception&) {
    ok = false;  // a size the tree cannot hold: refused like any malformed text
  }
  if (p.terlaluDalam) {
    h.terlaluDalam = true;
    return h;
  }
  if (!ok || p.is_errored()) {
    h.nilai = nullptr;
    return h;
  }
  h.sah = true;
  return h;
}

}  // namespace tendara
