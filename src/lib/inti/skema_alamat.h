#pragma once
// The scheme of an address, as RFC 3986 writes it: a letter, then letters, digits, "+", "-"
// or ".", then ":".
#include <optional>
#include <string>
#include <string_view>

namespace tendara {

// The scheme in lower case (schemes are case-insensitive), or nothing when `alamat` has none.
std::optional<std::string> skemaAlamat(std::string_view alamat);

}  // namespace tendara
