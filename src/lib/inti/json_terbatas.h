#pragma once
// JSON with bounded nesting. Copying, comparing and writing a JSON value recurse once per
// level, so a value nested a few hundred thousand deep would overflow the stack: every JSON
// text from outside (bridge messages, backend replies) is read through here.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tendara {

// Objects keep their members in the order they were read or inserted: what the page sends
// reaches the backend with its fields in the page's order.
using Json = nlohmann::ordered_json;

// The deepest nesting accepted anywhere. The outermost value counts as level 1, so "[]" is
// level 1, "[[]]" level 2 and "[[1]]" too (scalars add no level).
inline constexpr std::size_t KEDALAMAN_MAKS = 128;

struct JsonTerbatas {
  bool sah = false;           // one complete JSON value within the bound, with only white space around it
  bool terlaluDalam = false;  // reading stopped at the first container past the bound
  // When sah: the value. When terlaluDalam: what was read before the stop (the rest of the
  // text is never looked at).
  Json nilai;
};

// Parses without ever building or scanning anything deeper than `batas` levels: the first
// container past the bound ends the parse, so memory and time stay bounded by what came before.
JsonTerbatas uraiJsonTerbatas(std::string_view teks, std::size_t batas = KEDALAMAN_MAKS);

}  // namespace tendara
