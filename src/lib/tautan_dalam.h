#pragma once
// Deep links handed over by a second start.
#include <optional>
#include <string>
#include <vector>

namespace tendara {

// argv[0] is the program; exactly one more argument whose scheme is one of
// `skema` (compared case-insensitively) yields that address, anything else nothing.
std::optional<std::string> tautanDariArgumen(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& skema);

}  // namespace tendara
